/*
 * Checks the tower climb without a server, from the pure rules up to the handler that keeps the
 * player's state. The static rules and the configuration table are fed hand-made values and
 * compared row by row. The handler tests push reply messages through the message manager, then
 * read the handler's queries or listen to its events. Messages are handled first and most events
 * are delivered later by the event dispatcher, so tests with listeners run both steps in that
 * order. The handler and the managers are singletons, so the fixture starts and stops them around
 * each of its tests.
 */
#include "game/common/model/HandlerCommon.h"
#include "game/tower/model/HandlerSkyGate.h"
#include "game/tower/model/SkygateConfig.h"
#include "game/tower/view/MsgBoxSkyGateExchange.h"
#include "game/tower/view/SkyGateSteps.h"
#include "net/IMsgMgr.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Probe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qf {
namespace {

// Builds the reply that the rules and the handler read. The passed gates go in separately from the
// current and best gate, so a test can set a mask that does not agree with them.
MsgZetaTauriInfoRes climbOf(int cur, int best, std::initializer_list<int> passed = {}) {
    MsgZetaTauriInfoRes info;
    info.curGateId = cur;
    info.bestGateId = best;
    // Gates count from 1 and bits from 0, hence the minus one: gate 32 is bit 31 of word 0, and
    // gate 33 is bit 0 of word 1. A gate below 1 must not be given here.
    for (int gate : passed)
        info.passedGates[(gate - 1) / 32] |= 1U << ((gate - 1) % 32);
    return info;
}

TEST(SkyGateRules, AGateIsPassedByItsBitAndNoGateOutsideTheMaskIs) {
    // The four gates sit on the edges of the mask's words: first and last bit of word 0, first bit
    // of word 1, and bit 31 of word 7 for gate 256.
    const MsgZetaTauriInfoRes info = climbOf(0, 0, {1, 32, 33, 256});
    const struct {
        // Gates 0, -4 and 257 have no bit in the mask, so they must answer false without an index
        // being formed from them. Gates 2 and 255 lie next to passed ones and would show a bit
        // position that is off by one.
        int gate;
        bool passed;
    } cases[] = {{0, false},   {1, true},   {2, false},   {32, true}, {33, true},
                 {255, false}, {256, true}, {257, false}, {-4, false}};
    for (const auto& c : cases)
        EXPECT_EQ(SkyGateRules::hasPassedGate(info, c.gate), c.passed) << c.gate;
}

TEST(SkyGateRules, OnlyTheGateAfterTheLastPassedMayBeFoughtWithinTheTable) {
    // With gate 3 the last one passed, only gate 4 may be fought. The best gate, 9, opens nothing
    // further, and a passed gate can't be fought again.
    EXPECT_TRUE(SkyGateRules::mayFight(climbOf(3, 9), 10, 4));
    EXPECT_FALSE(SkyGateRules::mayFight(climbOf(3, 9), 10, 3));
    EXPECT_FALSE(SkyGateRules::mayFight(climbOf(3, 9), 10, 5));
    // The table size is inclusive: after gate 9 the tenth of ten gates may still be fought, but
    // after gate 10 there is no eleventh.
    EXPECT_TRUE(SkyGateRules::mayFight(climbOf(9, 9), 10, 10));
    EXPECT_FALSE(SkyGateRules::mayFight(climbOf(10, 10), 10, 11));
    // A sweep aims at the next gate while it lies below the best.
    EXPECT_EQ(SkyGateRules::getNextChallengeGate(climbOf(0, 12)), 1);
    // The comparison with the best gate is strict, and 0 means that there is nothing to sweep.
    // Here the next gate is 1 and the best is 1; in the line after it, both are 12.
    EXPECT_EQ(SkyGateRules::getNextChallengeGate(climbOf(0, 1)), 0);
    EXPECT_EQ(SkyGateRules::getNextChallengeGate(climbOf(11, 12)), 0);
    // Chests stand at the multiples of five, and gate 0 counts as one of these.
    for (int gate : {0, 5, 10})
        EXPECT_TRUE(SkyGateRules::hasChest(gate)) << gate;
    for (int gate : {1, 2, 3, 4, 6})
        EXPECT_FALSE(SkyGateRules::hasChest(gate)) << gate;
}

TEST(SkyGateRules, ASweepComesBeforeTheFirstFightByTheFunctionOrByLevel) {
    // The level of 10 is below the sweep level of 25 on purpose: while the function is open and
    // the VIP has not expired, the level plays no part.
    const SkyGateRules::SweepFacts open{
        .curGateId = 0, .bestGateId = 12, .minSweepGate = 5, .isSweepOpen = true, .level = 10, .sweepLevel = 25};
    // Rows after the first name just the facts that matter to them, and the rest keep their
    // defaults. In "no best gate" the minimum is 0 too, so the refusal can't come from the minimum
    // and must come from the missing best gate. The level must reach the sweep level, with 25
    // against 25 enough, once the function is locked or the VIP has expired.
    const struct {
        const char* what;
        SkyGateRules::SweepFacts facts;
        bool allowed;
    } cases[] = {
        {"open", open, true},
        {"a gate passed today", {.curGateId = 1, .bestGateId = 12, .minSweepGate = 5, .isSweepOpen = true}, false},
        {"best below the minimum", {.bestGateId = 4, .minSweepGate = 5, .isSweepOpen = true}, false},
        {"no best gate", {.bestGateId = 0, .minSweepGate = 0, .isSweepOpen = true}, false},
        {"VIP expired, level too low",
         {.bestGateId = 12,
          .minSweepGate = 5,
          .isSweepOpen = true,
          .isVipExpired = true,
          .level = 10,
          .sweepLevel = 25},
         false},
        {"VIP expired, level enough",
         {.bestGateId = 12,
          .minSweepGate = 5,
          .isSweepOpen = true,
          .isVipExpired = true,
          .level = 25,
          .sweepLevel = 25},
         true},
        {"locked, by level", {.bestGateId = 12, .minSweepGate = 5, .level = 30, .sweepLevel = 25}, true},
        {"locked, too low", {.bestGateId = 12, .minSweepGate = 5, .level = 24, .sweepLevel = 25}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkyGateRules::maySweep(c.facts), c.allowed) << c.what;
}

TEST(SkygateConfig, ARankFallsInTheFirstBandThatReachesItAndBeyondTheLastInTheLast) {
    SkygateConfig table;
    // Each row's Rank is the last rank of its band, so the three rows cover rank 1, ranks 2 to 3
    // and ranks 4 to 10.
    for (int rank : {1, 3, 10})
        table.addRankReward(0, {.Rank = rank, .cash = rank * 100});
    // Rank 2 passes over the row for 1 and stops at the row for 3, which pays 300. Rank 11 is
    // beyond every row and still gets the last one's 1000.
    const struct {
        int rank;
        int cash;
    } cases[] = {{1, 100}, {2, 300}, {3, 300}, {4, 1000}, {10, 1000}, {11, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(table.getSkyGateRankByTypeAndRank(0, c.rank)->cash, c.cash) << c.rank;
    // A type without rows gives null, unlike a rank beyond the last band, so callers have to check
    // the pointer. An unknown buff instead gives an object whose id is 0.
    EXPECT_EQ(table.getSkyGateRankByTypeAndRank(1, 1), nullptr);
    EXPECT_EQ(table.getBuffById(7).m_iID, 0);
}

TEST(SkygateConfig, TheSweepTableGivesItsFirstGateAndTheLastPairThatReachesAGate) {
    SkygateConfig table;
    // An empty table has no first pair to take the gate from, so the default stands in for it.
    EXPECT_EQ(table.getMinSkyClearId(), SkygateConfig::kDefaultMinSweepGate);
    table.addSweepPair({.PassGate = 5, .EnableClear = 10});
    table.addSweepPair({.PassGate = 10, .EnableClear = 20});
    EXPECT_EQ(table.getMinSkyClearId(), 5);
    int pass = -1;
    int enable = -1;
    // Gate 8 lies within the reach of the second pair, and the answer is that pair whole: 10 and
    // 20.
    table.getSkyGateClear(8, pass, enable);
    EXPECT_EQ(std::pair(pass, enable), std::pair(10, 20));
    // Both are set back first, or the 10 and 20 found for gate 8 could pass for an answer. No pair
    // reaches gate 21, which shows as -1 in both.
    pass = enable = -1;
    table.getSkyGateClear(21, pass, enable);
    EXPECT_EQ(std::pair(pass, enable), std::pair(-1, -1));
}

// A gate's lists of extra drops keep every piece in its place, an empty one as 0, and add to what they hold.
TEST(SkygateConfig, AListOfNumbersKeepsEachPieceInItsPlace) {
    // The two overloads differ in what they do with earlier contents. The vector keeps its 7 and
    // grows; the array is written from its first element, drops pieces beyond its length, and
    // keeps -1 where the text has too few. A number ends at the first character that is no digit,
    // so "4x" reads as 4, and the space before 9 is skipped. A comma at the end opens one more,
    // empty piece.
    const struct {
        const char* text;
        std::vector<int> list;
        std::array<int, 2> array;
    } cases[] = {
        {"1,2,3", {7, 1, 2, 3}, {1, 2}}, {"1,,3", {7, 1, 0, 3}, {1, 0}}, {"5", {7, 5}, {5, -1}},
        {"4x, 9", {7, 4, 9}, {4, 9}},    {"8,", {7, 8, 0}, {8, 0}},
    };
    for (const auto& c : cases) {
        std::vector<int> list{7};
        SkygateConfig::splitString(c.text, list);
        EXPECT_EQ(list, c.list) << c.text;
        std::array<int, 2> array{-1, -1};
        SkygateConfig::splitString(c.text, array);
        EXPECT_EQ(array, c.array) << c.text;
    }
}

TEST(SkyGateShop, GoodsAreNumberedAcrossTheTwoGroupsAndDiscountedByTheirPlaceInTheGroup) {
    using Place = MsgBoxSkyGateExchange::ItemPlace;
    // Turns the place into a pair so that both numbers are compared at once and printed on a
    // failure.
    const auto place = [](int goods) {
        const Place found = MsgBoxSkyGateExchange::getRealItemIndex(goods);
        return std::pair(found.groupSize, found.place);
    };
    // The groups hold 3 and 7 goods, so numbers 0 to 2 belong to the first and 3 to 9 to the
    // second. Number 9 is 6 within its group, since 9 - 3 = 6.
    EXPECT_EQ(place(0), std::pair(3, 0));
    EXPECT_EQ(place(2), std::pair(3, 2));
    EXPECT_EQ(place(3), std::pair(7, 0));
    EXPECT_EQ(place(9), std::pair(7, 6));
    // A number outside both groups gives place -1, together with the 10 goods of both groups as
    // the size. The place alone tells that nothing was found.
    EXPECT_EQ(place(10), std::pair(10, -1));
    EXPECT_EQ(place(-1), std::pair(10, -1));

    // The fourth goods is the first of the second group, so it takes the first rate, as the first goods does.
    MsgZetaPieceShopStatRes shop;
    for (int rate : {80, 100, 50})
        shop.discounts.push_back(rate);
    const auto rate = [&shop](int goods) {
        return MsgBoxSkyGateExchange::rateOf(shop, MsgBoxSkyGateExchange::getRealItemIndex(goods).place);
    };
    // Goods 6 has place 3, and the shop sent rates for places 0 to 2 only, so its rate is 0. Goods
    // 10 has place -1 and gets 0 as well, so rateOf has to check both ends before it reads the
    // list.
    const std::pair<int, int> rates[] = {{0, 80}, {1, 100}, {2, 50}, {3, 80}, {4, 100}, {6, 0}, {10, 0}};
    for (const auto& [goods, expected] : rates)
        EXPECT_EQ(rate(goods), expected) << goods;
}

// Brings the handler up after the message manager and takes it down before it, so the handler has
// a manager to work with for its whole life. Stopping both after each test keeps one test's climb
// out of the next.
class HandlerSkyGateTest : public testing::Test {
protected:
    HandlerSkyGateTest() {
        IMsgMgr::getInstance()->initialize();
        skyGate.initialize();
    }
    ~HandlerSkyGateTest() override {
        skyGate.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    HandlerSkyGate& skyGate = *HandlerSkyGate::getInstance();
};

TEST_F(HandlerSkyGateTest, AFightRequestStartsAfreshTheRepliesThatBelongToIt) {
    deliverMessage(climbOf(2, 5));
    deliverMessage(MsgZetaTauriAwardsInfo());
    EXPECT_TRUE(skyGate.hasInfoSinceFight());
    EXPECT_TRUE(skyGate.hasAwardsSinceFight());
    {
        // The send fails here, and the block limits the expected error to this one request. Both
        // marks fall all the same, so they depend on the asking and not on the sending.
        const ExpectedError unsent("send message MsgZetaTauriFightReq failed");
        skyGate.requestZetaTauriFight(3);
    }
    EXPECT_FALSE(skyGate.hasInfoSinceFight());
    EXPECT_FALSE(skyGate.hasAwardsSinceFight());
    // Each reply raises its own mark only: the climb has come, while the awards are still awaited.
    deliverMessage(climbOf(3, 5));
    EXPECT_TRUE(skyGate.hasInfoSinceFight());
    EXPECT_FALSE(skyGate.hasAwardsSinceFight());
}

TEST_F(HandlerSkyGateTest, ARestartKeepsTheClimbForTheSamePlayerAndShowsAnotherAccountNone) {
    int64_t present = 7;
    // The hook reads the local by reference, so a later assignment to it is enough to change the
    // player, with no message or call to the handler.
    HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
    MsgZetaTauriInfoRes info = climbOf(7, 9, {1, 2, 3, 4, 5, 6, 7});
    info.counters = {2, 1, 0, 0};
    deliverMessage(info);
    MsgZetaTauriAwardsInfo awards;
    awards.cash = 30;
    deliverMessage(awards);
    MsgZetaPieceShopStatRes shop;
    // This one score shows up in two places, getScore and getPieceShop. A reset clears the first
    // and keeps the second.
    shop.score = 400;
    deliverMessage(shop);
    MsgZetaTauriRankInfoRes ranking;
    ranking.ownRank = 4;
    ranking.rankType = 2;
    ranking.rows.resize(3);
    deliverMessage(ranking);
    ASSERT_EQ(skyGate.getReliveCount(), 3);
    ASSERT_EQ(skyGate.getScore(), 400);

    // The rankings, the score and the since-fight marks go; the queries answer from the last climb until the next.
    skyGate.reset();
    EXPECT_EQ(skyGate.getCurPassedGateId(), 7);
    EXPECT_TRUE(skyGate.hasPassedGate(7));
    EXPECT_EQ(skyGate.getReliveCount(), 3);
    EXPECT_EQ(skyGate.getAwardsInfo().cash, 30);
    EXPECT_EQ(skyGate.getPieceShop().score, 400);
    EXPECT_FALSE(skyGate.hasInfoSinceFight());
    EXPECT_FALSE(skyGate.hasAwardsSinceFight());
    EXPECT_EQ(skyGate.getScore(), 0);
    EXPECT_TRUE(skyGate.getRankList().empty());
    EXPECT_EQ(skyGate.getMyRank(), 0);
    // No ranking type is -1, while no rank of one's own is 0.
    EXPECT_EQ(skyGate.getRankType(), -1);

    // Another account comes in: nothing of the last one's climb shows, and its first answer starts them afresh.
    present = 8;
    // Only the player id has changed, so the queries themselves must compare it with the owner of
    // the stored climb before they answer.
    EXPECT_EQ(skyGate.getCurPassedGateId(), 0);
    EXPECT_FALSE(skyGate.hasPassedGate(1));
    EXPECT_EQ(skyGate.getReliveCount(), 0);
    EXPECT_EQ(skyGate.getAwardsInfo().cash, 0);
    EXPECT_EQ(skyGate.getPieceShop().score, 0);
    deliverMessage(climbOf(2, 3, {1, 2}));
    EXPECT_EQ(skyGate.getCurPassedGateId(), 2);
    EXPECT_EQ(skyGate.getAwardsInfo().cash, 0);
    // The store holds one player's climb at a time. The answer for player 8 replaced that of
    // player 7, so going back to 7 finds nothing.
    present = 7;
    EXPECT_EQ(skyGate.getAwardsInfo().cash, 0) << "the first account's awards went with the second's climb";
    EXPECT_EQ(skyGate.getCurPassedGateId(), 0);
    // The handler is a singleton and outlives the local that the hook refers to, so the hook is
    // taken out here.
    HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
}

// Two answers of a kind that come in one frame reach the listeners each in its own event.
TEST_F(HandlerSkyGateTest, EachEventCarriesTheAnswerThatRaisedIt) {
    Probe probe;
    std::vector<std::string> heard;
    // Registers a listener that notes one number of its event, picked by the given reader. The
    // cast brings enums, sizes and integers to one form, so a single list can hold them in the
    // order heard.
    const auto hear = [&](const HandlerSkyGateEvent::Name& name, auto read) {
        skyGate.registerEvent(name, &probe, [&heard, read](const HandlerSkyGateEvent& event) {
            heard.push_back(std::to_string(static_cast<int>(read(event))));
        });
    };
    hear(HandlerSkyGateEvent::SKYGATE_ZETATAURIINFORES, [](const auto& event) { return event.m_info.curGateId; });
    hear(HandlerSkyGateEvent::SKYGATE_ZETATAURIFIGHTRES, [](const auto& event) { return event.m_fightRes.result; });
    hear(HandlerSkyGateEvent::SKYGATE_ZETATAURISWEETRES, [](const auto& event) { return event.m_sweepRes.result; });
    hear(HandlerSkyGateEvent::SKYGATE_ZETATAURIAWARDSINFO, [](const auto& event) { return event.m_awardsInfo.gold; });
    hear(HandlerSkyGateEvent::SKYGATE_ZETATAURIFIGHTLOGINFOS,
         [](const auto& event) { return event.m_fightLogInfos.logs.size(); });
    hear(HandlerSkyGateEvent::SKYGATE_PIECESHOPINFO, [](const auto& event) { return event.m_pieceShop.score; });

    IMsgMgr& messages = *IMsgMgr::getInstance();
    // Every number depends on the round, so a mixed-up answer shows: round 1 sends 1, 2, 3, 100, 1
    // and 10, and round 2 sends 2, 3, 4, 200, 2 and 20.
    for (int round : {1, 2}) {
        messages.addDispatchMessage(std::make_unique<MsgZetaTauriInfoRes>(climbOf(round, 9)));
        auto fight = std::make_unique<MsgZetaTauriFightRes>();
        fight->result = PlainResult{round + 1};
        messages.addDispatchMessage(std::move(fight));
        auto sweep = std::make_unique<MsgZetaTauriSweetRes>();
        sweep->result = MsgZetaTauriSweetRes::Result{round + 2};
        messages.addDispatchMessage(std::move(sweep));
        auto awards = std::make_unique<MsgZetaTauriAwardsInfo>();
        awards->gold = round * 100;
        messages.addDispatchMessage(std::move(awards));
        auto logs = std::make_unique<MsgZetaTauriFightlogInfos>();
        logs->logs.resize(round);
        messages.addDispatchMessage(std::move(logs));
        auto shop = std::make_unique<MsgZetaPieceShopStatRes>();
        shop->score = round * 10;
        messages.addDispatchMessage(std::move(shop));
    }
    // Both rounds are handled before the waiting events go out. An event that read the handler's
    // current state, and not its own copy, would report round 2 twice.
    messages.dispatchMessageQueue();
    EventDispatcherMgr::getInstance()->dispatchEvents();
    skyGate.unregisterEvent(&probe);
    // The fights' results are heard at once; the rest in the next update, in the order that they came.
    EXPECT_THAT(heard, testing::ElementsAre("2", "3", "1", "3", "100", "1", "10", "2", "4", "200", "2", "20"));
}

// A wait takes the first answer after its start, even when a second of the kind comes in the same frame.
TEST_F(HandlerSkyGateTest, AWaitKeepsTheFirstAnswerOfTwoThatComeInOneFrame) {
    // The waits write into these slots through pointers, so the slots are declared first and
    // outlive them.
    SkyGateInfoSlot info;
    SkyGateAwardsSlot awards;
    WaitSkyGateInfoMsgATL infoWait(&info);
    WaitSkyGateRewardMsgATL awardsWait(&awards);
    // The waits begin before any message is queued, so that round 1 counts as the first answer
    // after the start.
    infoWait.begin();
    awardsWait.begin();
    IMsgMgr& messages = *IMsgMgr::getInstance();
    for (int round : {1, 2}) {
        messages.addDispatchMessage(std::make_unique<MsgZetaTauriInfoRes>(climbOf(round, 9)));
        auto gold = std::make_unique<MsgZetaTauriAwardsInfo>();
        gold->gold = round * 100;
        messages.addDispatchMessage(std::move(gold));
    }
    messages.dispatchMessageQueue();
    EventDispatcherMgr::getInstance()->dispatchEvents();
    // Without an answer the slots would hold only their defaults, so the test stops here before it
    // compares their contents.
    ASSERT_TRUE(info.received);
    ASSERT_TRUE(awards.received);
    EXPECT_EQ(info.info.curGateId, 1);
    EXPECT_EQ(awards.awards.gold, 100);
}

} // namespace
} // namespace qf
