/*
 * Feeds server messages to the PvP handler and checks what comes out: its state, the events it
 * raises, the prompts it shows and the ids of the messages it sends. The handler, the message
 * manager and the configuration are singletons shared by all tests, so the fixture sets them up
 * before each test and terminates them after it. The server clock is set to kNow, and season times
 * are placed relative to it. A second fixture adds the combat handler with a playback that never
 * ends by itself, for tests in which an answer may start a battle.
 */
#include "game/pvp/model/HandlerPvp.h"

#include "base/StringUtil.h"
#include "base/TimeUtil.h"
#include "base/events/EventDispatcherMgr.h"
#include "game/combat/model/BattlePlayback.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/pvp/model/PvpConfig.h"
#include "net/HandlerHeartbeat.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/Probe.h"
#include "tests/support/RecordingPrompts.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

using PvpEvent = HandlerPvpEvent;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

ChallengeUserRankInfo entry(int64_t playerId, int32_t rank) {
    ChallengeUserRankInfo info;
    info.playerId = playerId;
    info.rank = rank;
    return info;
}

// The threshold doubles as the gold amount, and awardId stays 0, so an identifier other than 0
// seen later was given by the handler when it took in the table.
ScoreAward award(int32_t threshold) {
    return {.awardId = 0, .score = threshold, .rewards = {{ERewardItemType::Gold, 0, threshold}}};
}

/// The handler as the message queue feeds it, at a fixed server time.
class HandlerPvpTest : public GuiTest {
protected:
    // The message manager is initialized before the handler, and the destructor ends them in the
    // opposite order.
    HandlerPvpTest() {
        IMsgMgr::getInstance()->initialize();
        pvp.initialize();
        // Pairs kNow with the local clock of this moment. Real time still runs during a test, so
        // values reckoned from the server time may differ from kNow by a second or so.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        Prompts::connect(&prompts);
        // Notes the id before the message goes out, so a request is counted although no connection
        // exists. The address of probe is the key under which the destructor unregisters this
        // callback.
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) { sent.push_back(event.msgId); });
        // Counts and orders checked through events cover these six names only. An event of another
        // name, such as PVP_FIGHT_INFO, needs a subscription of its own.
        for (const auto& name :
             {PvpEvent::PVP_RANKING_LIST_UPDATE, PvpEvent::CHARGE_SIMULATE_RESULT, PvpEvent::PVP_LOG_LIST_UPDATE,
              PvpEvent::PLAYER_INFO_UPDATE, PvpEvent::PVP_SUMMARY_INFO, PvpEvent::PVP_AWARD_INFO})
            listening.listen(pvp, name, [this](const HandlerPvpEvent& event) { events.push_back(event); });
    }

    // The callbacks hold this and the prompts hook points at a member, so both are disconnected
    // here, while the members still exist.
    ~HandlerPvpTest() override {
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        Prompts::connect(nullptr);
        pvp.terminate();
        PvpConfig::getInstance()->terminate();
        IMsgMgr::getInstance()->terminate();
    }

    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& event : events)
            names.emplace_back(event.getName());
        return names;
    }

    /// A season that fights until kNow + fightLeft and pays until an hour after that.
    void placeSeason(int64_t fightLeft) {
        // With fightLeft 100 the fights end at kNow + 100 and the season at kNow + 3700. With -10
        // the fights ended ten seconds ago and the season has 3590 seconds left, which is the
        // reward phase.
        PvpArenaState& arena = pvp.arenaForTest();
        arena.seasonBegin = kNow - 1000;
        arena.fightEnd = kNow + fightLeft;
        arena.seasonEnd = arena.fightEnd + 3600;
    }

    // The rank reward covers ranks 1 to 10 and the tiers are sent in ascending order. Tests rely
    // on these numbers: rank 4 earns the reward and rank 40 does not, and an RP score of 250
    // reaches two of the three battle tiers.
    void deliverAwards() {
        MsgPVPAwardCfgRes config;
        config.rankAwards = {{1, 10, {}}};
        config.segmentAwards = {award(1), award(2)};
        config.fightAwards = {award(100), award(200), award(300)};
        deliverMessage(config);
    }

    HandlerPvp& pvp = *HandlerPvp::getInstance();
    RecordingPrompts prompts;
    IEventDispatcher listener;
    // Holds a reference to listener, so it must stay declared after it: members are built in this
    // order and destroyed in reverse.
    Subscriptions listening{listener};
    std::vector<HandlerPvpEvent> events;
    Probe probe;
    std::vector<MsgId> sent;
    // Requests made without a connection log an error with this text. It is tolerated for as long
    // as this member lives, so such requests do not fail a test.
    const ToleratedError unconnected{"send message"};
};

