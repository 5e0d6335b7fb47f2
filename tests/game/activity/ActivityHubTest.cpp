#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/ActivityTabView.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/activity/view/SpecialTabBar.h"
#include "game/activity/view/SpecialTabItem.h"
#include "game/common/view/PictureMarking.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Offers.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"

namespace qf {
namespace {

using testing::ElementsAre;
using TAB_ID = ActivityHubRules::TAB_ID;

/// A feature's view as the hub sees it, told what to answer.
class FakeTabView final : public Panel, public ActivityTabView {
public:
    QF_RTTI(FakeTabView, Panel);

    bool isOffered() const override { return offered; }
    int32_t getMarking() const override { return marking; }
    void enterTab(TAB_ID tab) override { entered.push_back(static_cast<int>(tab)); }
    // False means that the countdown has ended. While a rebate tab is chosen, the hub then asks
    // the server for the activity states at every tick.
    bool tick() override { return countdownRuns; }
    // Polled by the hub's tick, so a change here takes up to a second to lock or free the hub.
    bool isRunning() const override { return running; }

    bool offered = true;
    int32_t marking = 0;
    bool countdownRuns = true;
    bool running = false;
    // Tabs passed to enterTab, in order. One view can serve several tabs, as the rebate page does,
    // so the number matters and not just the call.
    std::vector<int> entered;
};

// Starts the shared message manager and handler anew for each test and shuts them down after it,
// so that no states carry over from one test to the next.
class ActivityHubTest : public GuiTest {
protected:
    ActivityHubTest() {
        UiParser& reader = *UiParser::getInstance();
        // The layout names these classes in implement_class, so their parsers have to be
        // registered before loadHub reads it.
        reader.addParser<PictureParserTemplate<PictureMarking>>();
        reader.addParser<PanelParserTemplate<SpecialTabItem>>();
        reader.addParser<TabBarParserTemplate<SpecialTabBar>>();
        reader.addParser<PanelParserTemplate<PanelActivityAll>>();
        IMsgMgr::getInstance()->initialize();
        activity.initialize();
        // Counting happens before a message is sent, so a request counts even though there is no
        // connection to carry it.
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) {
                                                  if (event.msgId == MsgActivityStateReq::ID)
                                                      ++stateRequests;
                                              });
    }

