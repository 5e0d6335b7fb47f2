#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class LegionStoreItem;
class PanelLegionMine;
class PanelLegionNewWar;
class PanelLegionWar;
class PictureMarking;
class RichLabel;
class TabBar;
class TabButton;
struct HandlerLegionEvent;
struct TabBarEvent;

/// The guild's own screen: its page with the members, the stronghold war, the store, the guild dungeons and the
/// transport war, one at a time under a tab bar.
class PanelLegionMgr final : public ScreenPanel {
public:
    QF_RTTI(PanelLegionMgr, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/legion_mgr.ui";

    enum TAB_INDEX : int { TabMine = 0, TabNewWar = 1, TabStore = 2, TabDungeon = 3, TabWar = 4 };

    bool postAttachedFromXml() override;
    bool initialize() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    /// Shows that page without asking the server for anything; the store stands alone, without the tab bar.
    void selectTab(TAB_INDEX index);
    void queryInitInfo();
    void playBgm();
    void updateLegionDetailInfo();
    void updateStoreCD();

    PanelLegionMine& minePage() const { return *m_PanelLegionMine; }
    PanelLegionWar& warPage() const { return *m_PanelWar; }
    PanelLegionNewWar& strongholdPage() const { return *m_PanelWarNew; }

private:
    int currentTab() const;
    void onTabChanged(const TabBarEvent& event);
    void onBtnHelpClicked();
    void onNewLegionApply();
    void onLegionDetailInfo();
    void onLegionMemberList();
    void onMemberDetailInfo(const HandlerLegionEvent& event);
    void onPrompoteMemberResult(const HandlerLegionEvent& event);
    void onFireMemberResult(const HandlerLegionEvent& event);
    void onQuitLegionResult(const HandlerLegionEvent& event);
    void onDemiseChiefResult(const HandlerLegionEvent& event);
    void onApplyForChiefResult(const HandlerLegionEvent& event);
    void onLegionChanged(const HandlerLegionEvent& event);
    void onWarInfoUpdate();
    void onWarClosed();
    void onStoreItemUpdate();
    void onWarTabStoreWind();
    void onBtnRefreshStoreClicked();

    IWindow* m_PanelMgr = nullptr;
    Button* m_BtnHelp = nullptr;
    TabBar* m_TabBar = nullptr;
    TabButton* m_TabButton3 = nullptr;
    PanelLegionMine* m_PanelLegionMine = nullptr;
    PictureMarking* m_PicAppNotice = nullptr;
    RichLabel* m_LblStoreCredit = nullptr;
    RichLabel* m_LblStorePoint = nullptr;
    RichLabel* m_LblLimitTime = nullptr;
    Button* m_BtnRefresh = nullptr;
    RowList<LegionStoreItem> m_storeItems;
    PictureMarking* m_PicWarNotice = nullptr;
    PanelLegionWar* m_PanelWar = nullptr;
    PanelLegionNewWar* m_PanelWarNew = nullptr;
    Guard m_storeTimer;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenLegionMgr final : PanelScreen<PanelLegionMgr, ScreenId::LegionMgr> {
    QF_RTTI(ScreenLegionMgr, VykScreen);
};

} // namespace qf
