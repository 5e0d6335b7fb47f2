/*
 * Checks the daily tasks and the random event of the assistant handler. Server messages go in
 * through the queue, and the tests read the task lists, the event's price and time, and what the
 * fixture recorded: prompts, announcements, event ticks and outgoing requests. A claim spans
 * several steps: the request marks a task as awaited, the answer or the next full state settles
 * it. Time is set so that the server clock stands at kNow, from which event ends are measured.
 */
#include "game/quests/model/HandlerAssistant.h"

#include "base/TimeUtil.h"
#include "game/common/model/HandlerCommon.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/RecordingPrompts.h"
#include "timeline/TimeLine.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ERandomEventType;

// Builds a complete task row whose name and description carry the id, so a test can tell which row
// it got.
std::string item(int id) {
    const std::string text = std::to_string(id);
    return "<Item><TaskId>" + text + "</TaskId><ItemName>N" + text + "</ItemName><ItemDes>D" + text +
           "</ItemDes></Item>";
}

/// The table's tasks: 0 to 5, and 9.
std::string table() {
    std::string rows;
    // The gap after 5 leaves ids such as 7 unknown, which the lookups of missing tasks rely on.
    for (const int id : {0, 1, 2, 3, 4, 5, 9})
        rows += item(id);
    return "<DailyTasks>" + rows + "</DailyTasks>";
}

/// The handler with a table of seven tasks, fed by the message queue at a fixed server time.
class HandlerAssistantTest : public testing::Test {
protected:
    HandlerAssistantTest() {
        IMsgMgr::getInstance()->initialize();
        assistant.initialize();
        // The hook reads the member each time it is called, so a test can open or close the maze
        // midway.
        assistant.hooks.hasOpenedMaze = [this] { return hasMaze; };
        assistant.hooks.announceRandomEvent = [this] { ++announced; };
        // Pairs the server time kNow with the present local time. Without it, the ends given as
        // kNow plus or minus some seconds would mean nothing to the handler.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        Prompts::connect(&prompts);
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) { sent.push_back(event.msgId); });
        assistant.registerEvent(DailyTaskEvent::RANDOM_EVENT, &probe, [this] { ++eventTicks; });
    }

    // The callbacks capture this fixture and the prompts are one of its members, while the handler
    // and the queue live on. Everything that points here is therefore disconnected before the
    // members are destroyed.
    ~HandlerAssistantTest() override {
        assistant.unregisterEvent(&probe);
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        Prompts::connect(nullptr);
        assistant.hooks.hasOpenedMaze = nullptr;
        assistant.hooks.announceRandomEvent = nullptr;
        assistant.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    /// Task i of the list gets target and progress.
    void deliverTasks(std::vector<std::pair<int16_t, int16_t>> states) {
        MsgDailyTaskUpdateAll message;
        // The position in the list is the task id. Tasks beyond the given ones keep the message's
        // defaults, and each given task carries the same reward of 10 experience and 2 fragments.
        for (size_t id = 0; id < states.size(); ++id)
            message.tasks[id] = {.target = states[id].first, .progress = states[id].second, .exp = 10, .fragments = 2};
        deliverMessage(message);
    }

    // The percentage is the price still to pay, not the part taken off: 80 makes a purchase cost
    // 80 percent, and 100 is the full price. The end time is narrowed to the 32 bits the message
    // has for it.
    void deliverEvent(int64_t endTime, uint8_t kind, uint8_t value, uint8_t percent, bool silent) {
        MsgRandomEventInfo event;
        event.endTime = static_cast<int32_t>(endTime);
        event.eventType = kind;
        event.value = value;
        event.discount = percent;
        event.silent = silent;
        deliverMessage(event);
    }

    // Not const, because one test puts another table under the same path and reads it again.
    MemoryFiles files{{HandlerAssistant::kTableFile, table()}};
    /// No server is connected: requests are seen as they go out, and fail there.
    const ToleratedError unconnected{"send message"};
    HandlerAssistant& assistant = *HandlerAssistant::getInstance();
    RecordingPrompts prompts;
    EventProbe probe;
    std::vector<MsgId> sent;
    bool hasMaze = false;
    int announced = 0;
    int eventTicks = 0;
};

