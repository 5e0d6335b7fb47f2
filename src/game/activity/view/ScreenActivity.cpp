/*
 * Runs the activity hub: a strip of tabs, the views behind them and the buttons around them.
 * Handler events lead to refreshTabs or to a single view; ActivityHubRules then decides from the
 * server's state and the view's own facts which tabs show and how they are marked. A choice goes
 * through the strip, whose change event makes onTabChanged leave the old view, request data and
 * enter the new one. m_current is the tab wanted, m_entered the one whose view was last entered
 * through the strip, and m_shown tells whether the screen is up.
 */
#include "game/activity/view/ScreenActivity.h"

#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/HandlerCapsule.h"
#include "game/activity/model/HandlerFinancial.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/activity/view/ActivityTabView.h"
#include "game/activity/view/PanelCapsule.h"
#include "game/activity/view/PanelCardMixActivity.h"
#include "game/activity/view/PanelCardPack.h"
#include "game/activity/view/PanelCashCow.h"
#include "game/activity/view/PanelExchangeCard.h"
#include "game/activity/view/PanelGetWelfare.h"
#include "game/activity/view/PanelRebate.h"
#include "game/activity/view/SpecialTabBar.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/lobby/model/OutsidePages.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

using ActivityHubRules::kTabCount;
using ActivityHubRules::TAB_ID;
using enum TAB_ID;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

// The strip's indices and the values of TAB_ID are the same numbers, so the tabs in the layout
// must keep the order of the enum.
TAB_ID tabAt(int index) {
    return static_cast<TAB_ID>(index);
}

} // namespace

// Returns false when the hub's screen cannot be had. The tab is stored before the screen is
// pushed, so that onPreEnterScreen finds it and selects it; if the hub is already up, openTab
// selects it at once.
bool PanelActivityAll::open(TAB_ID tab) {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    auto* hub = screens.getScreen<ScreenActivity>();
    if (!hub)
        return false;
    hub->panel().openTab(tab);
    screens.pushScreen(ScreenId::Activity);
    return true;
}

