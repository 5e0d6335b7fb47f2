#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"
#include "game/gods/view/PanelPvpGodsBattleVideoList.h"
#include "game/pvp/view/MsgBoxSuperPvpBattleVideoList.h"
#include "game/pvp/view/PvpLogRows.h"
#include "gui/layout/RowList.h"

namespace qf {

class TabBar;

/// The player's recent fights of the arenas, a tab a mode: each tab asks its handler again when it opens, shows at
/// once what the handler holds, and fills again as the answer comes.
class PanelPvpLog final : public ScreenPanel {
public:
    QF_RTTI(PanelPvpLog, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/pvp_log.ui";

    enum TABS : int32_t { TAB_SUPER_PVP = 0, TAB_PVP = 1, TAB_CLASSIC = 2, TAB_ROB = 3, TAB_PVP_GODS = 4 };

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

    void showTab(TABS tab);
    void updateUi();
    /// The tab that the screen's "tab" names; the last one shown for any other.
    TABS tabOf(std::string_view name) const;

private:
    void onTabChanged();

    TabBar* m_TabBar = nullptr;
    IWindow* m_godsList = nullptr;
    RowList<PanelPvpClassicLogItem> m_classicRows;
    RowList<PanelPvpRobLogItem> m_robRows;
    RowList<PanelPvpLogItem> m_pvpRows;
    RowList<PanelSuperPvpLogItem> m_superPvpRows;
    RowList<PanelPvpGodsLogItem> m_godsRows;
    TABS m_currentTab = TAB_CLASSIC;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

/// The log, and over it the list of the slot fights of one God Ruins fight.
class ScreenPvpLog final : public PanelScreen<PanelPvpLog, ScreenId::PvpLog> {
public:
    QF_RTTI(ScreenPvpLog, VykScreen);

    bool initialize() override;
    /// Fills the list with the fight's slot fights and shows it.
    void showVideoList(const GodRuinFightMeta& fight);
    void showVideoList(bool shown);
    PanelPvpGodsBattleVideoList* getVideoList() const { return m_videoList; }

    void reset() override;

protected:
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

private:
    PanelPvpGodsBattleVideoList* m_videoList = nullptr;
    bool m_isVideoListShown = false;
};

} // namespace qf
