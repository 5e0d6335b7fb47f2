/*
 * Covers the race dungeons: the static rules for opening times and area states, and the handler's
 * model of races, areas, materials and fight results. The fixture serves the race tables from
 * memory and asks for the dungeon information once; the tests then deliver server answers and read
 * the model or the events heard. No connection exists, so each request fails to send and that
 * error is tolerated. The handler is a singleton, which is why the fixture takes its listeners off
 * again and terminates it after each test.
 */
#include "game/dungeon/model/HandlerDungeon.h"

#include "base/TimeUtil.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/RaceDungeon.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/Probe.h"

#include <functional>

namespace qf {
namespace {

constexpr int kSaturday = 6;
constexpr int kSunday = 0;
constexpr int kMonday = 1;
// Masks count from Monday, with bit 0 for Monday and bit 6 for Sunday, while weekday numbers start
// at Sunday with 0. Weekday w therefore has bit (w + 6) % 7: Sunday 0 gives bit 6, and Saturday 6
// gives bit 5.
constexpr int kMondayOnly = 1;
constexpr int kSundayOnly = 1 << 6;
constexpr int kEveryDay = 0x7f;

TEST(DungeonRules, ARaceOpensAtTheMidnightOfItsNextDay) {
    const struct {
        int openDays;
        int weekday;
        int secondOfDay;
        // Seconds until the opening midnight, 0 when the race is open today. From Saturday 18:00
        // to Monday it is 6 hours of Saturday and 24 of Sunday, 30 in all; from the start of
        // Tuesday to the next Monday it is six whole days.
        int64_t left;
    } cases[] = {
        {kMondayOnly, kSaturday, 18 * kSecondsPerHour, 30 * kSecondsPerHour},
        {kMondayOnly, kMonday, 0, 0},
        {kSundayOnly, kSunday, 100, 0},
        {kSundayOnly, kSaturday, kSecondsPerDay - 1, 1},
        {kMondayOnly, kMonday + 1, 0, 6 * kSecondsPerDay},
        {kEveryDay, kSaturday, 12345, 0},
        // Only an empty mask closes the race for good; one that is set but names no weekday keeps it open.
        {0, kMonday, 0, HandlerDungeon::kNeverOpens},
        {-1 & ~HandlerDungeon::kWeekMask, kMonday, 0, HandlerDungeon::kNeverOpens},
        {128, kMonday, 0, 0},
        {128, kSaturday, 18 * kSecondsPerHour, 0},
        {128 | kMondayOnly, kMonday, 0, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "days " << expected.openDays << " on " << expected.weekday);
        EXPECT_EQ(HandlerDungeon::getNextOpenTime(expected.openDays, expected.weekday, expected.secondOfDay),
                  expected.left);
    }
}

TEST(DungeonRules, AnAreaIsReadyAfterTheHighestPassedAndClosedOffItsDays) {
    using enum HandlerDungeon::AreaState;
    const struct {
        bool isOpen;
        // A value of -1 works like 0, nothing passed: area 1 is Ready and area 2 Locked. A closed
        // day comes before readiness, so area 4 after a passed 3 is Closed.
        int passed;
        int area;
        HandlerDungeon::AreaState state;
    } cases[] = {
        {true, 0, 1, Ready}, {true, 0, 2, Locked}, {true, -1, 1, Ready},  {true, -1, 2, Locked}, {true, 3, 2, Passed},
        {true, 3, 4, Ready}, {true, 3, 5, Locked}, {false, 3, 4, Closed}, {false, 0, 1, Closed},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "passed " << expected.passed << " area " << expected.area);
        EXPECT_EQ(HandlerDungeon::getAreaState(expected.isOpen, expected.passed, expected.area), expected.state);
    }
}

/// Race 0 with areas 1 to 3, each with a condition; race 2 with none.
class HandlerDungeonTest : public GuiTest {
protected:
    // Members are set up before this body runs, so the tables in memory are in place when the
    // configuration loads, and the tolerated error when the request tries to send.
    HandlerDungeonTest() {
        EXPECT_TRUE(DungeonConfig::getInstance()->initialize());
        IMsgMgr::getInstance()->initialize();
        dungeon.initialize();
        // Needed for more than the question to the server: after a reset no race can be found
        // until this has been called.
        dungeon.requestDungeonInfo();
    }

    ~HandlerDungeonTest() override {
        // The handler outlives the probe, so listeners registered on it must go while the probe
        // still exists.
        dungeon.unregisterEvent(&probe);
        dungeon.terminate();
        IMsgMgr::getInstance()->terminate();
        DungeonConfig::getInstance()->terminate();
    }

