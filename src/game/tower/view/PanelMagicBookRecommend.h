#pragma once

#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class ButtonCardHeadEx;
class ButtonHeroHeadEx;

/// The cards and heroes recommended against a boss; those the player owns none of are dimmed.
class PanelMagicBookRecommend final : public Panel {
public:
    QF_RTTI(PanelMagicBookRecommend, Panel);
    static constexpr std::string_view kLayout = "ui/huds/magic_book_recommend.ui";

    bool postAttachedFromXml() override;
    void setupUi(int bossType, int difficulty);
    void updateUi();

private:
    int m_bossType = 0;
    int m_difficulty = 0;
    RowList<ButtonCardHeadEx> m_cards;
    RowList<ButtonHeroHeadEx> m_heroes;
};

} // namespace qf
