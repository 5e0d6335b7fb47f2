#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"
#include "gui/layout/RowList.h"
#include "protocol/records/Common.h"

#include <vector>

namespace qf {

class Button;
class Picture;
class ProgressBarH;
class RichLabel;

/// One line's tower: its level with the buff that the level grants, the construction towards the next level, and the
/// donation of materials to it.
class PanelWarTowerItem final : public Panel {
public:
    QF_RTTI(PanelWarTowerItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelWarTowerItem);

    bool postAttachedFromXml() override;
    /// The tower as the server's tower message lists it: level (key 0), points (key 1) and line (key 4).
    void updateUi(const std::vector<KEY_VAL>& tower);
    int32_t getLine() const { return m_line; }

private:
    void onBtnDonate();

    int32_t m_line = 0;
    RichLabel* m_LblTiltle = nullptr;
    RichLabel* m_LblAdd = nullptr;
    ProgressBarH* m_PreViewBarHExp = nullptr;
    RichLabel* m_LblPercent = nullptr;
    Button* m_BtnDonate = nullptr;
    Picture* m_ItemIcon0 = nullptr;
    Picture* m_ItemIcon1 = nullptr;
    Picture* m_ItemIcon2 = nullptr;
};

/// The three line towers side by side, the player's materials and construction, and the purchase of materials.
class PanelWarTower final : public ScreenPanel {
public:
    QF_RTTI(PanelWarTower, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gassen_tower_construction.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onTowerInfo();

private:
    RowList<PanelWarTowerItem> m_items;
    RichLabel* m_LblConstruction = nullptr;
    RichLabel* m_LblMat = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenWarTower final : PanelScreen<PanelWarTower, ScreenId::WarTower> {
    QF_RTTI(ScreenWarTower, VykScreen);
};

} // namespace qf