    void won(int race, int area, std::vector<int32_t> results) {
        // The result message is filled without a race or area; the handler credits the win to the
        // fight it remembers, so both are set before delivery.
        dungeon.m_iFightRace = race;
        dungeon.m_iFightArea = area;
        MsgRaceFightResult result;
        result.won = 1;
        result.conditionResults = std::move(results);
        deliverMessage(result);
    }

    /// Nothing is connected: each send fails.
    const ToleratedError unconnected{"send message"};
    Probe probe;
    std::vector<std::string> heard;
    const MemoryFiles files{{"configs/RaceFight.xml", R"(<r><race><id>0</id><time>127</time>
            <area><id>1</id><passCondition><condition><type>1</type><param1>0</param1><param2>0</param2><dropId>1</dropId></condition>
              <condition><type>5</type><param1>24</param1><param2>0</param2><dropId>2</dropId></condition></passCondition></area>
            <area><id>2</id></area><area><id>3</id></area></race>
            <race><id>2</id><time>0</time></race></r>)"},
                            {"configs/RaceMaterial.xml", "<r/>"}};
    HandlerDungeon& dungeon = *HandlerDungeon::getInstance();
};

TEST_F(HandlerDungeonTest, AWonFightRaisesThePassedAreaOnlyAndTellsTheSummaryFirst) {
    for (const auto& name :
         {HandlerDungeonEvent::DUNGEON_SUMMARY_UPDATE, HandlerDungeonEvent::DUNGEON_AREA_FIGHT_RESULT})
        dungeon.registerEvent(name, &probe,
                              [this](const HandlerDungeonEvent& event) { heard.emplace_back(event.getName()); });
    MsgRaceSummaryResult summary;
    // Race 9 is not in the tables, so its entry creates no race and the lookup below finds
    // nothing.
    summary.races = {{.raceId = 0, .passedArea = 2, .openDays = kEveryDay}, {.raceId = 9, .passedArea = 5}};
    deliverMessage(summary);
    EXPECT_EQ(dungeon.getDungeonAreaState(0, 3), HandlerDungeon::Ready);
    EXPECT_EQ(dungeon.getDungeonAreaState(2, 1), HandlerDungeon::Closed);
    EXPECT_FALSE(dungeon.getDungeonRaceById(9));

    heard.clear();
    // Winning area 1 again must not lower the mark: passedArea stays at 2, and only the later win
    // of area 3 raises it.
    won(0, 1, {1, 0});
    EXPECT_EQ(dungeon.getDungeonRaceById(0)->passedArea, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"DUNGEON_SUMMARY_UPDATE", "DUNGEON_AREA_FIGHT_RESULT"}));
    std::vector<std::string> texts;
    dungeon.formatConditionDesc(0, 1, {1}, texts);
    EXPECT_EQ(texts.size(), 1U);

    won(0, 3, {1});
    EXPECT_EQ(dungeon.getDungeonRaceById(0)->passedArea, 3);
    EXPECT_EQ(dungeon.getDungeonAreaState(0, 3), HandlerDungeon::Passed);

    // A lost fight records nothing.
    MsgRaceFightResult lost;
    lost.conditionResults = {0};
    // Clears what the wins above may have left, so that anything found afterwards would come from
    // the lost fight.
    dungeon.m_vecFightResults.clear();
    deliverMessage(lost);
    EXPECT_TRUE(dungeon.m_vecFightResults.empty());
}