    // Undoes the constructor in reverse. The probe's callback holds this fixture, so it has to be
    // unregistered before the fixture goes away.
    ~ActivityHubTest() override {
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        activity.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    // Delivers one server answer, each entry pairing an activity type with its state: 0 is closed,
    // 1 is open, and 2 is open with a notice. A type left out counts as open. The short wait lets
    // the hub take the answer in before the test looks at it.
    void deliverStates(std::vector<KEY_VAL> states) {
        MsgActivityStateRes message;
        message.states = std::move(states);
        deliverMessage(message);
        driver.wait(0.1f);
    }

    PanelActivityAll* loadHub() {
        auto* hub = load<PanelActivityAll>(
            R"(<Panel id="hub" implement_class="PanelActivityAll" template="ui/huds/activity_all.ui"/>)");
        // The views that this build has; the others' tabs stay hidden. The layout's own gamble board and rebate page
        // give way to stand-ins, and its fund page leaves: this test does not read their classes.
        for (const char* id : {"m_PanelGamble", "m_PanelRebate", "m_PanelFinancial"})
            hub->removeChild(hub->findChildById(id));
        rebate = hub->createChild<FakeTabView>();
        rebate->setId("m_PanelRebate");
        gamble = hub->createChild<FakeTabView>();
        gamble->setId("m_PanelGamble");
        bar = get<SpecialTabBar>("hub/m_TabBar");
        bar->registerEvent(TabBarEvent::TAB_CHANGED, &probe,
                           [this](const TabBarEvent& event) { changes.push_back(event.index); });
        deliverStates({});
        return hub;
    }

    HandlerActivity& activity = *HandlerActivity::getInstance();
    EventProbe probe;
    std::vector<int> changes;
    int stateRequests = 0;
    // These three are null until loadHub sets them, and they point into the panel that it loaded.
    FakeTabView* rebate = nullptr;
    FakeTabView* gamble = nullptr;
    SpecialTabBar* bar = nullptr;
    /// The hub asks the server as tabs change, and there is none.
    const ToleratedError unconnected{"send message"};
    // The shipped layout names classes whose parsers this fixture does not register, and reading
    // it reports them.
    const ToleratedError boardUnread{"can not find parser for implement class"};
};

TEST_F(ActivityHubTest, SelectingClampsShowsOnlyTheChosenViewAndLiftsItsTab) {
    loadHub();
    // Tabs rest at one height, so tab 2's position serves as the reference for tab 6. It has to be
    // read while tab 2 is not lifted.
    const float restingY = get<IWindow>("hub/m_TabBar/m_Tab2/m_BtnTab")->getPosition().y;
    EXPECT_TRUE(bar->selectTab(99));
    EXPECT_TRUE(bar->selectTab(-3));
    EXPECT_TRUE(bar->selectTab(6));
    driver.wait(0.1f);
    // The row has tabs 0 to 13, so 99 becomes 13 and -3 becomes 0. The event carries the index
    // after clamping, not the one asked for.
    EXPECT_THAT(changes, ElementsAre(13, 0, 6));
    EXPECT_TRUE(gamble->isVisible());
    EXPECT_FALSE(rebate->isVisible());
    EXPECT_EQ(get<IWindow>("hub/m_TabBar/m_Tab6/m_BtnTab")->getPosition().y, restingY + SpecialTabItem::kCheckedLift);

    bar->selectTab(1); // A tab without a view hides them all.
    EXPECT_FALSE(gamble->isVisible());
    EXPECT_FALSE(rebate->isVisible());
    EXPECT_EQ(get<IWindow>("hub/m_TabBar/m_Tab6/m_BtnTab")->getPosition().y, restingY);
}

TEST_F(ActivityHubTest, ChoosingATabLeavesTheRowWhereItStandsAndEachArrowStopsPastItsEnd) {
    loadHub();
    // Showing all the tabs, even those without a view, makes the row longer than the strip, which
    // is what gives the arrows something to do.
    for (int tab = 0; tab < ActivityHubRules::kTabCount; ++tab)
        bar->showTab(tab, true);
    auto* prev = get<Button>("hub/m_BtnPrev");
    auto* next = get<Button>("hub/m_BtnNext");
    // Tells whether a tab lies wholly inside the strip. Positions are measured along the row, so
    // the scroll offset comes off first: a tab at 240 in a row scrolled by 300 starts at -60 and
    // is not in view.
    const auto inView = [this](int tab) {
        const auto* item = get<IWindow>("hub/m_TabBar/m_Tab" + std::to_string(tab));
        const float left = item->getPosition().x - bar->getScrollPosition().x;
        return left >= 0 && left + item->getSize().x <= bar->getSize().x;
    };
    // Taps an arrow and waits for the glide to end. A press during the glide would turn from the
    // old page and not move the row any further.
    const auto page = [this](const char* arrow) {
        driver.tap(std::string("hub/") + arrow);
        driver.wait(0.5f);
    };

    // Choosing tab 12 does not scroll to it: tab 0 stays in view and tab 12 stays outside.
    bar->selectTab(12);
    driver.wait(0.5f);
    EXPECT_TRUE(inView(0));
    EXPECT_FALSE(inView(12));
    EXPECT_TRUE(prev->isVisible() && next->isVisible());

    // Each press answers for the page it went to: the arrow goes off only once a press has gone past the end.
    int presses = 0;
    // The bound on presses ends the loop even if the arrow never goes off, and the checks below
    // then fail instead of hanging.
    for (; presses < ActivityHubRules::kTabCount && next->isEnabled(); ++presses)
        page("m_BtnNext");
    EXPECT_TRUE(inView(13));
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(prev->isEnabled());
    const float end = bar->getScrollPosition().x;
    EXPECT_GT(presses, 1);

    page("m_BtnPrev");
    EXPECT_TRUE(next->isEnabled()) << "a page back turns the other arrow on";
    EXPECT_LT(bar->getScrollPosition().x, end);
    for (presses = 0; presses < ActivityHubRules::kTabCount && prev->isEnabled(); ++presses)
        page("m_BtnPrev");
    EXPECT_TRUE(inView(0));
    EXPECT_FALSE(prev->isEnabled());
    page("m_BtnNext");
    EXPECT_TRUE(prev->isEnabled());

    // A row that fits again shows from its start; the arrows were settled by the full strip and stay.
    for (int tab = 4; tab < ActivityHubRules::kTabCount; ++tab)
        bar->showTab(tab, false);
    // Only tabs 0 to 3 can be left now, fewer than the six that the strip holds, so the row has
    // nothing to scroll.
    EXPECT_TRUE(inView(0));
    bar->selectTab(1);
    driver.wait(1.5f);
    EXPECT_TRUE(prev->isVisible() && next->isVisible());
}

TEST_F(ActivityHubTest, APageTurnGoesFromThePageInViewAndADragPastAnEndSpringsBack) {
    loadHub();
    for (int tab = 0; tab < ActivityHubRules::kTabCount; ++tab)
        bar->showTab(tab, true);
    driver.wait(0.1f);
    // A page is one tab wide, so each turn moves the row by a single tab.
    const float page = get<IWindow>("hub/m_TabBar/m_Tab0")->getSize().x;
    ASSERT_GT(page, 0);

    // A second press while the row still glides turns from the page in view, which has not changed yet.
    EXPECT_TRUE(bar->showNextTab());
    // Stops midway through the glide. The two assertions make sure of that, since the second press
    // proves nothing once the row has arrived.
    driver.wait(0.05f);
    ASSERT_GT(bar->getScrollPosition().x, 0);
    ASSERT_LT(bar->getScrollPosition().x, page);
    EXPECT_TRUE(bar->showNextTab());
    driver.wait(0.5f);
    // Both presses started from page 0 and aimed at page 1, so the row ends one page along and not
    // two.
    EXPECT_FLOAT_EQ(bar->getScrollPosition().x, page);
    // The answer tells whether there is a further page beyond the target, not whether the row
    // moved: it still glides back to 0.
    EXPECT_FALSE(bar->showPrevTab()) << "page 0 is the first";
    driver.wait(0.5f);
    EXPECT_FLOAT_EQ(bar->getScrollPosition().x, 0);

    // Dragged on past its start, the row follows the finger and settles back once let go.
    driver.press("hub/m_TabBar/m_Tab0");
    // Dragging right by half a page pulls the row past its start, which shows as a negative scroll
    // position.
    driver.moveBy(page / 2, 0, 0.3f);
    EXPECT_LT(bar->getScrollPosition().x, 0);
    driver.release();
    driver.wait(0.5f);
    EXPECT_FLOAT_EQ(bar->getScrollPosition().x, 0);
}

TEST_F(ActivityHubTest, AStripOfSixTabsHasNoArrows) {
    std::string tabs;
    // Six tabs of 120 fill the 720 of the strip exactly, the largest row that needs no scrolling.
    // The layout is written out here because the shipped one has more tabs.
    for (int tab = 0; tab < PanelActivityAll::kTabsInView; ++tab)
        tabs +=
            R"(<Panel id="m_Tab)" + std::to_string(tab) +
            R"(" implement_class="SpecialTabItem" width="120" height="96">)"
            R"(<Picture id="m_Picture"/><TabButton id="m_BtnTab" look="hub_tab"/><Picture id="m_PicArrow"/>)"
            R"(<Picture id="m_PicMarking" implement_class="PictureMarking"><RichLabel id="m_LblCount"/></Picture></Panel>)";
    load<PanelActivityAll>(
        R"(<Panel id="hub" implement_class="PanelActivityAll" width="960" height="640">)"
        R"(<List id="m_TabBar" implement_class="SpecialTabBar" width="720" height="100">)" +
        tabs +
        R"(</List><Button id="m_BtnClose"/><Button id="m_BtnPrev"/><Button id="m_BtnNext"/>)"
        R"(<Button id="m_BtnHelp"/><Button id="m_BtnOpenLive"/><RichLabel id="m_LblNoEvent"/></Panel>)");
    EXPECT_FALSE(get<IWindow>("hub/m_BtnPrev")->isVisible());
    EXPECT_FALSE(get<IWindow>("hub/m_BtnNext")->isVisible());
}

