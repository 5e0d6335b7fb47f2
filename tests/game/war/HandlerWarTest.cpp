/*
 * Feeds the war handler the messages a server would send and checks what it keeps, which events it
 * raises, what it asks for and which notices the player sees. The WarRules tests call static
 * functions on plain values. The others go through a fixture: openWar makes the war known,
 * deliverMessage hands over an answer, and the events, sent and prompts lists gather the effects
 * until a test clears them. Hooks replace the screens, so a test sets where the player is and
 * reads where the handler leads. Time moves through explicit clock ticks.
 */
#include "game/war/model/HandlerWar.h"

#include "base/TimeUtil.h"
#include "base/events/Subscriptions.h"
#include "game/cards/model/CardConfig.h"
#include "game/common/model/CommonRewards.h"
#include "game/common/model/SkillConfig.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/war/model/JointWarCfg.h"
#include "net/HandlerHeartbeat.h"
#include "tests/support/Deliver.h"
#include "tests/support/HandlerFixture.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

using WarEvent = HandlerWarEvent;
using testing::ElementsAre;

constexpr int kLichAt4 = 404; // Of the sample cards: type 4 at level 4.

TEST(WarRules, TheDayChangeIsCrossedInTheServersZone) {
    constexpr int64_t kMidnight = 1'799'971'200; // 00:00:00 UTC.
    constexpr int kHour = 3'600;
    // The change is crossed when the last tick lay before it and this one is at or past it, so it
    // fires once: 19:59:59 to 20:00:00 fires, 20:00:00 to 20:00:01 does not. The offset is added
    // to UTC in seconds: 12:00 plus eight hours is 20:00.
    const struct {
        int64_t last;
        int64_t now;
        int offset;
        int change;
        bool fires;
    } cases[] = {
        {kMidnight + 20 * kHour - 1, kMidnight + 20 * kHour, 0, 20 * kHour, true},
        {kMidnight + 20 * kHour - 3, kMidnight + 20 * kHour + 2, 0, 20 * kHour, true}, // A late tick.
        {kMidnight + 20 * kHour, kMidnight + 20 * kHour + 1, 0, 20 * kHour, false},
        // Eight hours ahead, 20:00 there is 12:00 here.
        {kMidnight + 12 * kHour - 1, kMidnight + 12 * kHour, 8 * kHour, 20 * kHour, true},
        // Across midnight.
        {kMidnight - 1, kMidnight, 0, 0, true},
        {0, kMidnight, 0, 0, false}, // The first tick only takes the time.
    };
    for (const auto& expected : cases)
        EXPECT_EQ(HandlerWar::isDayChangeCrossed(expected.last, expected.now, expected.offset, expected.change),
                  expected.fires)
            << expected.last << " " << expected.now;
}