bool PanelActivityAll::postAttachedFromXml() {
    m_BtnHelp = bindButton("m_BtnHelp", &PanelActivityAll::onBtnHelpClicked);
    m_TabBar = bind<SpecialTabBar>("m_TabBar");
    m_BtnClose = bindButton("m_BtnClose", &PanelActivityAll::onBtnCloseClicked);
    m_BtnPrev = bindButton("m_BtnPrev", &PanelActivityAll::onBtnPrevClicked);
    m_BtnNext = bindButton("m_BtnNext", &PanelActivityAll::onBtnNextClicked);
    m_BtnOpenLive = bindButton("m_BtnOpenLive", &PanelActivityAll::onBtnLiveClicked);
    m_LblNoEvent = bind<RichLabel>("m_LblNoEvent");
    m_BtnHelp->setVisible(false);
    // The strip pages when the layout gives it more tabs than the view holds, decided while every tab stands in it.
    const bool pages = m_TabBar->getChildCount() > kTabsInView;
    m_BtnPrev->setVisible(pages);
    m_BtnNext->setVisible(pages);

    m_handlerEvents.listen(*m_TabBar, TabBarEvent::TAB_CHANGED,
                           [this](const TabBarEvent& event) { onTabChanged(event.index); });
    HandlerActivity& handler = activity();
    m_handlerEvents.listen(handler, HandlerActivityEvent::ENERGYINFO_UPDATE, &PanelActivityAll::refreshEnergyInfo);
    m_handlerEvents.listen(handler, HandlerActivityEvent::ACTIVITY_INFO_UPDATE, &PanelActivityAll::refreshTabs);
    m_handlerEvents.listen(handler, HandlerActivityEvent::REBATE_UPDATE, &PanelActivityAll::onRebateUpdate);
    m_handlerEvents.listen(handler, HandlerActivityEvent::REBATE_AWARD_UPDATE, &PanelActivityAll::onRebateAwardUpdate);
    m_handlerEvents.listen(handler, HandlerActivityEvent::ACTIVITY_STATE, &PanelActivityAll::onAcivityState);
    m_handlerEvents.listen(handler, HandlerActivityEvent::LUCKY_BAG_INFO, &PanelActivityAll::onLuckyBagInfo);
    m_handlerEvents.listen(handler, HandlerActivityEvent::CARDPACK_INFO_RESULT, [this] { onCardPackInfo(false); });
    m_handlerEvents.listen(handler, HandlerActivityEvent::CARDPACK_BUY_RESULT, [this] { onCardPackInfo(true); });
    m_handlerEvents.listen(handler, HandlerActivityEvent::SPECIALPIECE_UPDATE,
                           &PanelActivityAll::refreshCardPiecesInfo);
    // The board sets itself up from the same event; the hub follows its red dot, and its spin locks the hub at once.
    m_handlerEvents.listen(handler, HandlerActivityEvent::GAMBLEINFO_UPDATE,
                           [this] { updateMarkingState(TAB_ID::TAB_GAMBLE); });
    // The cast looks at the object behind the tab's view. It is null when the view is missing or
    // is no event dispatcher, and the listener is then left out.
    if (auto* gamble = dynamic_cast<IEventDispatcher*>(viewOf(TAB_ID::TAB_GAMBLE)))
        m_handlerEvents.listen(*gamble, ButtonEvent::BUTTON_CLICKED, &PanelActivityAll::applyLock);
    if (auto* mix = dynamic_cast<PanelCardMixActivity*>(viewOf(TAB_ID::TAB_CARD_MIX))) {
        // The listener holds a bare pointer to the view, so the view must live at least as long as
        // the listener. The same goes for the capsule view below.
        m_handlerEvents.listen(handler, HandlerActivityEvent::CARD_MIX_INFO,
                               [mix] { mix->setupUi(activity().getCardMix().mixFormulas); });
    }
    // The capsule tab keeps a copy of the state, which the hub hands it on each change; the event's window decides
    // whether the tab shows, and the keys held its dot.
    if (auto* capsule = dynamic_cast<PanelCapsule*>(viewOf(TAB_ID::TAB_CAPSULE))) {
        for (const auto* name : {&HandlerCapsuleEvent::ACT_CAPSULE_MAIN_INFO, &HandlerCapsuleEvent::ACT_CAPSULE_OPEN,
                                 &HandlerCapsuleEvent::ACT_CAPSULE_EXCHANGE, &HandlerCapsuleEvent::ACT_CAPSULE_BUY})
            m_handlerEvents.listen(*HandlerCapsule::getInstance(), *name, [this, capsule] {
                refreshTabs();
                capsule->updateCapsuleInfo(HandlerCapsule::getInstance()->getMainInfo());
            });
    }
    // The gift-box tab refreshes itself from the same events; the hub shows it.
    for (const auto* name :
         {&HandlerGiftCouponEvent::ACT_GIFT_MAIN_INFO, &HandlerGiftCouponEvent::ACT_GIFT_ITEM_CHANGE,
          &HandlerGiftCouponEvent::ACT_GIFT_BOX_EXCHANGE, &HandlerGiftCouponEvent::ACT_GIFT_ITEM_USE})
        m_handlerEvents.listen(*HandlerGiftCoupon::getInstance(), *name, [this] {
            m_TabBar->showTab(static_cast<int>(TAB_GIFT_COUPON), isTabShown(TAB_GIFT_COUPON));
        });
    // The fund's tab shows while it is on sale or anything bought waits to be claimed.
    m_handlerEvents.listen(*HandlerFinancial::getInstance(), HandlerFinancialEvent::STATE_UPDATE,
                           &PanelActivityAll::refreshTabs);
    // Sets up the strip from what the handlers already hold; later events repeat the same pass.
    refreshTabs();
    return true;
}