TEST_F(HandlerPvpTest, LadderListsEndAtTheirLastRankAndEmptyAsTheyAreAskedFor) {
    MsgTounamentRankingEx list;
    list.rankType = HandlerPvp::RANK_TYPE_SELF;
    list.entries = {entry(1, 40), entry(2, 41), entry(3, 42)};
    deliverMessage(list);
    EXPECT_EQ(pvp.getRank(HandlerPvp::RANK_TYPE_SELF), 42);
    // An empty list brings no last entry to read a rank from, so the 42 of the earlier list stays.
    list.entries.clear();
    deliverMessage(list);
    EXPECT_EQ(pvp.getRank(HandlerPvp::RANK_TYPE_SELF), 42);

    list.rankType = HandlerPvp::RANK_TYPE_TOP;
    list.entries = {entry(9, 1), entry(8, 2)};
    deliverMessage(list);
    EXPECT_EQ(pvp.getRankListByType(HandlerPvp::RANK_TYPE_TOP).size(), 2U);
    // Only the player's own list sets a rank by its last entry. The top list holds two entries
    // here and still reports 0.
    EXPECT_EQ(pvp.getRank(HandlerPvp::RANK_TYPE_TOP), 0);
    EXPECT_TRUE(pvp.getRankListByType(HandlerPvp::RANK_TYPE_OTHER).empty());

    // Asking for a list drops the one held at once, before any answer, so old entries are not
    // shown while the request is under way.
    pvp.requestRankList(HandlerPvp::RANK_TYPE_TOP);
    EXPECT_TRUE(pvp.getRankListByType(HandlerPvp::RANK_TYPE_TOP).empty());
    EXPECT_THAT(sent, ElementsAre(MsgRequestTounamentRanking::ID));
    // One event for each of the three delivered lists, the empty one included. The last names the
    // top list, so a screen can tell which list changed.
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[2].rankType, HandlerPvp::RANK_TYPE_TOP);
}

TEST_F(HandlerPvpTest, LogsReplaceTheirOwnKindAndAnUnknownKindChangesNothing) {
    MsgTounamentVidieos logs;
    logs.type = static_cast<int32_t>(HandlerPvp::VIDEO_TYPE::Rob);
    logs.logs.resize(2);
    logs.logs[1].revenged = 1;
    logs.revengeCost = 50;
    logs.revengesUsed = 1;
    logs.freeRevenges = 3;
    deliverMessage(logs);
    ASSERT_EQ(pvp.robLogs.size(), 2U);
    EXPECT_EQ(pvp.robLogs[1].revenged, 1);
    EXPECT_TRUE(pvp.ladderLogs.empty());
    EXPECT_EQ(pvp.revengeCost, 50);

    // Type 1 matches neither kind of log. The whole message is then ignored: the cost stays 50
    // instead of becoming 99, and no second event is raised.
    logs.type = 1;
    logs.revengeCost = 99;
    deliverMessage(logs);
    EXPECT_EQ(pvp.revengeCost, 50);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].value, 2);
}

TEST_F(HandlerPvpTest, TheProtectionsPriceComesInSecondsAndTheRobProtectionFromNow) {
    MsgPlunderProTimesCash price;
    price.price = 20;
    price.minutes = 15;
    deliverMessage(price);
    ASSERT_EQ(events.size(), 1U);
    // 15 minutes times 60 gives 900 seconds.
    EXPECT_EQ(events[0].value, 900);
    EXPECT_EQ(events[0].price, 20);
    EXPECT_EQ(events[0].chargeType, static_cast<int32_t>(HandlerPvp::CHARGE_TYPE::RobTime));
    // Times 60, either extreme would overflow 32 bits. The result is held at the limit on its own
    // side, so a negative length stays negative.
    for (const auto& [minutes, seconds] : {std::pair{INT32_MAX, INT32_MAX}, std::pair{INT32_MIN, INT32_MIN}}) {
        price.minutes = minutes;
        deliverMessage(price);
        EXPECT_EQ(events.back().value, seconds) << "Too long a length holds at the longest, not wrapped around";
    }

    MsgPlunderProtectTime protection;
    protection.secondsLeft = 600;
    deliverMessage(protection);
    // The message gives a remaining time, while the handler keeps the moment at which it ends. The
    // margin of 2 seconds allows for the clock moving on since the fixture set it.
    EXPECT_NEAR(static_cast<double>(pvp.robProtectEnd), static_cast<double>(kNow + 600), 2);
}

