#pragma once

#include "game/cards/model/CardData.h"
#include "game/hero/model/HeroData.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class List;
class PanelCardGem;
class Picture;
class RichLabel;

class PanelCardGemItem : public Panel {
public:
    QF_RTTI(PanelCardGemItem, Panel);

    bool postAttachedFromXml() override;
    /// A gem without a definition or a type leaves the line blank.
    void setupUi(const Gem& gem, PanelCardGem& page);

private:
    void onBtnCardGemClicked();

    Gem m_gem;
    PanelCardGem* m_page = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblDesc = nullptr;
    RichLabel* m_LblLevel = nullptr;
    Picture* m_PicGem = nullptr;
};

/// The page of the gems that are set into a card or a hero. Its layout is the template ui/cards/gem_page.ui.
class PanelCardGem : public Panel {
public:
    QF_RTTI(PanelCardGem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const CardData& card);
    void setupUi(const HeroData& hero);
    void reset();

    /// Shows the gem's details in place of its bearer's.
    void openGem(const Gem& gem);

private:
    void showGems(std::vector<Gem> gems);

    IWindow* m_PanelNoGemTip = nullptr;
    List* m_List = nullptr;
    RowList<PanelCardGemItem> m_gems;
};

} // namespace qf