TEST_F(ActivityHubTest, AHiddenTabLeavesTheRowAndComesBackInItsPlace) {
    loadHub();
    ASSERT_EQ(bar->getChildCount(), 3); // The rebates' and the gamble board's: the only views there are.
    const auto tab = [this](int index) { return get<SpecialTabItem>("hub/m_TabBar/m_Tab" + std::to_string(index)); };
    // A tab comes back at its own child position, or at the end of a row that has fewer children.
    bar->showTab(4, true);
    // Showing a tab that is already in the row must not add it twice, so the count stays at 4.
    bar->showTab(4, true);
    ASSERT_EQ(bar->getChildCount(), 4);
    // Tab 4 would belong at position 4, but the row had only three children, so it lands at the
    // end, position 3.
    EXPECT_EQ(bar->getChildByIndex(3), tab(4));
    bar->showTab(0, true);
    // Tab 0 takes the first position and pushes the rest along, which moves tab 4 from position 3
    // to 4.
    EXPECT_EQ(bar->getChildByIndex(0), tab(0));
    EXPECT_EQ(bar->getChildByIndex(4), tab(4));
    bar->showTab(4, false);
    bar->showTab(0, false);
    EXPECT_EQ(bar->getChildCount(), 3);

    // The dot holds the whole count, and a count of 0 still writes its 0.
    const auto* count = get<RichLabel>("hub/m_TabBar/m_Tab2/m_PicMarking/m_LblCount");
    bar->showMarking(2, 150);
    EXPECT_TRUE(get<IWindow>("hub/m_TabBar/m_Tab2/m_PicMarking")->isVisible());
    EXPECT_EQ(count->getText(), "150");
    bar->showMarking(2, 0);
    EXPECT_FALSE(get<IWindow>("hub/m_TabBar/m_Tab2/m_PicMarking")->isVisible());
    EXPECT_EQ(count->getText(), "0");
}