// The error ends in a prompt with the catalog's text and raises none of the recorded events, so
// nothing listening to them is told of a change.
TEST_F(HandlerPvpTest, AFailedPlayerDetailIsOnlyTold) {
    const TestCatalog catalog{{"ROLE_INFO_ERROR", "No such player"}};
    MsgGetPlayerDetailError error;
    error.playerId = 77;
    deliverMessage(error);
    EXPECT_THAT(prompts.texts(), ElementsAre("No such player"));
    EXPECT_THAT(eventNames(), IsEmpty());
}

TEST_F(HandlerPvpTest, BattleRewardsAreNumberedInTheirOrderAndClaimedByTheirIndexOnly) {
    const TestCatalog catalog{{"PVP_RES_FAILE_C_GET", "Taken already"}};
    placeSeason(100);
    pvp.arenaForTest().rpScore = 250;
    deliverAwards();
    const auto& battles = pvp.arena().battleAwards;
    ASSERT_EQ(battles.size(), 3U);
    // The tiers are numbered 8, 9 and 10 in the order received and then held highest first. The
    // 300 tier, sent last, has number 10 and stands at the front, while the 100 tier has number 8
    // and stands at the end. Segment rewards are turned round in the same way, so the one for
    // score 2 comes first.
    EXPECT_EQ(battles[0].awardId, 10);
    EXPECT_EQ(battles[2].awardId, 8);
    EXPECT_EQ(pvp.arena().segmentAwards[0].score, 2);
    // A score of 250 reaches the tiers at 100 and 200 but not the one at 300.
    EXPECT_EQ(pvp.getPvPBattleRewardCount(), 2);

    MsgPVPGetAwardRes claimed;
    claimed.awardType = HandlerPvp::E_PVP_AWARD_TYPE::AWARD_BATTLE;
    // The index follows the order in which the server sent the tiers, not the order in which they
    // are held. Index 1 is the 200 tier, with bit 8 + 1 = 9.
    claimed.index = 1;
    deliverMessage(claimed);
    EXPECT_EQ(pvp.arena().claimedRewards, 1 << 9);
    // An answer that the reward was taken already sets the bit as a success does, and shows a
    // prompt as well. Bits 8 and 9 are then both set, which leaves neither of the two reached
    // tiers to claim.
    claimed.result = E_PVP_RES::AlreadyClaimed;
    claimed.index = 0;
    deliverMessage(claimed);
    EXPECT_EQ(pvp.arena().claimedRewards, (1 << 9) | (1 << 8));
    EXPECT_EQ(pvp.getPvPBattleRewardCount(), 0);
    EXPECT_THAT(prompts.texts(), ElementsAre("Taken already"));

    // The tables are known now: asking again only tells so.
    sent.clear();
    events.clear();
    EXPECT_TRUE(pvp.requestPvPRewardCfg());
    // The request is called directly and not through a delivered message, so the test runs the
    // dispatcher itself before it reads the events.
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_TRUE(sent.empty());
    EXPECT_THAT(eventNames(), ElementsAre("PVP_AWARD_INFO"));
}

