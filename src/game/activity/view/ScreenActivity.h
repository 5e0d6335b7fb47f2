#pragma once

#include "base/events/Subscriptions.h"
#include "game/activity/model/ActivityHubRules.h"
#include "game/common/model/Guard.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"

#include <optional>

namespace qf {

class ActivityTabView;
class Button;
class PanelRebate;
class RichLabel;
class SpecialTabBar;
struct HandlerActivityEvent;

/// The activity hub: one tab a timed activity, shown while the server and the feature offer it, each with its red
/// dot, and a second's tick for the chosen tab's countdown.
class PanelActivityAll final : public ScreenPanel {
public:
    QF_RTTI(PanelActivityAll, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/activity_all.ui";

    using TAB_ID = ActivityHubRules::TAB_ID;

    /// The strip pages itself beyond this many tabs.
    static constexpr int kTabsInView = 6;

    /// Goes to the hub, on that tab if it is offered. False if the hub does not exist.
    static bool open(TAB_ID tab);

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    /// Chooses the tab, now or, for a hub not yet shown, when it is entered.
    void openTab(TAB_ID tab);
    TAB_ID getCurrentTab() const { return m_current; }
    /// Also shows it on the tab.
    int32_t updateMarkingState(TAB_ID tab);
    /// The lobby's badge: the dots of every tab, which it refreshes.
    int32_t getCouldClaimCount();
    bool isTabShown(TAB_ID tab) const;
    /// Within the hours of a slot of free energy that is not taken yet.
    bool isTimeToGetWelfare() const;
    /// While the chosen tab plays out an outcome, the player can neither leave nor change tabs.
    bool isHeld() const;

private:
    ActivityTabView* viewOf(TAB_ID tab) const;
    ActivityHubRules::TabFacts factsOf(TAB_ID tab) const;
    /// The tabs' visibility and dots, after the server or a feature has spoken.
    void refreshTabs();
    void selectShownTab();
    void onTabChanged(int index);
    void askForTab(TAB_ID tab);
    void onStoreTimer();
    /// The server's states; the tree's tab takes the server's word on its group until the tree's next record.
    void onAcivityState();
    void refreshEnergyInfo() { updateMarkingState(TAB_ID::TAB_WELFARE); }
    /// The bag's tab shows while it is open, and takes the new price and times whether it is chosen or not.
    void onLuckyBagInfo();
    /// The current tab's packs, from the top after a new list, where they stand after a purchase.
    void onCardPackInfo(bool afterPurchase);
    void refreshCardPiecesInfo();
    /// Sets the rebate's page up from the handler and refreshes its tab's dot.
    PanelRebate* showRebate();
    void onRebateUpdate();
    void onRebateAwardUpdate();
    void applyLock();
    void onBtnCloseClicked();
    void onBtnPrevClicked();
    void onBtnNextClicked();
    void onBtnHelpClicked();
    void onBtnLiveClicked();

    SpecialTabBar* m_TabBar = nullptr;
    Button* m_BtnClose = nullptr;
    Button* m_BtnPrev = nullptr;
    Button* m_BtnNext = nullptr;
    Button* m_BtnHelp = nullptr;
    Button* m_BtnOpenLive = nullptr;
    RichLabel* m_LblNoEvent = nullptr;

    TAB_ID m_current = TAB_ID::TAB_WELFARE;
    /// The tab whose view was entered and has not been left yet.
    std::optional<TAB_ID> m_entered;
    bool m_shown = false;
    Guard m_ticker;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenActivity final : PanelScreen<PanelActivityAll, ScreenId::Activity> {
    QF_RTTI(ScreenActivity, VykScreen);

protected:
    /// The back key leaves no more than the close button does.
    bool onKeyPressed(KEY_CODE key) override { return panel().isHeld() || VykScreen::onKeyPressed(key); }
};

} // namespace qf