// Null when the tab has no view or when its view does not implement ActivityTabView, so callers
// test the result before they use it.
ActivityTabView* PanelActivityAll::viewOf(TAB_ID tab) const {
    return dynamic_cast<ActivityTabView*>(m_TabBar->getTabView(static_cast<int>(tab)));
}

// Joins the server's side, open and notice, with the view's side, offered and count. A missing
// view counts as not offered, with a count of 0.
ActivityHubRules::TabFacts PanelActivityAll::factsOf(TAB_ID tab) const {
    const E_ACTIVITY_STATE_TYPE type = ActivityHubRules::getServerActivityType(tab);
    const ActivityTabView* view = viewOf(tab);
    return {.isOpen = activity().activityIsOpen(type),
            .hasNotice = activity().activityNotify(type),
            .isOffered = view && view->isOffered(),
            .featureCount = view ? view->getMarking() : 0};
}

bool PanelActivityAll::isTabShown(TAB_ID tab) const {
    return viewOf(tab) && ActivityHubRules::isTabShown(tab, factsOf(tab));
}

// Writes the tab's marking and returns the number it wrote. A tab without a view gets 0, which
// also replaces any marking set before.
int32_t PanelActivityAll::updateMarkingState(TAB_ID tab) {
    const int32_t count = viewOf(tab) ? ActivityHubRules::markingOf(tab, factsOf(tab)) : 0;
    m_TabBar->showMarking(static_cast<int>(tab), count);
    return count;
}

// Besides adding up, this rewrites the marking of every tab. refreshTabs calls it for that effect
// and drops the sum.
int32_t PanelActivityAll::getCouldClaimCount() {
    int32_t count = 0;
    for (int index = 0; index < kTabCount; ++index)
        count += updateMarkingState(tabAt(index));
    return count;
}

void PanelActivityAll::onAcivityState() {
    // The tree gets the new state before refreshTabs runs, because that pass asks each view
    // whether it is offered and what its count is.
    if (auto* tree = dynamic_cast<PanelCashCow*>(viewOf(TAB_ID::TAB_CASH_COW)))
        tree->takeServerState(activity().activityIsOpen(ActivityHubRules::getServerActivityType(TAB_ID::TAB_CASH_COW)));
    refreshTabs();
}

void PanelActivityAll::onLuckyBagInfo() {
    refreshTabs();
    // Entered whether or not the lucky bag is the chosen tab. m_current and m_entered stay as they
    // are, so this refreshes the view and does not change the tab.
    if (ActivityTabView* view = viewOf(TAB_ID::TAB_LUCKY_BAG))
        view->enterTab(TAB_ID::TAB_LUCKY_BAG);
}

bool PanelActivityAll::isTimeToGetWelfare() const {
    const auto* welfare = dynamic_cast<const PanelGetWelfare*>(viewOf(TAB_ID::TAB_WELFARE));
    return welfare && welfare->inRewardTime();
}

void PanelActivityAll::refreshTabs() {
    // A tab whose view this build lacks stays hidden, whatever the server says.
    bool anyShown = false;
    for (int index = 0; index < kTabCount; ++index) {
        const bool shown = isTabShown(tabAt(index));
        m_TabBar->showTab(index, shown);
        anyShown = anyShown || shown;
    }
    getCouldClaimCount();
    m_LblNoEvent->setVisible(!anyShown);
    // The chosen tab may have just been hidden while the player looks at it, so another is picked.
    // When no tab shows, the choice is kept and only the no-event label appears.
    if (m_shown && anyShown && !isTabShown(m_current))
        selectShownTab();
}

// While the hub is not up this only stores the wish; onPreEnterScreen selects it later.
void PanelActivityAll::openTab(TAB_ID tab) {
    m_current = tab;
    if (m_shown)
        selectShownTab();
}