// The server's answer names the bit: a battle tier's is 8 on from its index, any other kind's is the kind itself,
// whether or not the client holds such a reward. A bit beyond the mask is none.
TEST_F(HandlerPvpTest, AClaimAnswerSetsTheBitItNamesWhateverItsKind) {
    placeSeason(100);
    struct Case {
        int32_t kind;
        int32_t index;
        int32_t bits;
    };
    // Battle index 24 gives bit 8 + 24 = 32 and index -9 gives bit -1. Both lie outside the 32-bit
    // mask, as do kinds 32 and -1, which are taken as bits directly. Kind 31 still reaches the
    // highest bit.
    constexpr Case kCases[] = {
        {HandlerPvp::E_PVP_AWARD_TYPE::AWARD_RANK, 0, 1 << 0},
        {HandlerPvp::E_PVP_AWARD_TYPE::AWARD_SEGMENT, 0, 1 << 1},
        {HandlerPvp::E_PVP_AWARD_TYPE::AWARD_BATTLE, 2, 1 << 10}, // No tables yet: the bit is set all the same.
        {5, 0, 1 << 5},
        {31, 0, 1 << 31},
        {HandlerPvp::E_PVP_AWARD_TYPE::AWARD_BATTLE, 24, 0},
        {HandlerPvp::E_PVP_AWARD_TYPE::AWARD_BATTLE, -9, 0},
        {32, 0, 0},
        {-1, 0, 0},
    };
    for (const Case& c : kCases) {
        // Cleared for each row, so that a bit set by an earlier row cannot pass for the result of
        // this one.
        pvp.arenaForTest().claimedRewards = 0;
        MsgPVPGetAwardRes claimed;
        claimed.awardType = c.kind;
        claimed.index = c.index;
        deliverMessage(claimed);
        EXPECT_EQ(pvp.arena().claimedRewards, c.bits) << "kind " << c.kind << ", index " << c.index;
    }
    EXPECT_EQ(eventNames().size(), std::size(kCases)) << "every answer refreshes the screens";
}

// Kind 2 asks for the battle reward of identifier 2 and for bit 2, as kinds 0 and 1 ask for their own bits; an
// unnamed kind asks for its bit alone.
TEST_F(HandlerPvpTest, WhetherAKindCanBeClaimedReadsItsOwnBit) {
    placeSeason(-10);
    PvpArenaState& arena = pvp.arenaForTest();
    arena.rpScore = 1000;
    deliverAwards();
    ASSERT_EQ(pvp.getPvPBattleRewardCount(), 3);
    // The battle rewards are numbered 8 to 10, so the lookup of number 2 finds none, although all
    // three tiers are reached and unclaimed.
    EXPECT_FALSE(pvp.canClaimPvPReward(HandlerPvp::E_PVP_AWARD_TYPE::AWARD_BATTLE)) << "no battle reward is number 2";
    EXPECT_TRUE(pvp.canClaimPvPReward(5));
    arena.claimedRewards = 1 << 5;
    EXPECT_FALSE(pvp.canClaimPvPReward(5));
    EXPECT_TRUE(pvp.canClaimPvPReward(6));
}

TEST_F(HandlerPvpTest, OnlyRewardsThatExistAreCountedInTheRewardPhase) {
    // Only the grades matter here: grade 1 begins at a score of 0 and grade 2 at 100. An RP score
    // of 150 therefore falls in grade 2 and earns the segment reward whose score is 2.
    const MemoryFiles files{{"configs/TounamentReward.xml", "<r/>"},
                            {"configs/PeakArena.xml", "<p/>"},
                            {"configs/PVP.xml", "<v><Grade><eLv>1</eLv><Score>0</Score></Grade>"
                                                "<Grade><eLv>2</eLv><Score>100</Score></Grade></v>"}};
    ASSERT_TRUE(PvpConfig::getInstance()->initialize());
    deliverAwards();
    PvpArenaState& arena = pvp.arenaForTest();
    placeSeason(100);
    arena.bpRank = 4;
    arena.bpScore = 10;
    arena.rpScore = 150;
    EXPECT_EQ(pvp.getPvPRewardCount(), 0) << "still fighting";

    // The rank reward, the segment reward, and bit 2 while it is clear.
    placeSeason(-10);
    EXPECT_EQ(pvp.getPvPRewardCount(), 3);
    ASSERT_NE(pvp.getPvPRPSegmentAward(), nullptr);
    EXPECT_EQ(pvp.getPvPRPSegmentAward()->score, 2);
    // Marks the rank reward as claimed, which takes one from the count of three.
    arena.claimedRewards = 1 << PvpArenaState::kRankRewardBit;
    EXPECT_EQ(pvp.getPvPRewardCount(), 2);
    arena.bpRank = 40; // Below every rank reward.
    arena.claimedRewards = 0;
    EXPECT_EQ(pvp.getPvPRewardCount(), 2);
    arena.bpScore = 0; // No fight this season: no segment reward, whatever the RP.
    EXPECT_EQ(pvp.getPvPRPSegmentAward(), nullptr);
    // What remains is bit 2, which counts while it is clear, whatever the rank and the scores are.
    // Setting it below brings the count to 0.
    EXPECT_EQ(pvp.getPvPRewardCount(), 1);
    arena.claimedRewards = 1 << 2;
    EXPECT_EQ(pvp.getPvPRewardCount(), 0);
}