TEST_F(HandlerAssistantTest, TheListsFollowTheStateInIdOrder) {
    // 0 finished beyond its target, 1 under way, 2 claimed, 3 not today, 4 finished, 5 under way; 9 is not in the
    // message at all.
    deliverTasks({{5, 7}, {3, 1}, {2, -1}, {0, 4}, {1, 1}, {4, 0}});
    // A full state caps progress at the target, so 7 of 5 is held as 5.
    EXPECT_EQ(assistant.getDailyTaskInfo(0)->m_sProgress, 5);
    EXPECT_THAT(assistant.getFinished(), ElementsAre(0, 4));
    EXPECT_THAT(assistant.getUnfinished(), ElementsAre(1, 5));
    EXPECT_THAT(assistant.getClaimed(), ElementsAre(2));
    EXPECT_EQ(assistant.getDailyTaskInfo(0)->m_strTaskName, "N0");

    MsgDailyTaskUpdateOne one;
    one.taskId = 1;
    one.progress = 7;
    deliverMessage(one);
    // An update of one task is not capped: 7 stays 7 although the target is 3.
    EXPECT_EQ(assistant.getDailyTaskInfo(1)->m_sProgress, 7);
    // Task 1 moves between 0 and 4 instead of to the end, so the order by id survives single
    // updates.
    EXPECT_THAT(assistant.getFinished(), ElementsAre(0, 1, 4));
    EXPECT_THAT(assistant.getUnfinished(), ElementsAre(5));

    // Reaching the target comes before being claimed, even for a target below zero.
    deliverTasks({{-2, -2}});
    one.taskId = 0;
    // The claimed mark lies above the target of -2. As the target is compared first, the task
    // counts as finished and never gets to the claimed list.
    one.progress = DAILYTASK_tag::kClaimed;
    deliverMessage(one);
    EXPECT_THAT(assistant.getFinished(), ElementsAre(0));
    EXPECT_THAT(assistant.getClaimed(), IsEmpty());
}

TEST_F(HandlerAssistantTest, OnlyKnownTasksOfOpenFunctionsShow) {
    EXPECT_TRUE(assistant.itemCanShow(2));
    // Task 1 depends on an opened maze, task 2 does not.
    EXPECT_FALSE(assistant.itemCanShow(1));
    hasMaze = true;
    EXPECT_TRUE(assistant.itemCanShow(1));
    EXPECT_FALSE(assistant.itemCanShow(7)); // not in the table
    EXPECT_EQ(assistant.getDailyTaskInfo(7), nullptr);

    // Tasks 0 and 1 are unfinished and 2 is finished. With the maze closed, task 1 is hidden,
    // which leaves one.
    deliverTasks({{5, 1}, {3, 1}, {2, 2}});
    hasMaze = false;
    EXPECT_EQ(assistant.getShowedUnFinishedNum(), 1);
}

TEST_F(HandlerAssistantTest, OneClaimAtATimeAndTheAnswerMarksTheClaimedTask) {
    deliverTasks({{1, 1}, {1, 1}, {4, 2}});
    ASSERT_TRUE(assistant.getDailyTaskExchange(1));
    // Task 0 could be claimed as well, but the claim of task 1 is unanswered, so nothing more is
    // sent.
    EXPECT_FALSE(assistant.getDailyTaskExchange(0));
    EXPECT_THAT(sent, ElementsAre(MsgRequestFetchDailyTaskAwards::ID));

    MsgFetchDailyTaskAwards answer;
    // The answer is given only amounts and no task id. The handler has to remember which task it
    // asked for, which is why a second claim must wait.
    answer.exp = 10;
    answer.fragments = 2;
    deliverMessage(answer);
    // Experience and fragments are told in separate notices.
    EXPECT_EQ(prompts.notices.size(), 2u);
    EXPECT_THAT(assistant.getClaimed(), ElementsAre(1));
    EXPECT_EQ(assistant.getDailyTaskInfo(1)->m_sProgress, DAILYTASK_tag::kClaimed);
    EXPECT_THAT(assistant.getFinished(), ElementsAre(0));

    // Even a task below its target counts as taken once its answer comes. A reward without shades still tells both.
    ASSERT_TRUE(assistant.getDailyTaskExchange(2));
    answer.fragments = 0;
    deliverMessage(answer);
    EXPECT_THAT(assistant.getClaimed(), ElementsAre(1, 2));
    // Two notices from the first claim and two from this one; the zero fragments are still told.
    ASSERT_EQ(prompts.notices.size(), 4u);
    EXPECT_EQ(prompts.texts().back(), "HANDLER_ASSISTANT_GET_SCROLL_SHADES_0");
    // The experience alone, in the coin-or-experience form.
    const auto* experience = std::get_if<CoinOrExpTip>(&prompts.notices.back());
    // The pointer is null if the last notice is of another form, so the test stops here before
    // reading through it.
    ASSERT_NE(experience, nullptr);
    // The type is that of coins although only experience is given; the amounts tell the two apart.
    EXPECT_EQ(experience->type, TipType::Coins);
    EXPECT_EQ(experience->experience, 10);
    EXPECT_EQ(experience->coins, 0);
}