void PanelActivityAll::selectShownTab() {
    // The stored tab if it is still offered, else the first that is.
    TAB_ID chosen = m_current;
    // The test runs on the candidate before each step. If the stored tab is hidden and only 2 and
    // 7 show, it tries 0, then 1, then stops at 2. If none shows, the loop ends on the last index
    // and the check below selects nothing.
    for (int index = 0; !isTabShown(chosen) && index < kTabCount; ++index)
        chosen = tabAt(index);
    if (isTabShown(chosen))
        m_TabBar->selectTab(static_cast<int>(chosen));
}

void PanelActivityAll::onPreEnterScreen() {
    // Runs before m_shown is set, so that this pass only updates the strip and the selection is
    // made once, just below. The requests come after it: the hub opens with the state at hand, and
    // the answers arrive as events that refresh it.
    refreshTabs();
    m_shown = true;
    selectShownTab();
    activity().requestActivityState();
    activity().requestGetSpecialPiecesInfo();
    m_ticker = everySecond({this, &PanelActivityAll::onStoreTimer});
    HandlerCapsule::requestUniversalPieceInfo();
    HandlerCapsule::requestMazeTreasureMainInfo();
    activity().requestLuckyBagInfo();
    HandlerGiftCoupon::requestGiftMainInfo();
}

// With m_shown off, later events still update the strip but no longer select a tab. m_entered is
// reset so that the next visit has no old view to leave, while m_current stays and brings the
// player back to the same tab. Releasing the ticker ends the calls to onStoreTimer.
void PanelActivityAll::onPostExitScreen() {
    m_shown = false;
    if (ActivityTabView* view = m_entered ? viewOf(*m_entered) : nullptr)
        view->leaveTab();
    m_entered.reset();
    m_ticker.release();
}

void PanelActivityAll::onTabChanged(int index) {
    const TAB_ID tab = tabAt(index);
    // The tab that was entered, not the stored one: openTab stores its tab before the strip announces it.
    if (m_entered && *m_entered != tab) {
        if (ActivityTabView* old = viewOf(*m_entered))
            old->leaveTab();
    }
    m_current = tab;
    m_entered = tab;
    // The live button and the help button take turns: on the gamble tab only help shows, on other
    // tabs only live.
    m_BtnOpenLive->setVisible(tab != TAB_GAMBLE);
    m_BtnHelp->setVisible(tab == TAB_GAMBLE);
    askForTab(tab);
    if (ActivityTabView* view = viewOf(tab))
        view->enterTab(tab);
}

void PanelActivityAll::askForTab(TAB_ID tab) {
    // The rebate tabs share one request that differs only by kind, so they are sorted out before
    // the switch.
    if (const auto rebate = ActivityHubRules::rebateOfTab(tab)) {
        activity().requestRebate(*rebate);
        return;
    }
    switch (tab) {
    case TAB_WELFARE: activity().requestEnergyList(); break;
    case TAB_LUCKY_BAG: activity().requestLuckyBagInfo(); break;
    case TAB_GIFT_COUPON: HandlerGiftCoupon::requestGiftMainInfo(); break;
    case TAB_CAPSULE: HandlerCapsule::requestMazeTreasureMainInfo(); break;
    // One request serves the three pack tabs; onCardPackInfo later picks the packs of the chosen
    // tab from the answer.
    case TAB_CARD_PACK_1:
    case TAB_CARD_PACK_2:
    case TAB_CARD_PACK_3: activity().requestCardPackInfo(); break;
    case TAB_CARD_MIX: activity().requestMixInfo(); break;
    default: break; // The view asks for what it needs as it enters.
    }
}

void PanelActivityAll::onStoreTimer() {
    // An ended rebate asks the server each second, for as long as its tab stays chosen: the state that closes the tab
    // may come a little after the end that this clock counts to.
    ActivityTabView* view = viewOf(m_current);
    // The chosen view is ticked whatever its kind, but a false result leads to a request only on a
    // rebate tab.
    if (view && !view->tick() && ActivityHubRules::rebateOfTab(m_current))
        activity().requestActivityState();
    // Run on each tick as well as on the gamble button's click, so that the lock also comes off
    // once the view stops running, at the next tick.
    applyLock();
}