TEST_F(HandlerPvpTest, TheSeasonIsOpenFromItsFirstToItsLastSecond) {
    PvpArenaState arena;
    arena.seasonBegin = 1000;
    arena.seasonEnd = 2000;
    EXPECT_TRUE(arena.isInSeason(1000));
    EXPECT_TRUE(arena.isInSeason(2000));
    EXPECT_FALSE(arena.isInSeason(999));
    EXPECT_FALSE(arena.isInSeason(2001));

    placeSeason(100);
    EXPECT_TRUE(pvp.isEnablePvP());
    // The time runs to the end of the season and not to the end of the fights: 100 seconds of
    // fighting plus the 3600 that follow.
    EXPECT_EQ(pvp.getPvPTime(), 3700);
    // The switch overrules the dates: the season is still running, yet the arena counts as closed
    // and has no time left.
    pvp.pvpEnabled = false;
    EXPECT_FALSE(pvp.isEnablePvP());
    EXPECT_EQ(pvp.getPvPTime(), 0);
}

TEST(PvpArenaState, CrazyTimeCountsToTheEndOfItsWindow) {
    // Times of day are written as hours, minutes and seconds in one number, so 93000 is 9:30:00.
    // They must be turned into seconds before subtracting: from 12:29:30 to 12:30:00 is 30
    // seconds, while 123000 - 122930 would give 70.
    const std::vector<KEY_VAL> windows{{90000, 93000}, {120000, 123000}};
    EXPECT_EQ(PvpArenaState::crazyLeftTime(windows, 122930), 30);
    EXPECT_EQ(PvpArenaState::crazyLeftTime(windows, 120000), 1800);
    // The last second still belongs to the window, although nothing is left of it. A remaining
    // time of 0 therefore does not mean that the moment lies outside every window.
    EXPECT_EQ(PvpArenaState::crazyLeftTime(windows, 123000), 0);
    EXPECT_TRUE(PvpArenaState::isInCrazyWindow(windows, 123000));
    EXPECT_FALSE(PvpArenaState::isInCrazyWindow(windows, 110000));
    EXPECT_EQ(PvpArenaState::crazyLeftTime(windows, 85959), 0);
}

TEST_F(HandlerPvpTest, TheFirstInfoOfAFightingSeasonResumesABattleOnce) {
    placeSeason(100);
    MsgPVPInfoRes info;
    info.tickets = 3;
    info.bonusWindows = {{120000, 123000}};
    deliverMessage(info);
    // The same message again updates the summary and raises its event, but does not ask for the
    // battle a second time.
    deliverMessage(info);
    EXPECT_THAT(sent, ElementsAre(MsgPVPCombatInitInfoReq::ID));
    EXPECT_EQ(pvp.arena().tickets, 3);
    EXPECT_EQ(pvp.arena().crazyWindows.size(), 1U);
    EXPECT_THAT(eventNames(), ElementsAre("PVP_SUMMARY_INFO", "PVP_SUMMARY_INFO"));

    pvp.reset();
    placeSeason(-10); // Past the fights: nothing to resume.
    deliverMessage(info);
    // The list of sent ids was not cleared, so a size of 1 means that the info delivered after the
    // fights asked for nothing.
    EXPECT_EQ(sent.size(), 1U);
}

TEST_F(HandlerPvpTest, ArenaResultsShowTheirTextOrTheirNumber) {
    const TestCatalog catalog{{"PVP_RES_FAILE_C_SYS", "System"},
                              {"PVP_RES_FAILE_C_LESS_PEOPLE", "Nobody"},
                              {"PVP_RES_FAILE_C_FAILE_CODE_#0", "Failed: #0"}};
    // The return value tells whether a prompt was shown. Ok and None show nothing and give false.
    EXPECT_FALSE(HandlerPvp::notifyPvP(E_PVP_RES::Ok));
    EXPECT_FALSE(HandlerPvp::notifyPvP(E_PVP_RES::None));
    EXPECT_TRUE(HandlerPvp::notifyPvP(E_PVP_RES::SystemError));
    EXPECT_TRUE(HandlerPvp::notifyPvP(E_PVP_RES::NoOpponent));
    // Code 22 has no text of its own, so the general text is used and its #0 is replaced by the
    // number.
    EXPECT_TRUE(HandlerPvp::notifyPvP(E_PVP_RES{22}));
    EXPECT_THAT(prompts.texts(), ElementsAre("System", "Nobody", "Failed: 22"));
}