TEST_F(HandlerAssistantTest, ARefusedClaimTellsNothingAndTheDaysStateRestoresTheTask) {
    deliverTasks({{1, 1}});
    ASSERT_TRUE(assistant.getDailyTaskExchange(0));
    // An answer left as constructed stands for the refusal: no reward, and so no prompt.
    deliverMessage(MsgFetchDailyTaskAwards{});
    EXPECT_TRUE(prompts.notices.empty());
    deliverTasks({{1, 1}});
    EXPECT_THAT(assistant.getFinished(), ElementsAre(0));
    EXPECT_FALSE(assistant.isFetching());

    // The day's state also releases a claim whose answer never came.
    ASSERT_TRUE(assistant.getDailyTaskExchange(0));
    deliverTasks({{1, 1}});
    // This succeeds only because the state just delivered ended the earlier wait; a claim still
    // awaited would turn it down.
    EXPECT_TRUE(assistant.getDailyTaskExchange(0));
}

TEST_F(HandlerAssistantTest, TheRandomEventPricesItsOwnKindWhileItRuns) {
    struct Case {
        int64_t endTime;
        uint8_t kind;
        uint8_t value;
        ERandomEventType type;
        int32_t ownPercent;
        int32_t otherPercent;
        int64_t seconds;
    };
    // The first event runs for 100 seconds. The second is switched off by its value of 0, and the
    // third ends exactly at the present time, which already counts as over. Both leave no event
    // and the full price.
    for (const Case& c : {
             Case{kNow + 100, 2, 1, RANDOM_EVENT_BUY_CARD, 80, 100, 100},
             Case{kNow + 100, 2, 0, RANDOM_EVENT_NONE, 100, 100, 0},
             Case{kNow, 2, 1, RANDOM_EVENT_NONE, 100, 100, 0},
         }) {
        deliverEvent(c.endTime, c.kind, c.value, 80, true);
        EXPECT_EQ(assistant.getRandomEventType(), c.type) << c.endTime - kNow << " " << int{c.value};
        EXPECT_EQ(assistant.getRandomEventDiscount(RANDOM_EVENT_BUY_CARD), c.ownPercent);
        EXPECT_EQ(assistant.getRandomEventDiscount(RANDOM_EVENT_GAMBLE), c.otherPercent);
        // The tolerance of one second allows for the clock moving on between delivery and reading.
        EXPECT_NEAR(static_cast<double>(assistant.getRandomEventTime()), static_cast<double>(c.seconds), 1.0);
    }
    // Listeners are told of every message, including the two that leave no event running. Being
    // silent, none of them is announced.
    EXPECT_EQ(eventTicks, 3);
    EXPECT_EQ(announced, 0);
}

TEST_F(HandlerAssistantTest, EveryLoudEventIsAnnouncedEvenAnEndedOne) {
    deliverEvent(kNow + 100, 2, 1, 80, false);
    deliverEvent(kNow + 100, 9, 1, 80, false); // A kind without texts still has its box.
    deliverEvent(kNow - 5, 3, 1, 80, false);   // So has one whose time ran out on the way,
    deliverEvent(kNow + 100, 3, 0, 80, false); // and one that the server ended.
    // All four messages are loud, so the box opens for each, whatever the kind, the value or the
    // time left.
    EXPECT_EQ(announced, 4);
    EXPECT_EQ(eventTicks, 4);
}