TEST_F(ActivityHubTest, OnlyTabsWithAViewThatTheServerHoldsOpenAreShownAndTheirDotsAddUp) {
    PanelActivityAll& hub = *loadHub();
    // Type 2 is the recharge rebate, open with a notice, and type 3 is the consume rebate, closed.
    // Welfare has no view and stays hidden whatever the server says.
    deliverStates({{2, 2}, {3, 0}});
    EXPECT_TRUE(hub.isTabShown(TAB_ID::TAB_RECHARGE_REBATE));
    EXPECT_FALSE(hub.isTabShown(TAB_ID::TAB_CONSUME_REBATE));
    EXPECT_TRUE(hub.isTabShown(TAB_ID::TAB_GAMBLE)); // Type 0 was not reported.
    EXPECT_FALSE(hub.isTabShown(TAB_ID::TAB_WELFARE));
    EXPECT_FALSE(get<IWindow>("hub/m_LblNoEvent")->isVisible());

    gamble->marking = 1;
    // One dot comes from the recharge rebate's notice and one from the gamble view's marking.
    EXPECT_EQ(hub.getCouldClaimCount(), 2);
    shot("dots");
    deliverStates({{0, 0}, {2, 1}, {3, 2}});
    EXPECT_FALSE(hub.isTabShown(TAB_ID::TAB_GAMBLE));
    EXPECT_TRUE(hub.isTabShown(TAB_ID::TAB_CONSUME_REBATE));
    // The gamble board's marking is still 1 but its tab is closed, and the recharge rebate has
    // lost its notice. Only the consume rebate's notice is left to count.
    EXPECT_EQ(hub.getCouldClaimCount(), 1);
}

TEST_F(ActivityHubTest, EnteringFallsBackFromAClosedTabAndAnEndedRebateAsksEverySecondWhileChosen) {
    PanelActivityAll& hub = *loadHub();
    // Type 5 is the card mix tab's, so the tab that is asked for next is closed.
    deliverStates({{5, 0}});
    // Chosen before the hub is entered, so entering has to check the choice again and fall back to
    // the first tab shown.
    hub.openTab(TAB_ID::TAB_CARD_MIX);
    hub.onPreEnterScreen();
    driver.wait(0.1f);
    EXPECT_EQ(hub.getCurrentTab(), TAB_ID::TAB_RECHARGE_REBATE);
    EXPECT_THAT(rebate->entered, ElementsAre(static_cast<int>(TAB_ID::TAB_RECHARGE_REBATE)));

    int asked = stateRequests;
    rebate->countdownRuns = false;
    // Three ticks fit into 3.5 seconds. The spare half second keeps the count clear of a tick's
    // edge.
    driver.wait(3.5f);
    EXPECT_EQ(stateRequests, asked + 3);

    // Another tab's ended countdown asks nothing, nor does the rebate's once the hub is left.
    gamble->countdownRuns = false;
    bar->selectTab(static_cast<int>(TAB_ID::TAB_GAMBLE));
    driver.wait(0.1f);
    // Read again after the switch, because changing tabs can itself ask the server. Only requests
    // made by the ticks should count below.
    asked = stateRequests;
    driver.wait(2.5f);
    EXPECT_EQ(stateRequests, asked);
    bar->selectTab(static_cast<int>(TAB_ID::TAB_RECHARGE_REBATE));
    driver.wait(0.1f);
    hub.onPostExitScreen();
    asked = stateRequests;
    driver.wait(2.5f);
    EXPECT_EQ(stateRequests, asked);
}

TEST_F(ActivityHubTest, ASpinningBoardHoldsTheHubUntilTheNextTick) {
    PanelActivityAll& hub = *loadHub();
    hub.onPreEnterScreen();
    hub.openTab(TAB_ID::TAB_GAMBLE);
    driver.wait(0.1f);
    gamble->running = true;
    // Just over a second, so that at least one tick sees the board running and locks the close
    // button and the tab row.
    driver.wait(1.1f);
    auto* close = get<Button>("hub/m_BtnClose");
    EXPECT_TRUE(close->hasWindowState(WINDOW_STATE_NO_TOUCH));
    EXPECT_TRUE(get<IWindow>("hub/m_TabBar")->hasWindowState(WINDOW_STATE_NO_TOUCH));
    gamble->running = false;
    // Nothing is unlocked at the moment the board stops. The next tick has to notice it first.
    driver.wait(1.1f);
    EXPECT_FALSE(close->hasWindowState(WINDOW_STATE_NO_TOUCH));
    hub.onPostExitScreen();
}

} // namespace
} // namespace qf