TEST_F(HandlerDungeonTest, EveryAnswerToAFightEndsTheResultsWaitAndOnlyAWinRecords) {
    for (const auto& name :
         {HandlerDungeonEvent::DUNGEON_SUMMARY_UPDATE, HandlerDungeonEvent::DUNGEON_AREA_FIGHT_RESULT})
        dungeon.registerEvent(name, &probe,
                              [this](const HandlerDungeonEvent& event) { heard.emplace_back(event.getName()); });
    using Heard = std::vector<std::string>;
    const Heard recorded{"DUNGEON_SUMMARY_UPDATE", "DUNGEON_AREA_FIGHT_RESULT"};
    const Heard ended{"DUNGEON_AREA_FIGHT_RESULT"};
    const auto answered = [](int32_t won, std::vector<int32_t> results) {
        // The closure keeps copies of its arguments, since it runs in the loop long after answered
        // has returned.
        return [won, results] {
            MsgRaceFightResult answer;
            answer.won = won;
            answer.conditionResults = results;
            deliverMessage(answer);
        };
    };
    const auto refused = [](MsgId id) {
        return [id] {
            // Stands for a message that arrived but could not be read: just its id and the
            // rejected mark reach the handler, with no contents.
            IMsgMgr::getInstance()->invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE,
                                                {.msgId = id, .source = IMsgMgr::MSG_SOURCE_NETWORK, .rejected = true});
        };
    };
    const struct {
        const char* answer;
        int race;
        std::function<void()> deliver;
        Heard heard;
        int passedArea;
    } cases[] = {
        {"a win with no results", 0, answered(1, {}), recorded, 2},
        {"nothing to record", 0, answered(0, {1}), ended, 0},
        {"a win of a race the model lacks", 9, answered(1, {}), ended, 0},
        {"a fight result that could not be read", 0, refused(MsgRaceFightResult::ID), ended, 0},
        {"another answer that could not be read", 0, refused(MsgRaceAreaInfoResult::ID), {}, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.answer);
        // The first case raises the area to 2, so the starting values are restored before each
        // case; otherwise a later one could pass or fail on leftovers.
        dungeon.getDungeonRaceById(0)->passedArea = 0;
        dungeon.m_iFightRace = expected.race;
        dungeon.m_iFightArea = 2;
        dungeon.m_bFightAnswered = false;
        heard.clear();
        expected.deliver();
        // Delivers events that are still queued, so that heard is complete before it is compared.
        EventDispatcherMgr::getInstance()->dispatchEvents();
        // The wait ends exactly in the cases that raise an event. An unreadable answer of another
        // kind leaves it running.
        EXPECT_EQ(dungeon.m_bFightAnswered, !expected.heard.empty());
        EXPECT_EQ(heard, expected.heard);
        EXPECT_TRUE(dungeon.m_vecFightResults.empty());
        EXPECT_EQ(dungeon.getDungeonRaceById(0)->passedArea, expected.passedArea);
    }
}

TEST_F(HandlerDungeonTest, TheAreaInformationReplacesTheTablesConditionsAndDropsEmptyArtifacts) {
    MsgRaceAreaInfoResult info;
    info.raceId = 0;
    info.areaId = 2;
    info.energyCost = 9;
    info.enemyHeroId = 301;
    info.conditions = {{.conditionType = 9, .param1 = 1, .param2 = 3, .dropId = 7}};
    // Entries of 0 and -1 mark no artifact; they are dropped and the others keep their order.
    info.enemyArtifacts = {0, 1201, -1, 1202};
    deliverMessage(info);
    const DungeonConfig::DUNGEON_AREA_tag& area = *dungeon.getDungeonArea(0, 2);
    EXPECT_EQ(area.costEnergy, 9);
    EXPECT_EQ(area.dropIds, std::vector{7});
    EXPECT_EQ(area.conditions.at(0).values[1], 3);
    EXPECT_EQ(area.enemyArtifacts, (std::vector{1201, 1202}));

    info.raceId = 3; // Not in the model: dropped.
    deliverMessage(info);
    EXPECT_FALSE(dungeon.getDungeonArea(3, 2));
}

TEST_F(HandlerDungeonTest, AResetForgetsTheAccountAndTheSummaryIsAskedOnceBetweenResets) {
    MsgRaceMaterialResult materials;
    // The repeated id keeps its first count: 12, neither the sum 13 nor the later 1.
    materials.materials = {{.materialId = 4, .count = 12}, {.materialId = 4, .count = 1}};
    deliverMessage(materials);
    EXPECT_EQ(dungeon.getMaterialCount(4), 12);
    EXPECT_EQ(dungeon.getMaterialCount(5), 0);
    won(0, 1, {1, 1});
    // The fixture has already asked, so this second request is turned down until a reset.
    EXPECT_FALSE(dungeon.requestDungeonInfo());

    dungeon.reset();
    EXPECT_EQ(dungeon.getMaterialCount(4), 0);
    EXPECT_TRUE(dungeon.m_vecFightResults.empty());
    EXPECT_EQ(dungeon.m_iFightArea, -1);
    EXPECT_FALSE(dungeon.getDungeonRaceById(0));
    // True although the send fails: the value tells that a request was made, not that it got
    // through.
    EXPECT_TRUE(dungeon.requestDungeonInfo());
    EXPECT_EQ(dungeon.getDungeonRaceById(0)->passedArea, 0);
}

} // namespace
} // namespace qf