TEST_F(HandlerAssistantTest, AResetEndsTheRandomEventAndKeepsTheDayUntilTheNextState) {
    deliverTasks({{1, 1}, {3, 1}});
    MsgExchangeScrollNeedFragments need;
    need.fragmentsPerScroll = 10;
    deliverMessage(need);
    deliverEvent(kNow + 100, 2, 1, 80, true);
    // Leaves a claim open on purpose, so that the reset has one to release.
    ASSERT_TRUE(assistant.getDailyTaskExchange(0));

    // The event's own delivery has already ticked, so the reset is measured against this number.
    const int ticksBefore = eventTicks;
    assistant.reset();
    // Hands out the queued events, so that the count is read only after the listener has been
    // served.
    EventDispatcherMgr::getInstance()->dispatchEvents();
    // What showed the event hears that it is over, once, and the countdown is stopped.
    EXPECT_EQ(eventTicks, ticksBefore + 1);
    // No event is running any more, so a second reset has nothing to end and the count stays.
    assistant.reset();
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(eventTicks, ticksBefore + 1);
    EXPECT_THAT(assistant.getFinished(), ElementsAre(0));
    EXPECT_THAT(assistant.getUnfinished(), ElementsAre(1));
    EXPECT_EQ(assistant.getDailyTaskInfo(1)->m_sTarget, 3);
    // The price of a scroll in fragments survives the reset together with the task lists.
    EXPECT_EQ(assistant.getNeedFragments(), 10);
    EXPECT_EQ(assistant.getRandomEventType(), RANDOM_EVENT_NONE);
    EXPECT_FALSE(assistant.isFetching());
}

TEST_F(HandlerAssistantTest, TheDayKeptOverAResetIsTheSamePlayersOnly) {
    constexpr int64_t kPlayer = 7;
    constexpr int64_t kOtherPlayer = 8;
    int64_t present = kPlayer;
    // The hook refers to the local variable, so assigning it later changes the player without
    // another call. It has to be removed before the test returns.
    HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
    // Finished, claimed and (a task always listed) unfinished.
    deliverTasks({{1, 1}, {3, -1}, {3, 1}});
    assistant.reset();
    // The same player comes back to the day as it was.
    EXPECT_THAT(assistant.getFinished(), ElementsAre(0));
    EXPECT_THAT(assistant.getClaimed(), ElementsAre(1));
    // The third entry has id 2, the task called Friends here. It shows without an opened maze,
    // which makes the number of shown tasks 1.
    EXPECT_THAT(assistant.getUnfinished(), ElementsAre(DailyTaskId::Friends));
    EXPECT_EQ(assistant.getShowedUnFinishedNum(), 1);
    // Another finds nothing of it, until that player's own state comes.
    present = kOtherPlayer;
    // Neither a reset nor a message came in between: whose day it is gets compared when the lists
    // are read.
    EXPECT_THAT(assistant.getFinished(), IsEmpty());
    EXPECT_THAT(assistant.getUnfinished(), IsEmpty());
    EXPECT_THAT(assistant.getClaimed(), IsEmpty());
    EXPECT_EQ(assistant.getShowedUnFinishedNum(), 0);
    deliverTasks({{4, 2}});
    // The new player's own state makes the lists visible again, now with task 0 at 2 of 4.
    EXPECT_THAT(assistant.getUnfinished(), ElementsAre(0));
    HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
}

TEST_F(HandlerAssistantTest, ATableRowWithoutAFieldEndsTheTable) {
    // Replaces the table under the same path. Row 5 lacks its description, so reading ends there
    // and the complete row 6 after it is not reached.
    files.add(HandlerAssistant::kTableFile,
              "<r>" + item(4) + "<Item><TaskId>5</TaskId><ItemName>N5</ItemName></Item>" + item(6) + "</r>");
    EXPECT_FALSE(assistant.readConfig());
    EXPECT_NE(assistant.getDailyTaskInfo(4), nullptr);
    // Task 5 was in the table loaded by the fixture, so reading again also drops the old rows
    // instead of adding to them.
    EXPECT_EQ(assistant.getDailyTaskInfo(5), nullptr);
    EXPECT_EQ(assistant.getDailyTaskInfo(6), nullptr);
}

} // namespace
} // namespace qf