TEST(WarRules, TheOwnRowTakesItsPlaceByScoreAndTheListKeepsAHundred) {
    const auto row = [](int64_t id, int score) { return BATTLE::RankInfo{.playerId = id, .score = score}; };
    // Player 9 is already listed with an older score. That row has to go as the new one comes in,
    // or the player would stand there twice.
    std::vector<BATTLE::RankInfo> list{row(1, 50), row(2, 30), row(9, 10), row(3, 30)};
    EXPECT_EQ(HandlerWar::placeOwnRow(list, row(9, 30)), 4); // Among equal scores it comes last.
    // Compares the ids alone, pairing each row with the id expected at its place.
    EXPECT_THAT(list, testing::Pointwise(testing::Truly([](const auto& pair) {
                                             return std::get<0>(pair).playerId == std::get<1>(pair);
                                         }),
                                         std::vector<int64_t>{1, 2, 3, 9}));
    // The returned place counts from 1 and is written into the row as well.
    EXPECT_EQ(list[3].rank, 4);

    std::vector<BATTLE::RankInfo> full;
    // Scores run from 1'000 down to 901, so the list is full and its lowest score is known.
    for (int index = 0; index < HandlerWar::kMaxRankRows; ++index)
        full.push_back(row(100 + index, 1'000 - index));
    // 0 means no place: a score of 5 is below 901 and the list has no room. A score of 2'000 takes
    // place 1, and one row has to give way to keep the hundred.
    EXPECT_EQ(HandlerWar::placeOwnRow(full, row(9, 5)), 0); // Below the last of a full list.
    EXPECT_EQ(HandlerWar::placeOwnRow(full, row(9, 2'000)), 1);
    EXPECT_EQ(full.size(), 100U);
}

TEST(WarRules, AQuestIsClaimableOnceDoneEvenBeyondItsTargetUntilTaken) {
    // A quest is its progress, then its target. The row {0, 0} shows why a target of 0 is read as
    // 1: otherwise the quest could be claimed with nothing done.
    const struct {
        BATTLE::QuestTask quest;
        bool claimable;
    } cases[] = {
        {{3, 5}, false},  {{5, 5}, true},  {{7, 5}, true}, // Done beyond the target.
        {{-1, 5}, false},                                  // Taken.
        {{1, 0}, true},   {{0, 0}, false},                 // A target of 0 counts as 1.
    };
    for (const auto& expected : cases)
        EXPECT_EQ(HandlerWar::isQuestClaimable(expected.quest), expected.claimable)
            << expected.quest.progress << "/" << expected.quest.target;
}

TEST(WarRules, AnOpponentsNameIsCutAtACharacterAndThenEscaped) {
    BattleFightVideo video;
    // An id other than 0, so the name in the record is used and not the one for the computer's
    // fighters.
    video.opponentId = 7;
    video.opponentName = std::string(30, 'a') + "\xC3\xA9<b>"; // The é ends at byte 32; the markup follows.
    const std::string name = HandlerWar::displayName(video);
    EXPECT_NE(name.find(std::string(30, 'a') + "\xC3\xA9"), std::string::npos) << name;
    EXPECT_EQ(name.find("<b>"), std::string::npos) << name;

    // 31 bytes and a two-byte character make 33, so a cut at 32 would leave half of it. The whole
    // character is dropped instead, and the name ends at 31 bytes.
    video.opponentName = std::string(31, 'a') + "\xC3\xA9"; // The é would be split.
    const std::string cut = HandlerWar::displayName(video);
    EXPECT_NE(cut.find(std::string(31, 'a')), std::string::npos);
    // Looks for the first byte of the character, which would be left over if the cut had gone
    // through its middle.
    EXPECT_EQ(cut.find('\xC3'), std::string::npos) << cut;
}

/// The handler as the message queue feeds it, at a fixed server time, in a war that is open.
class HandlerWarTest : public HandlerFixture<HandlerWar> {
protected:
    // Loads the card and skill tables that the destructor closes again. The checks are EXPECT
    // because the ASSERT macros return from the function, which a constructor does not allow.
    HandlerWarTest() {
        EXPECT_TRUE(CardConfig::getInstance()->initialize());
        EXPECT_TRUE(SkillConfig::getInstance()->initialize());
        // The events list holds just the kinds named here, so an exact match on it says nothing
        // about other events.
        recordEvents({WarEvent::WAR_BATTLE_FIGHT_OVER, WarEvent::WAR_BATTLE_VEDIO_ONLINE,
                      WarEvent::WAR_BATTLE_ZONE_STATE, WarEvent::WAR_AWARD_RANK_LIST, WarEvent::WAR_AWARD_CONFIG_INFO,
                      WarEvent::WAR_BATTLE_FIGHT_RESULT, WarEvent::WAR_BATTLE_STATE_UPDATE, WarEvent::ACTIVITY_BEGIN});
        war.hooks.currentScreen = [this] { return screen; };
        // Notes the target without changing screen: the player stays where the test put them until
        // it sets another screen.
        war.hooks.popToScreen = [this](ScreenId target) {
            poppedTo.push_back(target);
            return true;
        };
        war.hooks.eraseScreen = [this](ScreenId erased) { erasedBeneath.push_back(erased); };
    }

    // The hooks capture this fixture, so they are emptied before it is gone; a later call through
    // them would reach a destroyed object.
    ~HandlerWarTest() override {
        war.hooks = {};
        CardConfig::getInstance()->terminate();
        SkillConfig::getInstance()->terminate();
    }

    // Makes the war known as open, begun 100 seconds ago and ending in 1'000. The ticks in the
    // test of the war's end are set around that end.
    void openWar(int camp = BATTLE_CAMP_UNION, int zone = BATTLE_ZONE_WEST) {
        MsgBattleOverViewRes overview;
        overview.open = true;
        overview.startTime = kNow - 100;
        overview.endTime = kNow + 1'000;
        overview.forceId = camp;
        overview.zone = zone;
        deliverMessage(overview);
        // Drops the events of the opening itself, so a test sees just its own. The requests sent
        // and the notices shown are not cleared here.
        events.clear();
    }

    // A fight record as the server reports it. The opponent's id matters: 0 stands for the
    // computer, any other for a player.
    static MsgBattleField fight(bool won, int streak, int64_t opponent = 5) {
        MsgBattleField message;
        message.fight.won = won ? 1 : 0;
        message.fight.winStreak = streak;
        message.fight.opponentId = opponent;
        message.fight.opponentName = "Rival";
        return message;
    }

    HandlerWar& war = handler;
    // Starts on the battlefield, where the end of a chain is shown at once; a test that wants the
    // notice to wait moves elsewhere first.
    ScreenId screen = ScreenId::WarBattle;
    std::vector<ScreenId> poppedTo;
    std::vector<ScreenId> erasedBeneath;
    /// The notices read as their keys.
    const TestCatalog catalog{
        {"WAR_BATTLE_RESULT_C_OVER", "WAR_BATTLE_RESULT_C_OVER"},
        {"WAR_BATTLE_RESULT_C_DAY_OVER", "WAR_BATTLE_RESULT_C_DAY_OVER"},
        {"WAR_BATTLE_RESULT_C_WAR_OVER", "WAR_BATTLE_RESULT_C_WAR_OVER"},
        {"WAR_AWARD_NOT_TIME", "WAR_AWARD_NOT_TIME"},
        {"WAR_RES_FAIL_NO_TICKET", "WAR_RES_FAIL_NO_TICKET"},
        {"WAR_RES_FAIL", "WAR_RES_FAIL"},
        {"WAR_RELIVE_RES_SYSTEM_ERROR", "WAR_RELIVE_RES_SYSTEM_ERROR"},
        {"WAR_RECOVER_RES_NOT_OPEN", "WAR_RECOVER_RES_NOT_OPEN"},
        {"COMMON_WAR_NPC_NAME", "Sentry"},
    };
};

TEST_F(HandlerWarTest, AChainEndsOnTheTenthWinOrOnALossAndTheFeedKeepsTheNewestTen) {
    openWar();
    // Nine wins in a row keep the chain open, so no end is reported yet.
    for (int streak = 1; streak <= 9; ++streak)
        deliverMessage(fight(true, streak));
    EXPECT_EQ(war.m_winStreak, 9);
    EXPECT_EQ(std::ranges::count(events, "WAR_BATTLE_FIGHT_OVER"), 0);
    events.clear();
    // The tenth win ends the chain although it is won. The streak stays at 10 for display, while
    // the fight state goes back to idle.
    deliverMessage(fight(true, 10));
    EXPECT_THAT(events, ElementsAre("WAR_BATTLE_FIGHT_OVER", "WAR_BATTLE_VEDIO_ONLINE"));
    EXPECT_EQ(war.m_winStreak, 10);
    EXPECT_EQ(war.m_fightState, HandlerWar::FIGHT_IDLE);
    // Ten fights have come in and the newest stands at the front.
    ASSERT_EQ(war.m_liveFeed.size(), 10U);
    EXPECT_EQ(war.m_liveFeed.front().video.winStreak, 10);

    // The record says a streak of 3 and the name Rival, but a loss sets the streak to 0 and
    // opponent 0 takes its name from the catalog. As the eleventh fight it pushes the oldest out
    // of the feed.
    deliverMessage(fight(false, 3, 0));               // Against the computer.
    EXPECT_EQ(war.m_liveFeed.front().name, "Sentry"); // Its own name, plain.
    EXPECT_EQ(war.m_winStreak, 0);
    EXPECT_EQ(war.m_liveFeed.size(), 10U);
    EXPECT_EQ(war.m_liveFeed.front().video.won, 0);
    // The notice shows on the battlefield, as the chain ends.
    EXPECT_EQ(std::ranges::count(prompts.texts(), "WAR_BATTLE_RESULT_C_OVER"), 2);

    // The war information's streak is held in a byte.
    MsgBattleInfoRes info;
    info.winStreak = 300;
    deliverMessage(info);
    // 300 does not fit into a byte and wraps: 300 - 256 = 44.
    EXPECT_EQ(war.m_winStreak, 44);
}

TEST_F(HandlerWarTest, OnlyARecordThatSaysWonCarriesTheChainOn) {
    // The flag is a byte, and 1 alone means won. The values 2 and 255 would pass a plain test for
    // non-zero, so they show that the comparison is exact.
    const struct {
        uint8_t won;
        bool chainGoesOn;
    } cases[] = {{1, true}, {0, false}, {2, false}, {255, false}};
    for (const auto& c : cases) {
        // The round before may have ended the chain, so each round opens the war anew and wins up
        // to a streak of 3 before the record under test.
        openWar();
        deliverMessage(fight(true, 3));
        ASSERT_EQ(war.m_winStreak, 3);
        events.clear();
        // The win just delivered asks for the power-fight award too; without clearing, that
        // request would be counted for the record under test.
        sent.clear();
        MsgBattleField record = fight(true, 4);
        record.fight.won = c.won;
        deliverMessage(record);
        // The value is printed as an int because a uint8_t would be written as a character.
        EXPECT_EQ(std::ranges::count(events, "WAR_BATTLE_FIGHT_OVER"), c.chainGoesOn ? 0 : 1) << int{c.won};
        EXPECT_EQ(war.m_winStreak, c.chainGoesOn ? 4 : 0) << int{c.won};
        // The power-fight award is asked for after a won fight only.
        EXPECT_EQ(std::ranges::count(sent, MsgBattleStrongReawrdReq::ID), c.chainGoesOn ? 1 : 0) << int{c.won};
    }
}

TEST_F(HandlerWarTest, EndNoticesWaitForAScreenThatTakesThem) {
    openWar();
    screen = ScreenId::WarBattle;
    // Lost on the battlefield, so its notice shows right away and leaves no flag behind. The flags
    // checked below come from the next two messages.
    deliverMessage(fight(false, 0));
    MsgBattleSystem dayOver;
    dayOver.code = E_BATTLE_RES::DayOver;
    screen = ScreenId::Lobby;
    deliverMessage(fight(false, 0)); // On the lobby the fight's end waits.
    deliverMessage(dayOver);
    // The two waiting notices are separate bits, so one can be shown and cleared while the other
    // goes on waiting.
    EXPECT_EQ(war.getPopupFlags(), HandlerWar::POPUP_FIGHT_OVER | HandlerWar::POPUP_DAY_OVER);

    // Another mode's screen keeps both waiting.
    screen = ScreenId::Tower;
    prompts.notices.clear();
    // True says that a notice was waiting, even though none could be shown here. When nothing
    // waits any more, the last call of the test answers false.
    EXPECT_TRUE(war.popupFightOver());
    EXPECT_TRUE(prompts.texts().empty());
    EXPECT_TRUE(poppedTo.empty());

    // The common deck editor takes the day's end, whatever it edits; the fight's end waits for the battlefield.
    screen = ScreenId::CommonDeckEditor;
    EXPECT_TRUE(war.popupFightOver());
    EXPECT_THAT(prompts.texts(), ElementsAre("WAR_BATTLE_RESULT_C_DAY_OVER"));
    // The day's end also leads the player back to the war hall, and its bit alone is cleared.
    EXPECT_THAT(poppedTo, ElementsAre(ScreenId::WarHall));
    EXPECT_EQ(war.getPopupFlags(), HandlerWar::POPUP_FIGHT_OVER);

    screen = ScreenId::WarBattle;
    EXPECT_TRUE(war.popupFightOver());
    EXPECT_THAT(prompts.texts(), ElementsAre("WAR_BATTLE_RESULT_C_DAY_OVER", "WAR_BATTLE_RESULT_C_OVER"));
    EXPECT_FALSE(war.popupFightOver());
}

TEST_F(HandlerWarTest, TheWarsEndShowsWhereverThePlayerIsAndLeadsToTheLobbyButFromABattle) {
    openWar();
    const struct {
        ScreenId screen;
        bool leaves;
    } cases[] = {
        {ScreenId::WarBattle, true},
        {ScreenId::CommonDeckEditor, true}, // A war line-up's, or an ordinary deck edit.
        {ScreenId::Tower, true},            // Another mode.
        {ScreenId::Combat, false},          // A battle, or a replay of the war's, plays on.
    };
    // The war ends at kNow + 1'000, so the two ticks fall at 998 and 1'001: neither hits the end
    // itself, yet the second has passed it.
    int64_t time = kNow + 998;
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.screen));
        war.onClockTick(time);
        war.onClockTick(time + 3); // A late tick still crosses the end.
        // Crossing the end just sets the flag, even on a war screen. The notice and the move come
        // with popupFightOver.
        EXPECT_EQ(war.getPopupFlags(), HandlerWar::POPUP_WAR_OVER);
        screen = expected.screen;
        poppedTo.clear();
        erasedBeneath.clear();
        prompts.notices.clear();
        EXPECT_TRUE(war.popupFightOver());
        EXPECT_THAT(prompts.texts(), ElementsAre("WAR_BATTLE_RESULT_C_WAR_OVER"));
        EXPECT_EQ(poppedTo.size(), expected.leaves ? 1U : 0U);
        // A battle goes back to the lobby when it ends: no war screen stands beneath it any more.
        if (expected.leaves)
            EXPECT_TRUE(erasedBeneath.empty());
        else
            EXPECT_THAT(erasedBeneath, testing::IsSupersetOf({ScreenId::WarHall, ScreenId::WarBattle}));
        // The notice was taken by the call before, so nothing waits for a second one, also when
        // the battle went on.
        EXPECT_FALSE(war.popupFightOver());
        war.onClockTick(kNow); // Back before the end, for the next case.
    }
}

TEST_F(HandlerWarTest, TheDaysChangeEndsTheDaysFightingAndItsNoticeWaitsForAWarScreen) {
    constexpr int kDayChange = 20 * 3'600;
    // The configuration is shared by the whole process, so the day change set here is cleared
    // again at the end of the test.
    JointWarCfg::getInstance()->m_dayChangeSeconds = kDayChange;
    // Rounds the fixed time down to midnight UTC, so the change falls at 20:00 of the same day.
    const int64_t midnight = kNow - (kNow % (24 * 3'600));
    const int64_t change = midnight + kDayChange;
    // Before the war is known, and away from it, the day's end is noted all the same.
    screen = ScreenId::Lobby;
    war.onClockTick(change - 1);
    war.onClockTick(change + 1);
    EXPECT_EQ(war.getPopupFlags(), HandlerWar::POPUP_DAY_OVER);
    EXPECT_TRUE(prompts.texts().empty());

    // The day's end noted on the lobby outlives the opening of the war and is shown once the
    // player reaches the hall.
    openWar();
    screen = ScreenId::WarHall;
    EXPECT_TRUE(war.popupFightOver());
    EXPECT_THAT(prompts.texts(), ElementsAre("WAR_BATTLE_RESULT_C_DAY_OVER"));
    // Here the tick itself shows the notice without a call to popupFightOver, so two texts are
    // listed and no flag is left.
    war.onClockTick(change - 1);
    war.onClockTick(change + 1);
    EXPECT_EQ(prompts.texts().size(), 2U); // On the hall it shows as the day changes.
    EXPECT_EQ(war.getPopupFlags(), HandlerWar::POPUP_NONE);

    // A clock that jumps across the change, as when the server first sets it, is no tick that crosses it.
    war.onClockTick(change - 200);
    // These ticks lie 201 seconds apart, too far for a late tick; the ticks two seconds apart
    // above did count. The number of notices stays at two.
    war.onClockTick(change + 1);
    EXPECT_EQ(prompts.texts().size(), 2U);
    JointWarCfg::getInstance()->clear();
}

TEST_F(HandlerWarTest, TheRankRewardBadgeCountsOnlyOfferedRewardsThatAreUnclaimed) {
    openWar();
    // 20'003 offers a reward and carries the rank in its last digits, here 3. A 0 offers none, so
    // the badge counts one.
    EXPECT_EQ(war.setGetRewardsStateCount(20'003, 0), 1);
    EXPECT_EQ(war.m_exploitRank, 3);
    EXPECT_EQ(war.setGetRewardsStateCount(20'003, 20'007), 2);
    EXPECT_EQ(war.m_constructionRank, 7);
    // Both rewards are still offered, but the mask marks the exploit one as claimed, so just the
    // construction reward is left to count.
    MsgBattleRewardStatePasv state;
    state.claimedMask = static_cast<int32_t>(HandlerWar::kExploitRankClaimed);
    deliverMessage(state);
    EXPECT_EQ(war.getRewardsStateCount(), 1);
    EXPECT_EQ(war.setGetRewardsStateCount(0, 0), 0);
}

TEST_F(HandlerWarTest, RankRewardsAndScoreTiersFollowTheConfigurationAndTheClaims) {
    openWar();
    MsgBattleRewardCfgR config;
    config.result = MsgBattleRewardCfgR::Result::Ok;
    config.stamp = 4;
    // The rank rewards cover places 1 to 3 and 4 to 10. The score tiers, an id with the score it
    // needs, are given in the wrong order on purpose.
    config.exploitRankRewards = {{1, 3, {}}, {4, 10, {}}};
    config.scoreRewards = {{2, 500, {}}, {1, 100, {}}};
    deliverMessage(config);
    EXPECT_EQ(war.m_scoreRewards.front().awardId, 1); // Sorted by the score needed.
    // An unchanged answer brings no tables, so the ones held must stay. The event is raised all
    // the same, hence the count of two.
    MsgBattleRewardCfgR unchanged;
    unchanged.result = MsgBattleRewardCfgR::Result::Unchanged;
    deliverMessage(unchanged);
    EXPECT_EQ(war.m_scoreRewards.size(), 2U);
    EXPECT_EQ(std::ranges::count(events, "WAR_AWARD_CONFIG_INFO"), 2);

    MsgBattleEndNtf end;
    end.outcome = 1;
    // Rank 5 with a reward on offer. It lies in the row for places 4 to 10, which is why the first
    // rank found below is 4.
    end.exploitAwardState = 20'005;
    deliverMessage(end);
    ASSERT_NE(war.getMyAwardByType(BATTLE::REWARD_EXPLOIT_RANK), nullptr);
    EXPECT_EQ(war.getMyAwardByType(BATTLE::REWARD_EXPLOIT_RANK)->firstRank, 4);
    EXPECT_EQ(war.getMyAwardByType(BATTLE::REWARD_SCORE), nullptr);

    // 200 is enough for tier 1, which needs 100, and too little for tier 2, which needs 500.
    war.m_exploit = 200;
    MsgBattleRewardStatePasv state;
    // A tier's claim is the bit of its id, so bit 2 is tier 2; the rank claim shares the mask with
    // its own bit.
    state.claimedMask = static_cast<int32_t>(HandlerWar::kExploitRankClaimed | 1u << 2);
    deliverMessage(state);
    EXPECT_EQ(war.getMyAwardByType(BATTLE::REWARD_EXPLOIT_RANK), nullptr);
    // 1 is open to claim, 2 is claimed and 0 is neither. Tier 2 reads as claimed although 200 is
    // below its 500: the claim goes before the score. Tier 3 is not in the table.
    EXPECT_EQ(war.getAwardScoreStatus(1), 1);
    EXPECT_EQ(war.getAwardScoreStatus(2), 2);
    EXPECT_EQ(war.getAwardScoreStatus(3), 0);
    war.reSetScoreRewardsData();
    ASSERT_EQ(war.m_scoreRewards.size(), 1U);
}

// The lobby's open list of rewards keeps a war line whose claim was answered: only the tower's and the arena's
// handlers take their lines out of it.
TEST_F(HandlerWarTest, AnAnsweredRankClaimLeavesItsLineInTheOpenRewardList) {
    openWar();
    EventProbe probe;
    Subscriptions listening{probe};
    std::vector<CommonRewardKind> settled;
    listening.listen(*CommonRewards::getInstance(), CommonRewardsEvent::REWARD_SETTLED,
                     [&](const CommonRewardsEvent& event) { settled.push_back(event.kind); });
    int answered = 0;
    listening.listen(war, WarEvent::WAR_AWARD_GET_RANK_REWARD, [&] { ++answered; });
    for (const int32_t category : {BATTLE::REWARD_EXPLOIT_RANK, BATTLE::REWARD_CONSTRUCTION_RANK}) {
        MsgBattleGetRewardR answer;
        answer.result = PlainResult::Ok;
        answer.category = category;
        deliverMessage(answer);
    }
    // Shows that both answers were really handled; otherwise the empty list below would prove
    // nothing.
    EXPECT_EQ(answered, 2);
    EXPECT_THAT(settled, testing::IsEmpty());
}

TEST_F(HandlerWarTest, RequestsCarryTheVersionsHeldAndAClaimAfterTheEndIsRefusedHere) {
    openWar();
    war.requestBattleRankList(BATTLE::RANK_TYPE_TOKEN{2});
    war.requestBattleZoneRankList(E_BATTLE_ZONE{3});
    war.requestTowerCfg();
    // Three calls give two messages: one of the two ranking requests sends nothing.
    EXPECT_THAT(sent, ElementsAre(MsgBattleRankList::ID, MsgBattleTowerGetCfg::ID));

    MsgBattleTowerCfg towers;
    deliverMessage(towers);
    sent.clear();
    // The tower tables are held by now, so the call succeeds without asking the server again.
    EXPECT_TRUE(war.requestTowerCfg());
    EXPECT_TRUE(sent.empty());

    MsgBattleOverViewRes ended;
    // The war still says it is open, but its end lies one second back: the time decides, not the
    // flag.
    ended.open = true;
    ended.startTime = kNow - 100;
    ended.endTime = kNow - 1;
    deliverMessage(ended);
    EXPECT_FALSE(war.requestBattleGetReward(1, BATTLE::REWARD_SCORE));
    // Refused like the claim, but in silence: the single notice checked below belongs to the
    // claim.
    EXPECT_FALSE(war.requestBattleInfo());
    EXPECT_TRUE(sent.empty());
    EXPECT_THAT(prompts.texts(), ElementsAre("WAR_AWARD_NOT_TIME"));
}

TEST_F(HandlerWarTest, AcceptedFightsSpendHornsAndZoneListsOfTheWrongLengthAreDropped) {
    openWar();
    war.m_horns = 3;
    // The last argument sets the price: 1 horn without it, 2 with it, so 3 horns go to 2 and then
    // to 0. The answer names no amount, so the handler has to remember what was asked.
    war.requestBattleFight(0, {}, {}, BATTLE_LINE_1, false);
    deliverMessage(MsgBattleFightRes());
    EXPECT_EQ(war.m_horns, 2);
    EXPECT_EQ(war.m_fightState, HandlerWar::FIGHT_ACCEPTED);
    EXPECT_THAT(events, ElementsAre("WAR_BATTLE_FIGHT_RESULT", "WAR_BATTLE_STATE_UPDATE"));
    war.requestBattleFight(0, {}, {}, BATTLE_LINE_1, true);
    deliverMessage(MsgBattleFightRes());
    EXPECT_EQ(war.m_horns, 0);

    MsgBattleFightRes refused;
    refused.result = E_BATTLE_RES::NoTicket;
    deliverMessage(refused);
    EXPECT_THAT(prompts.texts(), ElementsAre("WAR_RES_FAIL_NO_TICKET"));

    events.clear();
    MsgBattleZoneStateRes states;
    // Two states where three zones are expected: the whole message is dropped, without an event,
    // rather than taken in part.
    states.zoneStates = {1, 2};
    states.empireZones = {{3, 4}, {5, 6}, {7, 8}};
    states.unionZones = states.empireZones;
    deliverMessage(states);
    EXPECT_TRUE(events.empty());
    states.zoneStates = {1, 2, 3};
    deliverMessage(states);
    // North is the third zone, so its state is the third number, and the empire's score there is
    // the second number of the third pair, 8.
    EXPECT_EQ(war.getBattleField(BATTLE_ZONE_NORTH)->state, 3);
    EXPECT_EQ(war.getBattleField(BATTLE_ZONE_NORTH)->sides[BATTLE_CAMP_EMPIRE].score, 8);
}

TEST_F(HandlerWarTest, ATakenQuestAwardLeavesTheAwardListWhicheverArrivesFirst) {
    openWar();
    // Lists the quests in the order of the award list, so a check also sees whether the rest kept
    // their places.
    const auto questsListed = [this] {
        std::vector<int32_t> quests;
        for (const BATTLE::QuestReward& award : war.m_questRewards)
            quests.push_back(award.questTask);
        return quests;
    };
    MsgBattleRewardCfgR config;
    config.result = MsgBattleRewardCfgR::Result::Ok;
    config.questRewards = {{0, {}}, {1, {}}, {2, {}}};
    deliverMessage(config);
    MsgBattleQuestUpdatePasv quests;
    // A quest's id is its place in the list: the second one, quest 1, is taken and its award goes
    // from the list.
    quests.quests = {{{3, 5}, {HandlerWar::kQuestTaken, 5}, {1, 2}}};
    deliverMessage(quests);
    EXPECT_THAT(questsListed(), ElementsAre(0, 2));
    EXPECT_EQ(war.getQuestTaskByID(1)->progress, HandlerWar::kQuestTaken); // The claimed mark reads it.

    // The tables bring the award of quest 1 again, and it has to be left out again, now because
    // the quest is already known as taken.
    deliverMessage(config); // Tables that still hold it.
    EXPECT_THAT(questsListed(), ElementsAre(0, 2));
    MsgBattleQuestUpdateOnePasv one;
    one.questTask = 2;
    one.progress = HandlerWar::kQuestTaken;
    deliverMessage(one);
    EXPECT_THAT(questsListed(), ElementsAre(0));
}

TEST_F(HandlerWarTest, ResetForgetsTheLastAccountsClaimsQuestsAndRanks) {
    openWar();
    MsgBattleRewardStatePasv state;
    // 5 sets bits 0 and 2. Bit 0 belongs to the award asked for after the reset, so a claim left
    // over from the last account could show there.
    state.claimedMask = 5;
    deliverMessage(state);
    MsgBattleQuestUpdateOnePasv quest;
    quest.questTask = 1;
    quest.progress = 4;
    deliverMessage(quest);
    MsgBattleRankListR ranks;
    ranks.result = PlainResult::Ok;
    ranks.rankType = BATTLE::RANK_TYPE_EXPLOIT;
    ranks.ownScore = 40;
    ranks.ranks = {{.playerId = 1, .score = 50}};
    deliverMessage(ranks);
    // Makes sure that a list is held before the reset, or its absence afterwards would mean
    // nothing.
    ASSERT_NE(war.getRankListData(BATTLE::RANK_TYPE_EXPLOIT), nullptr);

    war.reset();
    EXPECT_EQ(war.getAwardScoreStatus(0), 0);
    // The quest can still be looked up after the reset; it is its progress that goes back to 0.
    EXPECT_EQ(war.getQuestTaskByID(1)->progress, 0);
    EXPECT_EQ(war.getRankListData(BATTLE::RANK_TYPE_EXPLOIT), nullptr);
    EXPECT_FALSE(war.hasForce());
    EXPECT_FALSE(war.isOpen());
}

TEST_F(HandlerWarTest, WarCopiesKeepTheirLocalIdsFallTimesAndWarHealth) {
    JointWarCfg& config = *JointWarCfg::getInstance();
    // The card below fell 100 seconds ago, well within this window of 600, so it can still be
    // revived at a price.
    config.m_cardReliveWindow = 600;
    config.m_cardRelivePrice = 2;
    config.m_cardCurePrice = 3;
    MsgGetBattleCardGoupRes group;
    group.cards = {
        {.instanceId = 9'000'000'001, .hp = 0, .cardDefId = kLichAt4, .fallTime = kNow - 100, .gemIds = {0, 0}},
        {.instanceId = 9'000'000'002, .hp = 5, .cardDefId = kLichAt4}};
    deliverMessage(group);
    // The server's ids lie above the 32-bit range, so each copy gets a smaller local id, and the
    // two calls turn one into the other.
    const int fallen = war.getInstanceID32(9'000'000'001, true);
    ASSERT_NE(fallen, WarCopies::kNoLocalId);
    EXPECT_EQ(war.getInstanceID64(fallen, true), 9'000'000'001);

    // A copy that arrives fallen shows its fall.
    InstanceProvider& source = InstanceSources::of(GameDefine::INSTANCE_SRC_WAR);
    ASSERT_NE(source.findCard(fallen), nullptr);
    EXPECT_EQ(source.getState(InstanceKind::Card, fallen)->deathTime, kNow - 100);
    // A fallen copy can be revived but not healed, and a hurt one healed but not revived; the
    // price that does not apply is kNoPrice.
    EXPECT_GT(war.getReliveCost(fallen, true), 0);
    EXPECT_EQ(war.getRecoverCost(fallen, true), WarCopies::kNoPrice);
    const int hurt = war.getInstanceID32(9'000'000'002, true);
    EXPECT_EQ(war.getReliveCost(hurt, true), WarCopies::kNoPrice);
    EXPECT_GT(war.getRecoverCost(hurt, true), 0);

    // The same group again with the first card risen. It must keep its local id, since whoever
    // holds that id would otherwise lose the card.
    group.cards[0].hp = 7;
    deliverMessage(group);
    EXPECT_EQ(war.getInstanceID32(9'000'000'001, true), fallen);
    // A risen copy keeps its time of death as the war has it; with hit points it shows no fall.
    EXPECT_EQ(source.getState(InstanceKind::Card, fallen)->hp, 7);
    EXPECT_EQ(source.getState(InstanceKind::Card, fallen)->deathTime, kNow - 100);

    MsgBattleCardGoupUpdate gems;
    gems.instanceId = 9'000'000'001;
    gems.kind = MsgBattleCardGoupUpdate::Kind::CardGems;
    // A change is a slot, counted from 0, and a gem: 44 goes into the second slot and the first
    // keeps its 0.
    gems.changes = {{1, 44}, {2, 55}}; // Slot 2 lies beyond the two slots.
    deliverMessage(gems);
    EXPECT_THAT(war.copies().getCardInfoByInsId(fallen)->gemIds, ElementsAre(0, 44));

    MsgBattleReliveRes refused;
    refused.result = MsgBattleReliveRes::Result::SystemError;
    deliverMessage(refused);
    MsgBattleCureRes cureRefused;
    cureRefused.result = MsgBattleCureRes::Result::NotOpen;
    deliverMessage(cureRefused);
    EXPECT_THAT(prompts.texts(), ElementsAre("WAR_RELIVE_RES_SYSTEM_ERROR", "WAR_RECOVER_RES_NOT_OPEN"));

    // The answer carries no hit points. The card must still count as healed from here on, so
    // healing it again has no price.
    MsgBattleCureRes cured;
    cured.isCard = true;
    cured.instanceId = 9'000'000'002;
    deliverMessage(cured);
    EXPECT_EQ(war.getRecoverCost(hurt, true), WarCopies::kNoPrice);
    config.clear();
}

TEST_F(HandlerWarTest, AHeroesHealthChangesOnlyItsWarRecord) {
    MsgBattleAddNewHero added;
    added.hero = {.instanceId = 77, .heroTypeId = 1, .level = 3, .hp = 90, .skillId = 12};
    deliverMessage(added);
    const int hero = war.getInstanceID32(77, false);
    // A copy, not a pointer: the record behind the pointer is changed by the update below, and the
    // comparison needs the old values.
    const SC_HEROINFO_EX before = *war.copies().getHeroInfo(hero);
    MsgBattleCardGoupUpdate update;
    update.instanceId = 77;
    update.kind = MsgBattleCardGoupUpdate::Kind::HeroAttributes;
    // Each change is an attribute and its new value: 1 sets the hit points and 6 the second innate
    // skill, which the hero's info must show as its second talent too.
    update.changes = {{1, 10}, {6, 33}, {8, 6}};
    deliverMessage(update);
    EXPECT_EQ(war.copies().getHeroInfoByInsId(hero)->hp, 10);
    // Attribute 8 is a value of the war record's own; the level that selects the definition stays.
    EXPECT_EQ(war.copies().getHeroInfoByInsId(hero)->level, 3);
    EXPECT_EQ(war.copies().getHeroInfoByInsId(hero)->unused, 6);
    EXPECT_THAT(war.copies().getHeroInfoByInsId(hero)->innateSkillIds, ElementsAre(0, 33));
    EXPECT_EQ(war.copies().getHeroInfo(hero)->skillIds, before.skillIds);
    EXPECT_EQ(war.copies().getHeroInfo(hero)->talentIds[1], 33);

    // Of the sample tables, a type with a definition at level 1; the copy finds its definition as it arrives.
    ASSERT_TRUE(HeroConfig::getInstance()->initialize());
    // The hero tables have to be loaded before this message, because the copy looks for its
    // definition on arrival.
    added.hero = {.instanceId = 78, .heroTypeId = 5, .level = 1, .hp = 40, .skillId = 12};
    deliverMessage(added);
    constexpr int kPlayerLevel = 10;
    HeroData shown;
    const bool built =
        shown.initWithHeroInstId(war.getInstanceID32(78, false), kPlayerLevel, true, GameDefine::INSTANCE_SRC_WAR);
    // Closed before the assertion, which leaves the test on failure and would leave the tables
    // loaded for the tests after it.
    HeroConfig::getInstance()->terminate();
    ASSERT_TRUE(built);
    EXPECT_EQ(shown.m_nLevel, kPlayerLevel) << "the war copy's level is not the one shown";
    EXPECT_EQ(shown.m_nHp, 40);

    // The update still carries instance id 77, so the first hero leaves, not the one just added.
    // Both its record and its local id must go.
    update.kind = MsgBattleCardGoupUpdate::Kind::HeroLeaves;
    deliverMessage(update);
    EXPECT_EQ(war.copies().getHeroInfo(hero), nullptr);
    EXPECT_EQ(war.getInstanceID32(77, false), WarCopies::kNoLocalId);
}

TEST_F(HandlerWarTest, TheMatchedOpponentsEquipmentCountsBothAmountsOfAModifier) {
    MsgBattleFightMatchInfo match;
    // Each amount is cut to a whole number before adding: 3.5 and 2.9 give 3 + 2 = 5, where the
    // plain sum 6.4 would give 6. The keys are the places in the list; the second modifier comes
    // to -4 and leaves no entry.
    match.equipModifiers.push_back({.first = 3.5F, .second = 2.9F});
    match.equipModifiers.push_back({.first = 0.9F, .second = -4.0F});
    match.equipModifiers.push_back({.first = 0, .second = 6.0F});
    deliverMessage(match);
    EXPECT_EQ(war.m_matchEquipAttrs, (std::map<int, int>{{0, 5}, {2, 6}}));
}

// A matched fight is let go before its deck goes back to the editor; a refused cancel keeps it, and opens nothing.
TEST_F(HandlerWarTest, AnEditOfAMatchedFightCancelsItFirstAndOpensTheEditorOnTheAnswer) {
    openWar();
    std::vector<E_BATTLE_LINE> edited;
    int popped = 0;
    war.hooks.editLineUp = [&edited](E_BATTLE_LINE line) { edited.push_back(line); };
    war.hooks.leaveLineUp = [&popped] { ++popped; };
    // The line asked for here is the one the editor must open on later, though neither the cancel
    // nor its answer names it.
    war.requestBattleFight(0, {}, {}, BATTLE_LINE_2, false);
    deliverMessage(MsgBattleFightRes());
    // A match follows an accepted fight, so both messages are needed to reach the matched state.
    deliverMessage(MsgBattleFightMatchInfo());
    ASSERT_EQ(war.m_fightState, HandlerWar::FIGHT_MATCHED);

    // The second argument asks for the editor afterwards. Nothing opens yet: the fight is let go
    // by the server's answer, not by this request.
    war.requestBattleCancel(true, true);
    MsgBattleFightExitRes refused;
    refused.result = E_BATTLE_RES::Failed;
    events.clear();
    deliverMessage(refused);
    EXPECT_TRUE(edited.empty());
    EXPECT_EQ(war.m_fightState, HandlerWar::FIGHT_MATCHED);
    // The line-up hears of the refusal too, and shows the fight that goes on.
    EXPECT_THAT(events, ElementsAre("WAR_BATTLE_STATE_UPDATE"));
    EXPECT_THAT(prompts.texts(), ElementsAre("WAR_RES_FAIL"));

    // Asked again after the refusal, because the fight was kept and the editor still has not
    // opened.
    war.requestBattleCancel(true, true);
    // Removes the cancel request itself, so the check below covers just what the answer sets off.
    sent.clear();
    deliverMessage(MsgBattleFightExitRes());
    EXPECT_THAT(edited, ElementsAre(BATTLE_LINE_2));
    EXPECT_EQ(popped, 1);
    EXPECT_FALSE(war.isCombating());
    EXPECT_TRUE(sent.empty()); // The answer asks nothing more of the server.

    // A plain cancel opens nothing.
    war.requestBattleCancel(true);
    // The same answer as before, but this cancel asked for no edit. The earlier wish must be used
    // up by now, or the editor would open a second time.
    deliverMessage(MsgBattleFightExitRes());
    EXPECT_EQ(edited.size(), 1U);
}

} // namespace
} // namespace qf