bool PanelActivityAll::isHeld() const {
    const ActivityTabView* view = viewOf(m_current);
    return view && view->isRunning();
}

// Writes the present state each time, so the same call locks and unlocks. The tabs are set one by
// one besides the strip itself.
void PanelActivityAll::applyLock() {
    const bool running = isHeld();
    m_BtnClose->setTouchable(!running);
    m_TabBar->setTouchable(!running);
    for (IWindow* tab : m_TabBar->getChildren())
        tab->setTouchable(!running);
}

// Works on the chosen tab only. If that is no card pack tab, or its packs are not known, the event
// passes without effect; entering a pack tab requests the packs again.
void PanelActivityAll::onCardPackInfo(bool afterPurchase) {
    auto* panel = dynamic_cast<PanelCardPack*>(viewOf(m_current));
    const auto* packs = activity().findCardPacks(ActivityHubRules::cardPackOfTab(m_current));
    if (!panel || !packs)
        return;
    if (afterPurchase)
        panel->updateUi(*packs);
    else
        panel->setupUi(*packs);
}

void PanelActivityAll::refreshCardPiecesInfo() {
    // The pieces go to the view only while their window is open, and before refreshTabs asks that
    // view for its facts. The strip is refreshed either way.
    if (auto* exchange = dynamic_cast<PanelExchangeCard*>(viewOf(TAB_EXCHANGE_CARD));
        exchange && activity().isSpecialPieceWindowOpen())
        exchange->refreshSpecialPiecesInfo(activity().getSpecialPiecesInfo());
    refreshTabs();
}

// The kind in the handler's rebate picks the page, not the chosen tab, so an answer that comes
// after the player moved on still fills its own page. Any kind other than Recharge goes to the
// consumption tab. Returns null when that tab has no rebate page.
PanelRebate* PanelActivityAll::showRebate() {
    const REBATE_INFO_tag& rebate = activity().getRebate();
    const bool isRecharge = rebate.kind == E_CASH_AWARD_TYPE::Recharge;
    const TAB_ID tab = isRecharge ? TAB_RECHARGE_REBATE : TAB_CONSUME_REBATE;
    auto* page = dynamic_cast<PanelRebate*>(viewOf(tab));
    if (page) {
        // setupUi adds to the counter it is given, hence the start at 0. The sum is not used here,
        // as updateMarkingState works out the tab's marking by itself.
        int32_t claimable = 0;
        page->setupUi(rebate, claimable);
    }
    updateMarkingState(tab);
    return page;
}

void PanelActivityAll::onRebateUpdate() {
    if (PanelRebate* page = showRebate())
        page->scrollPage(activity().getRebate().tiers);
}

// Unlike onRebateUpdate this does not scroll, so the list stays at the tier the player has just
// claimed.
void PanelActivityAll::onRebateAwardUpdate() {
    showRebate();
    // A claimed tier may end the red dot that the server's state puts on the tab.
    activity().requestActivityState();
}

void PanelActivityAll::onBtnCloseClicked() {
    ScreenMgr::getInstance()->popScreen();
}

// An arrow goes off where its last page lay beyond the row's reach; a page the other way turns it on again.
void PanelActivityAll::onBtnPrevClicked() {
    m_BtnPrev->setEnabled(m_TabBar->showPrevTab());
    m_BtnNext->setEnabled(true);
}

void PanelActivityAll::onBtnNextClicked() {
    m_BtnNext->setEnabled(m_TabBar->showNextTab());
    m_BtnPrev->setEnabled(true);
}

void PanelActivityAll::onBtnHelpClicked() {
    // The mode can be fixed because onTabChanged shows the help button on the gamble tab alone.
    MsgBoxHelp::show(HelpMode::Gamble);
}

void PanelActivityAll::onBtnLiveClicked() {
    OutsidePages::OpenFyk();
}

} // namespace qf
