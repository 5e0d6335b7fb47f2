/*
 * Runs the seven-day event of the activity handler by delivering server replies and checking the
 * score, the requests sent, the events raised and the notices told. The fixture hangs recorders on
 * process-wide singletons, and its destructor has to take them off again, as the singletons
 * outlive the case. Most cases begin with deliverEvent, which brings configuration, calendar and
 * player state in that order, and then deliver one more kind of reply. The recorders keep growing
 * during a case, so a case clears one when it wants to see later effects alone.
 */
#include "base/TimeUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/HandlerCommon.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/SevenDays.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/RecordingPrompts.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The handler fed by the message queue at a fixed server time, with what it sends, raises and tells recorded.
class HandlerActivitySevenDaysTest : public testing::Test {
protected:
    // The managers are initialized before the probe registers with them. The server clock is set
    // to kNow here because the calendars below are written as offsets from kNow, and a phase or
    // countdown would come out wrong against any other time.
    HandlerActivitySevenDaysTest() {
        IMsgMgr::getInstance()->initialize();
        activity.initialize();
        HandlerCommon::getInstance()->initialize();
        Prompts::connect(&prompts);
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) { sent.push_back(event.msgId); });
        for (const auto* name : {&HandlerActivityEvent::SEVEN_DAY_UPDATE, &HandlerActivityEvent::SEVEN_DAY_SEARCH,
                                 &HandlerActivityEvent::SEVEN_DAY_SEARCH_REFUSED}) {
            // The lambda copies the pointer `name`. It points at a static event name, so it still
            // holds when the event is raised long after this loop has ended.
            activity.registerEvent(*name, &probe, [this, name](const HandlerActivityEvent& event) {
                // A set flag adds a plus, so a search told as ten reads "SEVEN_DAY_SEARCH+" and a
                // single one "SEVEN_DAY_SEARCH".
                raised.push_back(std::string(name->text) + (event.flag ? "+" : ""));
            });
        }
        HandlerCommon::getInstance()->registerEvent(HandlerCommonEvent::NEW_NOTICE, &probe, [this] { ++marquees; });
    }

    // The lambdas hold `this`, and `prompts` and `probe` are members. They must be disconnected
    // before the fixture goes, or a later event would reach a dead object. The role and the
    // feature switches are put back because they are shared with the cases that follow.
    ~HandlerActivitySevenDaysTest() override {
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        Prompts::connect(nullptr);
        activity.unregisterEvent(&probe);
        HandlerCommon::getInstance()->unregisterEvent(&probe);
        HandlerCommon::getInstance()->terminate();
        activity.terminate();
        IMsgMgr::getInstance()->terminate();
        HandlerRole::getInstance()->reset();
        FeatureSwitches::getInstance()->clear();
    }

    /// The configuration, a calendar in its task period and the player's state, as the fetch chain brings them.
    void deliverEvent(int32_t score) {
        MsgHappyDayCfgRes config;
        config.freeCashRate = 2'500;
        // The hunt case counts with these two: 100 for a single search, 900 for ten.
        config.huntCostOne = 100;
        config.huntCostTen = 900;
        config.tasks = {{.taskType = 0, .target = 5, .score = 20}};
        config.exchangeRates = {{.key = 0, .value = 20'000}};
        deliverMessage(config);
        MsgHappyMainInfoRes calendar;
        // The event began an hour ago, so the current day is index 0. Tasks run for three more
        // days, and one further day remains after them before the end.
        calendar.startTime = kNow - kSecondsPerHour;
        calendar.taskEndTime = kNow + 3 * kSecondsPerDay;
        calendar.endTime = kNow + 4 * kSecondsPerDay;
        calendar.freeCashDay = SevenDayState::kNoFreeDay;
        deliverMessage(calendar);
        MsgHappyUserInfoRes user;
        user.score = score;
        user.dailyCash = {40, 0, 0, 0, 0, 0, 0};
        // Progress 3 less the 1 already claimed leaves 2 claims open. The claim count of 2 and the
        // reward of 40, twice the task's score of 20, rest on these numbers.
        user.taskStates = {{.day = 0, .taskType = 0, .progress = 3, .claimed = 1}};
        deliverMessage(user);
    }

    static int64_t score() { return HandlerActivity::getSevenDayScore(); }

    HandlerActivity& activity = *HandlerActivity::getInstance();
    /// Nothing is connected: each send is seen, and then fails.
    const ToleratedError unconnected{"send message"};
    RecordingPrompts prompts;
    // Its address is the key of every registration above, and the destructor needs nothing else to
    // unregister them.
    EventProbe probe;
    std::vector<MsgId> sent;
    std::vector<std::string> raised;
    int marquees = 0;
};

TEST_F(HandlerActivitySevenDaysTest, TheConfigurationIsFetchedOnceAndTheRestOnEveryVisit) {
    activity.requestSevenDayCfg();
    EXPECT_THAT(sent, ElementsAre(MsgHappyDayCfgReq::ID));
    deliverEvent(500);
    // The three replies add two requests: the chain goes on from configuration to calendar to
    // player state, and ends there.
    EXPECT_THAT(sent, ElementsAre(MsgHappyDayCfgReq::ID, MsgHappyMainInfoReq::ID, MsgHappyUserInfoReq::ID));
    // Three replies raise a single update, so a listener redraws once per visit.
    EXPECT_THAT(raised, ElementsAre("SEVEN_DAY_UPDATE"));
    EXPECT_EQ(score(), 500);
    EXPECT_EQ(activity.getCurrSevenDay(), 0);
    EXPECT_EQ(activity.getCurrSevenDayClaimCount(-1), 2);
    EXPECT_TRUE(activity.isSevenDayEnable());
    // The switch overrides a running calendar: the event's data stays as it was, yet it counts as
    // disabled.
    FeatureSwitches::getInstance()->set(Feature::SevenDay, false);
    EXPECT_FALSE(activity.isSevenDayEnable());

    sent.clear();
    activity.requestSevenDayCfg();
    // With the configuration already held, the visit starts at the calendar. The request for the
    // player's state is absent as no calendar reply is delivered after the clear.
    EXPECT_THAT(sent, ElementsAre(MsgHappyMainInfoReq::ID));

    // A restart forgets the player's event, so the next one asks for the configuration again.
    activity.reset();
    // -1 stands for no current day, as opposed to 0 for the first.
    EXPECT_EQ(activity.getCurrSevenDay(), -1);
    EXPECT_FALSE(activity.isSevenDayEnable());
    EXPECT_THAT(activity.getSevenDay().taskConfigs, IsEmpty());
    sent.clear();
    activity.requestSevenDayCfg();
    EXPECT_THAT(sent, ElementsAre(MsgHappyDayCfgReq::ID));
}

TEST_F(HandlerActivitySevenDaysTest, AClaimPaysItsScoreAndSettlesItsTask) {
    deliverEvent(500);
    raised.clear();
    MsgHappyTakeTaskAwardRes claim;
    claim.day = 0;
    claim.taskType = 0;
    claim.scoreGained = 40;
    deliverMessage(claim);
    // 500 + 40 = 540.
    EXPECT_EQ(score(), 540);
    // The count rises from 1 to 3, the task's progress, so nothing is left to claim.
    EXPECT_EQ(activity.getSevenDay().tasks[0].claimed, 3);
    EXPECT_THAT(raised, ElementsAre("SEVEN_DAY_UPDATE"));
    EXPECT_THAT(prompts.described(), ElementsAre("tip 36 40x40"));

    // A task the player does not have: the score still counts, but nothing changed to show.
    raised.clear();
    // The one delivered task has type 0, so type 9 matches none. The score still goes from 540 to
    // 580.
    claim.taskType = 9;
    deliverMessage(claim);
    EXPECT_EQ(score(), 580);
    EXPECT_THAT(raised, IsEmpty());

    // A refusal tells its text and changes nothing.
    claim.result = E_HAPPYDAY_RES::NoClaimsLeft;
    // The message still carries a gain of 40, so an unchanged 580 shows that a refusal's gain is
    // ignored.
    deliverMessage(claim);
    EXPECT_EQ(score(), 580);
    EXPECT_EQ(prompts.described().back(), "SEVEN_DAY_RES_FAIL_TASKREWARD_NOTIMES");
}

TEST_F(HandlerActivitySevenDaysTest, HuntsSpendTheirCostButNeverBelowNothing) {
    deliverEvent(500);
    raised.clear();
    MsgHappyHuntRes hunt;
    hunt.ten = 0;
    deliverMessage(hunt);
    // 500 - 100 = 400. The ten searches that follow cost 900, and 400 - 900 is held at 0 instead
    // of going to -500.
    EXPECT_EQ(score(), 400);
    hunt.ten = 1;
    deliverMessage(hunt);
    EXPECT_EQ(score(), 0);
    // Any kind but 0 is charged as ten searches, but only kind 1 is told as ten.
    hunt.ten = 2;
    deliverMessage(hunt);
    EXPECT_THAT(raised, ElementsAre("SEVEN_DAY_SEARCH", "SEVEN_DAY_SEARCH+", "SEVEN_DAY_SEARCH"));

    raised.clear();
    hunt.result = E_HAPPYDAY_RES::NotEnoughScore;
    // A refusal raises its own event in place of the search event, so listeners can tell the two
    // apart.
    deliverMessage(hunt);
    EXPECT_THAT(raised, ElementsAre("SEVEN_DAY_SEARCH_REFUSED"));
    EXPECT_EQ(prompts.described().back(), "SEVEN_DAY_RES_C_FAILE_SCORE");
}

TEST_F(HandlerActivitySevenDaysTest, CodesOutsideTheTableAreToldWithTheirNumber) {
    // One code above the known results and one below them: both ends must fall back to the
    // numbered text.
    for (const int32_t code : {16, -1}) {
        EXPECT_TRUE(activity.notifySevenDay(static_cast<E_HAPPYDAY_RES>(code)));
        EXPECT_EQ(prompts.described().back(), "SEVEN_DAY_RES_C_FAILE_CODE_" + std::to_string(code));
    }
    // The return value says whether something was told. Ok returns false, and the count taken here
    // shows that it adds no notice.
    const size_t told = prompts.notices.size();
    EXPECT_FALSE(activity.notifySevenDay(E_HAPPYDAY_RES::Ok));
    EXPECT_EQ(prompts.notices.size(), told);
}

TEST_F(HandlerActivitySevenDaysTest, ExchangesAndSalesMoveTheScoreAndTellWhatTheyBrought) {
    deliverEvent(500);
    MsgHappyExchangeRes exchange;
    exchange.moneyType = static_cast<int32_t>(money_type::Cash);
    exchange.scoreSpent = 300;
    exchange.amount = 60;
    deliverMessage(exchange);
    EXPECT_EQ(score(), 200);
    exchange.moneyType = static_cast<int32_t>(money_type::MazeKey);
    // More than the 200 that are left, so the score stops at 0.
    exchange.scoreSpent = 900;
    exchange.amount = 2;
    deliverMessage(exchange);
    EXPECT_EQ(score(), 0);
    exchange.moneyType = static_cast<int32_t>(money_type::SkillScore);
    // This exchange adds no notice: four messages are delivered, and three notices are expected
    // below.
    deliverMessage(exchange);

    MsgHappyPiceSellRes sale;
    sale.scoreGained = 150;
    deliverMessage(sale);
    // The sale starts from 0, so the 150 also shows that no debt was kept from the exchange of
    // 900.
    EXPECT_EQ(score(), 150);
    EXPECT_THAT(prompts.described(), ElementsAre("tip 7 60x60", "amount 22 2", "tip 36 150x150"));
}

TEST_F(HandlerActivitySevenDaysTest, TheMarqueeRemindsOfTheDayAtMostEveryTwoHours) {
    deliverEvent(500);
    EXPECT_EQ(marquees, 1);
    MsgHappyMainInfoRes calendar;
    calendar.startTime = kNow - kSecondsPerHour;
    calendar.taskEndTime = kNow + 3 * kSecondsPerDay;
    calendar.endTime = kNow + 4 * kSecondsPerDay;
    // The same calendar at the same server time falls within the two hours, so the count stays at
    // 1.
    deliverMessage(calendar);
    EXPECT_EQ(marquees, 1);
}

TEST_F(HandlerActivitySevenDaysTest, TheTimeTextFollowsThePhaseAndCountsToTheEnd) {
    struct Case {
        int64_t start;
        int64_t reward;
        int64_t end;
        std::string text;
    };
    for (const Case& expected : {
             // Before the start the text counts to the start: 90 seconds read 01:30, with no hours
             // part.
             Case{kNow + 90, kNow + kSecondsPerDay, kNow + 2 * kSecondsPerDay, "SEVEN_DAY_MAIN_C_START_TIME_01:30"},
             Case{kNow, kNow + kSecondsPerHour, kNow + 2 * kSecondsPerHour, "SEVEN_DAY_MAIN_C_OVER_TIME_02:00:00"},
             Case{kNow - 60, kNow, kNow + 60, "SEVEN_DAY_MAIN_C_REWARD_TIME_01:00"},
             Case{kNow - 60, kNow - 30, kNow, "SEVEN_DAY_MAIN_C_OVER_TIME_SEVEN_DAY_MAIN_C_OVER"},
             Case{0, 0, 0, "SEVEN_DAY_MAIN_C_OVER_TIME_SEVEN_DAY_MAIN_C_OVER"},
         }) {
        MsgHappyMainInfoRes calendar;
        calendar.startTime = expected.start;
        calendar.taskEndTime = expected.reward;
        calendar.endTime = expected.end;
        deliverMessage(calendar);
        EXPECT_EQ(activity.getSevenDayTime(), expected.text) << expected.start - kNow;
    }
}

TEST_F(HandlerActivitySevenDaysTest, TheFreeCashIsClaimedOnceAndToldInGems) {
    deliverEvent(500);
    raised.clear();
    MsgHappyTakeFreeCashRes free;
    free.result = E_HAPPYDAY_RES::FreeCashTaken;
    // The refusal is told to the player, but it neither marks the cash as claimed nor raises an
    // update.
    deliverMessage(free);
    EXPECT_EQ(activity.getSevenDay().freeCashClaimed, 0);
    EXPECT_THAT(raised, IsEmpty());
    free.result = E_HAPPYDAY_RES::Ok;
    free.cash = 220;
    deliverMessage(free);
    EXPECT_EQ(activity.getSevenDay().freeCashClaimed, 1);
    EXPECT_THAT(raised, ElementsAre("SEVEN_DAY_UPDATE"));
    EXPECT_THAT(prompts.described(), ElementsAre("SEVEN_DAY_RES_C_FAILE_FREEREWARD_GOT", "tip 7 220x220"));
}

} // namespace
// The unnamed namespace is closed here, yet its fixture and using-declarations are still found,
// because its names are visible in the enclosing qf.
TEST_F(HandlerActivitySevenDaysTest, OnlyTheExchangesNoticesSlideIn) {
    deliverEvent(5'000);
    MsgHappyTakeTaskAwardRes claim;
    claim.result = E_HAPPYDAY_RES::NoClaimsLeft;
    deliverMessage(claim);
    claim.result = E_HAPPYDAY_RES::Ok;
    claim.scoreGained = 40;
    deliverMessage(claim);
    activity.notifySevenDay(static_cast<E_HAPPYDAY_RES>(16));
    MsgHappyTakeFreeCashRes free;
    free.cash = 220;
    deliverMessage(free);
    MsgHappyExchangeRes exchange;
    exchange.amount = 3;
    for (const money_type money : {money_type::DragonCoin, money_type::MazeKey}) {
        exchange.moneyType = static_cast<int32_t>(money);
        deliverMessage(exchange);
    }

    std::vector<std::pair<std::string, bool>> shown;
    // Notices and their options are recorded side by side, so one index pairs a text with the way
    // it was shown.
    for (size_t index = 0; index < prompts.notices.size(); ++index)
        shown.emplace_back(prompts.described()[index], prompts.optionsOf[index].slideIn);
    EXPECT_THAT(shown,
                ElementsAre(std::pair{"SEVEN_DAY_RES_FAIL_TASKREWARD_NOTIMES", false}, std::pair{"tip 36 40x40", false},
                            std::pair{"SEVEN_DAY_RES_C_FAILE_CODE_16", false}, std::pair{"tip 7 220x220", false},
                            std::pair{"tip 28 3x3", true}, std::pair{"amount 22 3", true}));
}

} // namespace qf
