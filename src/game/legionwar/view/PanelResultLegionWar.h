#pragma once

#include "gui/core/Panel.h"

#include <memory>

namespace qf {

class ButtonCardHead;
class ButtonHeroHead;
class GridList;
class RichLabel;

/// The result of a rob in the transport war: won or lost, the enemies killed, the treasure by kills, by loot and in
/// all, and the heads of the killed heroes and cards.
class PanelResultLegionWar final : public Panel {
public:
    QF_RTTI(PanelResultLegionWar, Panel);

    PanelResultLegionWar();
    ~PanelResultLegionWar() override;

    bool postAttachedFromXml() override;
    void setupUi();

private:
    IWindow* m_PanelLayout = nullptr;
    GridList* m_LstReward = nullptr;
    std::unique_ptr<IWindow> m_detachedList; ///< Off the layout while there is nothing to show in it.
    std::unique_ptr<ButtonHeroHead> m_BtnHeroHead;
    std::unique_ptr<ButtonCardHead> m_BtnCardHead;
    RichLabel* m_LblKilled = nullptr;
    RichLabel* m_LblTreasureByKill = nullptr;
    RichLabel* m_LblRobResult = nullptr;
    RichLabel* m_LblTreasureByRob = nullptr;
    RichLabel* m_LblTreasureTotal = nullptr;
};

} // namespace qf
