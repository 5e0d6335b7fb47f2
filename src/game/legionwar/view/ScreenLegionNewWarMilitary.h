#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"
#include "game/legionwar/view/NewWarIntroduction.h"
#include "game/legionwar/view/PanelLegionNewWarGatherItem.h"
#include "game/legionwar/view/PanelLegionNewWarMilitaryItem.h"
#include "gui/layout/RowList.h"

namespace qf {

class PanelLegionNewWarLegionHold;
class PanelLegionNewWarOptionGroup;
class TabBar;
struct HandlerLegionEvent;

/// The guild's forces in the stronghold war: the player's own troops, the guild's reinforcements and other troops,
/// and the guild's strongholds, a tab each.
class PanelLegionNewWarMilitary final : public ScreenPanel {
public:
    QF_RTTI(PanelLegionNewWarMilitary, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/legion_military.ui";

    enum Tab : int32_t { TAB_MY_GROUP = 0, TAB_LEGION_GROUP = 1, TAB_MY_HOLD = 2 };

    bool postAttachedFromXml() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;
    /// -1: no stronghold to send the troops to.
    void setupUi(int32_t target);
    void updateUi();
    void selectTab(int32_t index);
    size_t getGuildRowCount() const { return m_gatherRows.size() + m_troopRows.size(); }

private:
    void stopListening();
    void onDataUpdate(const HandlerLegionEvent& event);
    void onBtnTabChanged();

    RowList<PanelLegionNewWarGatherItem> m_gatherRows;
    RowList<PanelLegionNewWarMilitaryItem> m_troopRows;
    Subscriptions m_events{*this};
    NewWarIntroduction m_introduction;
    int32_t m_target = -1;
    IWindow* m_PicEmpty = nullptr;
    PanelLegionNewWarOptionGroup* m_PanelMyGroup = nullptr;
    PanelLegionNewWarLegionHold* m_PanelMyHold = nullptr;
    TabBar* m_TabBar = nullptr;
};

struct ScreenLegionNewWarMilitary final : PanelScreen<PanelLegionNewWarMilitary, ScreenId::LegionNewWarMilitary> {
    QF_RTTI(ScreenLegionNewWarMilitary, VykScreen);

    /// Pushes the screen with its introduction, on that tab.
    static void open(PanelLegionNewWarMilitary::Tab tab);
};

} // namespace qf