/// The arena's battles, with a battle screen that plays each until it is cancelled.
class ArenaBattleTest : public HandlerPvpTest {
protected:
    ArenaBattleTest() {
        combat.initialize();
        // The hooks sit on the shared combat singleton and outlast this fixture unless they are
        // cleared, which the destructor does.
        combat.hooks.makePlayback = [](HandlerCombat&) { return std::make_unique<EndlessPlayback>(); };
        combat.hooks.leaveScreen = [] {};
        // Counted apart from events, so the checks on the recorded event names are the same in
        // both fixtures.
        listening.listen(pvp, PvpEvent::PVP_FIGHT_INFO, [this](const HandlerPvpEvent&) { ++fightInfos; });
    }
    ~ArenaBattleTest() override {
        // The battle is cancelled first and its waiting events are dispatched while the hooks and
        // the counter still exist. Only then are the hooks cleared and the combat handler
        // terminated.
        combat.cancelCombat();
        EventDispatcherMgr::getInstance()->dispatchEvents();
        combat.hooks.makePlayback = nullptr;
        combat.hooks.leaveScreen = nullptr;
        combat.terminate();
    }

    class EndlessPlayback final : public BattlePlayback {
    public:
        EndlessPlayback() : BattlePlayback("EndlessPlayback") {}
        void setPlaybackPaused(bool /*paused*/) override {}
        void skip() override {}

    protected:
        // True means that the playback goes on. It never finishes by itself, so a battle that has
        // started is still running when the test looks.
        bool onInternalUpdate(float /*dt*/) override { return true; }
    };

    HandlerCombat& combat = *HandlerCombat::getInstance();
    int fightInfos = 0;
};

TEST_F(ArenaBattleTest, AMatchAnswerShowsItsCodeAndOnlySuccessStartsTheBattle) {
    const TestCatalog catalog{{"PVP_RES_FAILE_C_IN_ROOM", "In a room"}, {"PVP_RES_FAILE_C_MATCHING", "Matching"}};
    struct Case {
        const char* what;
        bool isPreFight;
        E_PVP_RES result;
        std::vector<std::string> shown;
        std::vector<MsgId> sent;
        // Rows that leave out the last two values expect no battle and exactly one PVP_FIGHT_INFO
        // event. The accepted fight answer is the one row without that event, as the match itself
        // comes in a later message.
        bool starts = false;
        int fightInfos = 1;
    };
    const std::vector<Case> cases{
        {"a fight answer in a room asks for that battle", false, E_PVP_RES::InRoom, {}, {MsgPVPCombatInitInfoReq::ID}},
        {"a fight answer's other code is shown", false, E_PVP_RES::Matching, {"Matching"}, {}},
        {"an accepted fight answer awaits the match", false, E_PVP_RES::Ok, {}, {}, false, 0},
        {"a match in a room is shown", true, E_PVP_RES::InRoom, {"In a room"}, {}},
        {"a match without a code to show starts nothing", true, E_PVP_RES::None, {}, {}},
        {"a made match starts its battle", true, E_PVP_RES::Ok, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one fixture, so what the last row left behind is cleared here, and its
        // battle is cancelled at the end of the loop.
        prompts.notices.clear();
        sent.clear();
        fightInfos = 0;
        if (c.isPreFight) {
            MsgPVPPreFightInfo info;
            info.result = c.result;
            // Any id but the player's own, which is 0 in these tests, so that side 2 is not taken
            // for the player.
            info.side2.playerId = 1;
            deliverMessage(info);
        } else {
            MsgPVPFightRes answer;
            answer.result = c.result;
            deliverMessage(answer);
        }
        EXPECT_EQ(prompts.texts(), c.shown);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(fightInfos, c.fightInfos);
        EXPECT_EQ(combat.isCombatRunning(), c.starts);
        combat.cancelCombat();
    }
}

TEST_F(ArenaBattleTest, TheOwnSeatIsTheSideThatNamesThePlayerAndAMatchNamingNeitherKeepsTheLastOne) {
    constexpr int64_t kOwnId = 0;
    constexpr int64_t kOtherId = 7;
    MsgPVPPreFightInfo info;
    info.side1 = {.playerId = kOtherId, .seat = 0};
    info.side2 = {.playerId = kOwnId, .seat = 1};
    info.currentPlayer = 1;
    deliverMessage(info);
    EXPECT_EQ(pvp.getSelfSeat(), 1);
    EXPECT_THAT(LogGuard::lines(), Contains(HasSubstr("MsgPVPPreFightInfo Round:0 currPlayer:1 selfPlayer:1")));
    combat.cancelCombat();

    // Sides 7 and 8 both differ from the own id 0. The message is reported as an error once, and
    // the seat stays the 1 that the match before it gave.
    const ToleratedError neither("MsgPVPPreFightInfo error ");
    info.side1 = {.playerId = kOtherId, .seat = 1};
    info.side2 = {.playerId = kOtherId + 1, .seat = 0};
    deliverMessage(info);
    EXPECT_EQ(neither.count(), 1);
    EXPECT_EQ(pvp.getSelfSeat(), 1);
}

TEST_F(ArenaBattleTest, BattleDataIsPlainOnlyWhenItOpensWithItsFirstStepAndIsInflatedOtherwise) {
    placeSeason(100);
    // Not a battle that can be played: a text read as steps fails as a bad script, one that is not starts nothing.
    const std::string plain = R"([{"o":0,"d":{}}])";
    const auto compressed = [](const std::string& text) {
        return std::string(asText(StringUtil::compressData(asBytes(text)).value()));
    };
    struct Case {
        const char* what;
        std::string text;
        bool isRead;
    };
    // Text that does not open exactly as a plain script does is taken for compressed data. One
    // space after the bracket, or another key first, is enough to send valid steps to the
    // inflater, where they fail. Compressed nothing holds no steps to play.
    const std::vector<Case> cases{
        {"plain steps", plain, true},
        {"compressed steps", compressed(plain), true},
        {"plain steps laid out otherwise", R"([ {"o":0,"d":{}}])", false},
        {"steps in another order", R"([{"d":{},"o":0}])", false},
        {"compressed nothing", compressed(""), false},
    };
    const ToleratedError bad("bad battle script");
    const ToleratedError uninflated("cannot be inflated");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The failure count belongs to the combat singleton and grows from row to row, so only the
        // difference tells what this message did.
        const uint32_t failuresBefore = combat.getNumFailures();
        MsgPVPCombatInitInfo info;
        info.combatScript = c.text;
        deliverMessage(info);
        EXPECT_EQ(combat.getNumFailures() - failuresBefore, c.isRead ? 1U : 0U);
        combat.cancelCombat();
    }
}

