#pragma once

#include "game/common/view/MsgBox.h"
#include "game/pvp/view/MsgBoxPvPRank.h"
#include "gui/layout/RowList.h"

namespace qf {

class Picture;
class RichLabel;

/// A player of the board game's score ranking, with the floor they reached.
class PanelMonoPolyScoreRankItem final : public PvPRankRowBase {
public:
    QF_RTTI(PanelMonoPolyScoreRankItem, PvPRankRowBase);

    bool postAttachedFromXml() override;
    void setupUi(const TowerUserRankInfo& entry);

private:
    RichLabel* m_LblPower = nullptr;
};

/// The board game's score ranking, the player's own place and the time left until the event ends.
class MsgBoxMonoPolyRank final : public MsgBox<MsgBoxMonoPolyRank> {
public:
    QF_RTTI(MsgBoxMonoPolyRank, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/monopoly_ranking.ui";

    bool postAttachedFromXml() override;
    void updateUi();

protected:
    void onShow() override;
    void onClose() override;

private:
    void onCountDown();

    RowList<PanelMonoPolyScoreRankItem> m_rows;
    Picture* m_PicEmpty = nullptr;
    RichLabel* m_LblSelfRank = nullptr;
    RichLabel* m_LblSelfRankTag = nullptr;
    RichLabel* m_LblTime = nullptr;
};

} // namespace qf