TEST_F(HandlerPvpTest, AResetKeepsBothArenaRankingsAndForgetsTheRest) {
    MsgPVPRankListRes list;
    list.rankType = HandlerPvp::PVP_RANK_RP;
    list.myRank = 7;
    list.entries.resize(2);
    deliverMessage(list);
    list.rankType = 5; // Not a ranking of its own: its list is kept, its rank is not.
    deliverMessage(list);
    EXPECT_EQ(pvp.getPvPRank(HandlerPvp::PVP_RANK_RP), 7);
    // The list of type 5 is stored under its own type, but the 7 sent with it is not taken as a
    // rank for that type, which reads 0.
    EXPECT_EQ(pvp.getPvPRank(HandlerPvp::E_PVP_RANK_TYPE{5}), 0);

    MsgInitPlayerTounamentInfo counts;
    counts.ladderChallengesLeft = 5;
    counts.robCountLeft = 3;
    deliverMessage(counts);
    pvp.setSelfSeat(1);
    EXPECT_EQ(pvp.robCountLeft, 3);

    // The checks below fix the state after a reset: the arena is enabled, the seat is -1 for none,
    // the counter and the RP rank are 0, and both lists, that of type 5 included, are empty.
    pvp.reset();
    EXPECT_TRUE(pvp.pvpEnabled);
    EXPECT_EQ(pvp.getSelfSeat(), -1);
    EXPECT_EQ(pvp.ladderChallengesLeft, 0);
    EXPECT_EQ(pvp.getPvPRank(HandlerPvp::PVP_RANK_RP), 0);
    EXPECT_TRUE(pvp.getPvPRankList(HandlerPvp::PVP_RANK_RP).empty());
    EXPECT_TRUE(pvp.getPvPRankList(HandlerPvp::E_PVP_RANK_TYPE{5}).empty());
}

} // namespace
} // namespace qf
