/*
 * Drives the tournament's handler with messages as the server would send them and checks what it
 * keeps, announces, asks for and shows. deliverMessage hands a message to the handler, which
 * updates its state and may raise events or send requests; these collect in events and sent, and
 * what the user is told in prompts. The lists grow until cleared, so a test clears them before a
 * step it measures alone. driver.wait lets time pass for the timers. Some state is shared beyond
 * the handler, such as the notice interval in DefineConfig and the queues of HandlerCommon.
 */
#include "game/champion/model/HandlerChampion.h"

#include "base/Translate.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/role/model/HandlerRole.h"
#include "gui/core/UiSystem.h"
#include "tests/support/HandlerFixture.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::ElementsAre;
using ChampionEvent = HandlerChampionEvent;
using Stage = HandlerChampion::E_WQX_STAGE;

constexpr int64_t kA = 101;
constexpr int64_t kB = 202;
constexpr int64_t kC = 303;

WQXUserInfo side(int64_t id, int32_t bet = 0, int32_t odds = 150) {
    return WQXUserInfo{.playerId = id, .bet = bet, .odds = odds, .name = "P" + std::to_string(id)};
}

WQXFightRecord fight(int32_t fightId, int32_t division, int32_t group, WQXUserInfo a, WQXUserInfo b,
                     int64_t winner = 0) {
    WQXFightRecord record;
    record.fightId = fightId;
    record.division = division;
    record.group = group;
    record.fighter1 = std::move(a);
    record.fighter2 = std::move(b);
    record.winnerId = winner;
    return record;
}

// Without an item the row covers its ranks but has nothing to hand out.
WQXReward reward(int32_t from, int32_t to, bool withItem = true) {
    WQXReward row{.rankFrom = from, .rankTo = to};
    if (withItem)
        row.rewards.push_back({ERewardItemType::Gold, 0, 100});
    return row;
}

class HandlerChampionTest : public HandlerFixture<HandlerChampion> {
protected:
    HandlerChampionTest() {
        // The events named here are the ones recorded, so a test that finds the list empty says
        // nothing about others.
        recordEvents({ChampionEvent::CHAMPION_SUMMARY, ChampionEvent::CHAMPION_STAGE_CHANGE,
                      ChampionEvent::CHAMPION_DIVISION_UPDATE, ChampionEvent::CHAMPION_PLAYER_UPDATE,
                      ChampionEvent::CHAMPION_MY_BET_UPDATE, ChampionEvent::CHAMPION_GET_REWARD,
                      ChampionEvent::CHAMPION_BET_RANGE_LIST, ChampionEvent::CHAMPION_END});
    }

    // The sign-up ended a minute ago in this message, whatever the stage. Tests that need a
    // sign-up still running build their own.
    void summary(int32_t stage, int64_t endTime = kNow + 3600, int32_t round = 1) {
        MsgWQXMain message;
        message.startTime = kNow - 3600;
        message.signUpEndTime = kNow - 60;
        message.endTime = endTime;
        message.stage = stage;
        message.round = round;
        deliverMessage(message);
    }

    // Just the fights name a division here, so an empty list leaves the handler to go by what it
    // asked for last.
    void division(std::vector<WQXFightRecord> fights) {
        MsgWQXPlayOffDivisionInfo message;
        message.fights = std::move(fights);
        message.nextRoundTime = kNow + 30;
        deliverMessage(message);
    }

    HandlerChampion& champion = handler;
};

TEST_F(HandlerChampionTest, OnlyLeavingSignUpOrTheAuditionChangesTheStage) {
    summary(Stage::STAGE_AUDITION);
    events.clear();
    summary(Stage::STAGE_DIVISIONS);
    EXPECT_EQ(std::ranges::count(events, "CHAMPION_STAGE_CHANGE"), 1);
    events.clear();
    summary(Stage::STAGE_FINALS);
    EXPECT_EQ(std::ranges::count(events, "CHAMPION_STAGE_CHANGE"), 0);
    EXPECT_EQ(std::ranges::count(events, "CHAMPION_SUMMARY"), 1);

    // A stage that no tournament has, such as a negative one, is not sign-up either.
    summary(-1);
    events.clear();
    summary(Stage::STAGE_DIVISIONS);
    EXPECT_EQ(std::ranges::count(events, "CHAMPION_STAGE_CHANGE"), 0);
}

TEST_F(HandlerChampionTest, StagesAndTheEnabledTournament) {
    struct Case {
        int32_t stage;
        int64_t endTime;
        bool enabled;
        // Asking for a stage is not a test for equality. The sign-up and the audition answer only
        // to their own number, but the divisions, the results and the finished tournament all
        // answer to 4, 5 and 6, and of these three just the divisions answer to 3.
        std::array<bool, 7> isStage; // asked for 0 to 6
    };
    // An end time of 0 does not switch off the sign-up, while an end one second past switches off
    // the audition. Once the tournament is finished, an end still ahead does not keep it enabled.
    for (const Case& c : {
             Case{Stage::STAGE_SIGN_UP, 0, true, {false, true, false, false, false, false, false}},
             Case{Stage::STAGE_DIVISIONS, kNow + 60, true, {false, false, false, true, true, true, true}},
             Case{Stage::STAGE_RESULTS, kNow + 60, true, {false, false, false, false, true, true, true}},
             Case{Stage::STAGE_FINISHED, kNow + 60, false, {false, false, false, false, true, true, true}},
             Case{Stage::STAGE_AUDITION, kNow - 1, false, {false, false, true, false, false, false, false}},
         }) {
        summary(c.stage, c.endTime);
        EXPECT_EQ(champion.isEnable(), c.enabled) << "stage " << c.stage;
        for (int32_t asked = 0; asked < 7; ++asked)
            EXPECT_EQ(champion.isStage(asked), c.isStage[asked]) << "stage " << c.stage << " asked " << asked;
    }
    EXPECT_FALSE(champion.isStage(7));
}

TEST_F(HandlerChampionTest, TheEndOfTheTournamentIsAnnounced) {
    summary(Stage::STAGE_RESULTS);
    events.clear();
    summary(Stage::STAGE_FINISHED);
    EXPECT_EQ(std::ranges::count(events, "CHAMPION_END"), 1);
}

TEST_F(HandlerChampionTest, TheFinalsMarqueeKeepsItsRhythmThroughTheSummaries) {
    constexpr int kInterval = 3;
    DefineConfig::getInstance()->WQXFinalNotice = kInterval;
    int shown = 0;
    listening.listen(*HandlerCommon::getInstance(), HandlerCommonEvent::NEW_NOTICE, [&shown] { ++shown; });
    // Summaries come more often than the marquee, as they do while the screen asks for them each minute.
    for (int second = 0; second < 3 * kInterval; second += 2) {
        // Five summaries two seconds apart span 10 seconds, so an interval of 3 comes round at 3,
        // 6 and 9. Were the timer set anew by each summary, it would never run out.
        summary(Stage::STAGE_DIVISIONS);
        driver.wait(2);
    }
    EXPECT_EQ(shown, 3);
    // Past the finals the marquee that is due still comes, and then no other.
    summary(Stage::STAGE_RESULTS);
    // The marquee due at 12 seconds falls within this wait, and with none set after it the count
    // stops at 4.
    driver.wait(3 * kInterval);
    EXPECT_EQ(shown, 4);
    // Nor does the end of the tournament take back the one that is due.
    summary(Stage::STAGE_FINALS);
    summary(Stage::STAGE_FINISHED);
    driver.wait(3 * kInterval);
    EXPECT_EQ(shown, 5);
    // The setting lives in a singleton and would otherwise stay on for later tests.
    DefineConfig::getInstance()->WQXFinalNotice = 0;
}

TEST_F(HandlerChampionTest, TheFinalsMarqueeGoesToBothQueuesAndScrollsOnce) {
    constexpr int kInterval = 3;
    DefineConfig::getInstance()->WQXFinalNotice = kInterval;
    HandlerCommon& common = *HandlerCommon::getInstance();
    // The queues are shared, and a notice left in them earlier would be popped first.
    common.clearNotice();
    int shown = 0;
    listening.listen(common, HandlerCommonEvent::NEW_NOTICE, [&shown] { ++shown; });
    summary(Stage::STAGE_DIVISIONS);
    // Four seconds hold the marquee at 3 and not yet a second one at 6.
    driver.wait(kInterval + 1);
    // Reset before the first ASSERT, which may leave the test early.
    DefineConfig::getInstance()->WQXFinalNotice = 0;
    ASSERT_EQ(shown, 1);
    // A single event announces the notice, yet each queue holds its own copy to be popped.
    for (auto notice : {common.popFrontSysNotice(), common.popFrontNormalNotice()}) {
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->channel, NoticeQueues::Channel::SystemAndNormal);
        EXPECT_EQ(notice->repeatCount, 1);
        EXPECT_EQ(notice->text, "NOTICE_WQX_FINAL");
        EXPECT_TRUE(notice->params.empty());
    }
}

TEST_F(HandlerChampionTest, ADivisionOrAnAuditionMovesTheStartTimerOnlyToANextStepAhead) {
    const auto startArmed = [this] {
        return UiSystem::getInstance()->isScheduled(&champion, &HandlerChampion::onChampionStart);
    };
    // In the sign-up the start timer runs out a second after the sign-up ends.
    MsgWQXMain signUp;
    signUp.startTime = kNow - 3600;
    signUp.signUpEndTime = kNow + 5;
    signUp.endTime = kNow + 3600;
    signUp.stage = Stage::STAGE_SIGN_UP;
    deliverMessage(signUp);
    // A division whose next step has passed leaves that timer as it is.
    MsgWQXPlayOffDivisionInfo passed;
    passed.nextRoundTime = kNow - 10;
    deliverMessage(passed);
    EXPECT_TRUE(startArmed());
    // The sign-up ends at 5 seconds, so its timer runs out at 6, well within these 8.
    driver.wait(8);
    EXPECT_FALSE(startArmed());

    // An audition whose next step is ahead moves it there.
    deliverMessage(signUp);
    MsgWQXAuditionInfo ahead;
    ahead.nextRoundTime = kNow + 20;
    // The clock is 8 seconds past kNow by now. The next wait ends at 16, short of the step at 20,
    // and the last one at 31, beyond it.
    deliverMessage(ahead);
    driver.wait(8);
    EXPECT_TRUE(startArmed());
    driver.wait(15);
    EXPECT_FALSE(startArmed());
}

// The summary comes from the server unasked: neither an entry, nor the start timer, nor a minute of ticks asks.
TEST_F(HandlerChampionTest, TheSummaryIsNeverAskedFor) {
    MsgWQXMain signUp;
    signUp.startTime = kNow - 3600;
    signUp.signUpEndTime = kNow + 5;
    signUp.endTime = kNow + 3600;
    signUp.stage = Stage::STAGE_SIGN_UP;
    deliverMessage(signUp);
    champion.requestChampion();
    champion.requestChampionSummary();
    // Long enough for the end of the sign-up and for two full counts of summary ticks, so a
    // request tied to either would show.
    driver.wait(2 * HandlerChampion::kSummaryTicks + 1);
    EXPECT_EQ(std::ranges::count(sent, MsgWQXGetMain::ID), 0);
}

TEST_F(HandlerChampionTest, FightsAreFiledUnderTheirOwnDivision) {
    champion.requestGetDivision(1);
    champion.requestGetDivision(2);
    // When the answer for division 1 arrives, 2 is the last one asked for, so the fight's own
    // field has to decide where it goes.
    division({fight(1, 1, 1, side(kA, 300), side(kB))});
    division({fight(9, 2, 1, side(kC), side(kB))});
    ASSERT_NE(champion.getFightReport(1, 1), nullptr);
    EXPECT_EQ(champion.getFightReport(1, 1)->fightId, 1);
    EXPECT_EQ(champion.getFightReport(9)->division, 2);
    EXPECT_EQ(champion.getUserLastBet(kA), 300);
    EXPECT_EQ(champion.getUserLastBet(999), 0);

    // An empty answer empties the division that was asked for.
    champion.requestGetDivision(1);
    division({});
    EXPECT_EQ(champion.getFightReport(1, 1), nullptr);
    EXPECT_NE(champion.getFightReport(2, 1), nullptr);

    EXPECT_FALSE(champion.requestGetDivision(HandlerChampion::DIV_NONE));
    EXPECT_EQ(std::ranges::count(sent, MsgWQXGetPlayOffDivisionReq::ID), 3);
}

TEST_F(HandlerChampionTest, ABetIsAppendedAndTheListsAskedForAgain) {
    MsgWQXBetRes answer;
    answer.fight = fight(5, 1, 11, side(kA, 200), side(kB));
    deliverMessage(answer);
    ASSERT_NE(champion.getMyBet(5), nullptr);
    EXPECT_EQ(champion.getMyBet(5)->fighter1.bet, 200);
    // The answer carries one fight only, so both lists that show it are fetched anew, the second
    // for the fight's division.
    EXPECT_THAT(sent, ElementsAre(MsgWQXGetMyBetListReq::ID, MsgWQXGetPlayOffDivisionReq::ID));
    EXPECT_EQ(champion.getRequestedDivision(), 1);

    // The same fight id replaces the bet held, so the list stays at one.
    answer.fight.fighter1.bet = 500;
    deliverMessage(answer);
    EXPECT_EQ(champion.getMyBets().size(), 1U);
    EXPECT_EQ(champion.getMyBet(5)->fighter1.bet, 500);

    events.clear();
    sent.clear();
    answer.result = E_WQX_RESULT::OverLimit;
    answer.fight.fighter1.bet = 9000;
    // A refused bet carries a stake of 9000 all the same. It must not reach the list, and neither
    // a request nor an event follows.
    deliverMessage(answer);
    EXPECT_EQ(champion.getMyBet(5)->fighter1.bet, 500);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_THAT(prompts.texts(), ElementsAre(tr("CHAMPION_ERROR_RES_C_UPLIMIT")));
}

TEST_F(HandlerChampionTest, AChampionBetIsRefusedApartAndItsAnswerAlwaysTakesTheStake) {
    MsgWQXAllPlayOffPlayer players;
    players.players = {side(kA, 0, 300), side(kB, 0, 400)};
    players.championBetWinnings = 0;
    deliverMessage(players);

    MsgWQXErrorMsg refusal;
    refusal.result = E_WQX_RESULT::NotEnoughCash;
    sent.clear();
    // The refusal is a message of its own with just a result set, so it prompts and leaves the
    // stakes alone.
    deliverMessage(refusal);
    EXPECT_EQ(champion.getFighter(kA)->bet, 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_THAT(prompts.texts(), ElementsAre(tr("CHAMPION_ERROR_RES_C_NO_CASH")));

    MsgWQXChampionBetRes answer;
    answer.unused = static_cast<int32_t>(E_WQX_RESULT::NotEnoughCash); // Not a result: the stake stands.
    answer.playerId = kA;
    answer.amount = 100;
    deliverMessage(answer);
    EXPECT_EQ(champion.getFighter(kA)->bet, 100);
    EXPECT_THAT(sent, ElementsAre(MsgWQXGetAllPlayOffPlayer::ID));
    // Still the one prompt of the refusal: the code in the unused field is not reported.
    EXPECT_EQ(prompts.texts().size(), 1U);

    // A stake on a player who is not in the list adds no entry.
    answer.playerId = 999;
    deliverMessage(answer);
    EXPECT_EQ(champion.getFighter(999), nullptr);
}

// A pay answer settles the winnings whatever it pays; only a payment is told of.
TEST_F(HandlerChampionTest, WinningsAreSettledByTheirPayAnswer) {
    MsgWQXMyBetList bets;
    bets.betWinnings = 450;
    bets.scoreBuffPoints = 3;
    deliverMessage(bets);
    MsgWQXAllPlayOffPlayer players;
    players.championBetWinnings = 800;
    deliverMessage(players);

    // The amount stays 0, yet the pending 450 are cleared and the reward ids taken over.
    MsgWQXGetBetRewardRes nothing;
    nothing.rewardIds = {5};
    deliverMessage(nothing);
    EXPECT_EQ(champion.getPendingBetReward(), 0);
    EXPECT_THAT(champion.getBetRewardIds(), ElementsAre(5));
    EXPECT_TRUE(prompts.described().empty()) << "nothing paid, nothing told";

    deliverMessage(bets);
    MsgWQXGetBetRewardRes paid;
    paid.amount = 450;
    paid.rewardIds = {7, 8};
    deliverMessage(paid);
    EXPECT_EQ(champion.getPendingBetReward(), 0);
    EXPECT_THAT(champion.getBetRewardIds(), ElementsAre(7, 8));

    MsgWQXErrorMsg refused;
    refused.result = E_WQX_RESULT::Failed;
    deliverMessage(refused);
    EXPECT_EQ(champion.getPendingChampionBetReward(), 800);
    // This answer is given no amount, so the text has to take the 800 from what was pending,
    // before that is set to 0.
    MsgWQXGetChampionBetRewardRes paidChampion;
    paidChampion.unused = static_cast<int32_t>(E_WQX_RESULT::Failed); // Not a result: what was announced is paid.
    deliverMessage(paidChampion);
    EXPECT_EQ(champion.getPendingChampionBetReward(), 0);
    EXPECT_THAT(prompts.described(), ElementsAre("amount 7 450", tr("CHAMPION_ERROR_RES_C_ERROR"), "amount 7 800"));

    // With nothing pending no notice shows, but the panels still redraw.
    events.clear();
    deliverMessage(MsgWQXGetChampionBetRewardRes{});
    EXPECT_EQ(prompts.notices.size(), 3U);
    EXPECT_THAT(events, ElementsAre("CHAMPION_MY_BET_UPDATE"));
}

TEST_F(HandlerChampionTest, TheBetRankingPagesAppendAndAnUnchangedOneIsIgnored) {
    MsgWQXBetRangeList page;
    page.listKey = 20;
    page.myRank = 4;
    page.myScore = 900;
    page.rows = {{.rank = 1, .playerId = kA}, {.rank = 2, .playerId = kB}};
    deliverMessage(page);
    // Appended rows go behind the two already held, so the count becomes 3.
    page.listMode = RankPageBody::Mode::Append;
    page.listKey = 40;
    page.rows = {{.rank = 3, .playerId = kC}};
    deliverMessage(page);
    EXPECT_EQ(champion.getBetRangeListCount(), 3);
    EXPECT_EQ(champion.getUserBetScoreInfoByRank(3).playerId, kC);
    EXPECT_EQ(champion.getUserBetScoreInfoByRank(9).rank, 0);

    // The whole message is dropped in this mode, its new score of 1 included.
    page.listMode = RankPageBody::Mode::Unchanged;
    page.myScore = 1;
    deliverMessage(page);
    EXPECT_EQ(champion.getMyBetScore(), 900);

    sent.clear();
    champion.requestBetRangeListReq();
    EXPECT_THAT(sent, ElementsAre(MsgWQXGetBetRangeReq::ID));
}

TEST_F(HandlerChampionTest, AScoreStepClaimMarksTheStepAsked) {
    MsgWQXScoreRewardRes states;
    states.taken = {0, 0, 0, 0};
    deliverMessage(states);
    // The answer to a claim gives the kind but not the step, so the handler marks the step asked
    // for last. Steps count from 0 here: four states cover 0 to 3, and 4 lies beyond.
    champion.requestGetSignalRewardReq(2);
    MsgWQXGetRewardRes claimed;
    claimed.rewardType = HandlerChampion::REWARD_SCORE;
    deliverMessage(claimed);
    EXPECT_FALSE(champion.isCanGetSignalAwardState(2));
    EXPECT_TRUE(champion.isCanGetSignalAwardState(1));
    EXPECT_FALSE(champion.isCanGetSignalAwardState(4)) << "a step without a state counts as claimed";

    // A refused claim only prompts: none of the recorded events is raised.
    events.clear();
    claimed.result = MsgWQXGetRewardRes::Result::AlreadyClaimed;
    deliverMessage(claimed);
    claimed.result = MsgWQXGetRewardRes::Result::NoReward;
    deliverMessage(claimed);
    EXPECT_TRUE(events.empty());
    EXPECT_THAT(prompts.texts(), ElementsAre(tr("CHAMPION_RANK_RESULT_GET"), tr("CHAMPION_RANK_RESULT_NO_REWARD")));
}

TEST_F(HandlerChampionTest, ClaimableRewardsFollowGradeRankAndSteps) {
    summary(Stage::STAGE_RESULTS);
    const auto table = [](int32_t kind, std::vector<WQXReward> rows) {
        MsgWQXRewardCfg config;
        config.rewardType = kind;
        config.tiers = std::move(rows);
        deliverMessage(config);
    };
    // Grades 3 and 4 have a row without a reward, and grade 7 has no row at all, so its lookup
    // gives an empty one.
    table(HandlerChampion::REWARD_FINAL_RANK, {reward(1, 1), reward(2, 2), reward(3, 4, false)});
    table(HandlerChampion::REWARD_BET_RANK, {reward(1, 10), reward(11, 100)});
    table(HandlerChampion::REWARD_SPECIAL, {reward(0, 0)});
    // In a score row the first number is the step and the second the score it needs.
    table(HandlerChampion::REWARD_SCORE, {reward(1, 100), reward(2, 500), reward(3, 2000)});
    EXPECT_EQ(champion.getChampionAwardItemData(HandlerChampion::REWARD_FINAL_RANK, 7).rankTo, 0);
    EXPECT_EQ(champion.getChampionAwardItemData(HandlerChampion::REWARD_BET_RANK, 50).rankFrom, 11);
    EXPECT_EQ(champion.getChampionBetAwardMaxCount(), 100);

    // No champion yet: nothing to claim.
    MsgWQXFinalRange range;
    range.rankGrade = HandlerChampion::kSpecialGrade;
    deliverMessage(range);
    EXPECT_EQ(champion.isHaveAward(HandlerChampion::REWARD_FINAL_RANK), -1);
    EXPECT_EQ(champion.getCanGetAwardCount(1), 0);

    // The winner of the final group is the champion, and only with one known does the reward for
    // the final rank open.
    division({fight(60, HandlerChampion::DIV_FINALS, HandlerChampion::GROUP_FINAL, side(kA), side(kB), kA)});
    EXPECT_EQ(champion.getChampionUserId(), kA);
    EXPECT_EQ(champion.getCanGetAwardCount(1), 1) << "grade 7 takes the special reward";

    MsgWQXBetRangeList page;
    // Rank 12 falls in the row from 11 to 100, and a score of 600 reaches steps 1 and 2 but not
    // the 2000 of step 3.
    page.myRank = 12;
    page.myScore = 600;
    deliverMessage(page);
    MsgWQXScoreRewardRes states;
    states.taken = {1, 0, 0};
    deliverMessage(states);
    EXPECT_EQ(champion.getCanGetAwardCount(2), 1);
    EXPECT_EQ(champion.getCanGetAwardCount(4), 1) << "step 1 is claimed, step 3 not reached";
    // 0 asks for the sum over the kinds: final rank, bet rank and score steps give 1 each.
    EXPECT_EQ(champion.getCanGetAwardCount(0), 3);

    page.rewardTaken = true;
    deliverMessage(page);
    EXPECT_EQ(champion.getCanGetAwardCount(2), 0);

    // A sign-up closes all the claims at once.
    summary(Stage::STAGE_SIGN_UP);
    EXPECT_EQ(champion.getCanGetAwardCount(0), 0);
}

TEST_F(HandlerChampionTest, CardGroupsAreSentOnlyWhole) {
    // Three heroes and three card lists make it whole. An empty card list is allowed, as the next
    // request shows.
    EXPECT_FALSE(champion.requestSetCardGroup({1, 2}, {{}, {}}, {}));
    EXPECT_TRUE(sent.empty());
    champion.requestSetCardGroup({1, 2, 3}, {{11, 12}, {21}, {}}, {});
    EXPECT_THAT(sent, ElementsAre(MsgWQXSetCardGroupReq::ID));

    MsgWQXCardGroup groups;
    groups.groups[0] = {.heroId = 1, .cardIds = {11, 12}};
    groups.groups[1] = {.heroId = 2, .cardIds = {21}};
    deliverMessage(groups);
    EXPECT_THAT(champion.getSelfHero(), ElementsAre(1, 2, 0));
    EXPECT_THAT(champion.getSelfCard()[0], ElementsAre(11, 12));

    // Once the groups are released they bind nothing.
    MsgWQXMain released;
    released.startTime = kNow - 10;
    released.stage = Stage::STAGE_RESULTS;
    released.lineUpReleased = 1;
    released.signedUp = 1;
    deliverMessage(released);
    EXPECT_TRUE(champion.getSelfCard().empty());
    EXPECT_TRUE(champion.getSelfHero().empty());
}

TEST_F(HandlerChampionTest, TheOwnGroupsAreInUseWhileTheTournamentIsEnabled) {
    const HandlerRole& role = *HandlerRole::getInstance();
    MsgWQXCardGroup groups;
    groups.groups[0] = {.heroId = 4, .cardIds = {41, 42}};
    groups.groups[2] = {.heroId = 6, .cardIds = {61}};
    deliverMessage(groups);

    // While the tournament is enabled, HandlerRole counts the cards and heroes of these groups
    // among the equipped ones. Others may be equipped as well, hence the superset.
    summary(Stage::STAGE_DIVISIONS);
    EXPECT_THAT(role.getEquippedCard(), testing::IsSupersetOf({41, 42, 61}));
    EXPECT_THAT(role.getEquippedHero(), testing::IsSupersetOf({4, 6}));

    summary(Stage::STAGE_FINISHED);
    EXPECT_THAT(role.getEquippedCard(), testing::Not(testing::Contains(41)));
    EXPECT_THAT(role.getEquippedHero(), testing::Not(testing::Contains(4)));
}

TEST_F(HandlerChampionTest, ALineUpHeldIsShownWithoutAsking) {
    std::vector<std::string> shown;
    champion.hooks.showLineUps = [&shown](const std::vector<PlayerFormation>& groups, const std::string& name) {
        shown.push_back(name + " " + std::to_string(groups.size()));
    };
    champion.requestGetCardGroup(kB);
    EXPECT_THAT(sent, ElementsAre(MsgWQXGetCombatData::ID));
    EXPECT_TRUE(shown.empty());

    MsgWQXCombatData data;
    data.playerId = kB;
    data.combatData.name = "Brigid";
    data.combatData.heroDefId = 1;
    deliverMessage(data);
    // The line-up is held by now, so it is shown at once, the second time in all, and no second
    // request goes out.
    champion.requestGetCardGroup(kB);
    EXPECT_THAT(shown, ElementsAre("Brigid 1", "Brigid 1"));
    EXPECT_EQ(sent.size(), 1U);
}

TEST_F(HandlerChampionTest, ALineUpTakesOnlyCardsAndArtifactsOfADefinition) {
    MsgWQXCombatData data;
    data.playerId = kB;
    data.combatData.heroDefId = 1;
    // Ids of 0 or below name no definition, so from three cards and three artifacts just those
    // with 7 remain.
    for (const int32_t defId : {-5, 0, 7}) {
        data.combatData.cards.resize(data.combatData.cards.size() + 1);
        data.combatData.cards[data.combatData.cards.size() - 1].cardDefId = defId;
        data.combatData.artifactDefIds.resize(data.combatData.artifactDefIds.size() + 1);
        data.combatData.artifactDefIds[data.combatData.artifactDefIds.size() - 1] = defId;
    }
    deliverMessage(data);
    std::vector<PlayerFormation> groups;
    std::string name;
    ASSERT_TRUE(champion.getCardAndHero(kB, groups, name));
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_EQ(groups[0].cards.size(), 1U);
    EXPECT_EQ(groups[0].artifacts.size(), 1U);
}

TEST_F(HandlerChampionTest, ResetForgetsTheLastAccountsStakes) {
    division({fight(1, 1, 1, side(kA, 300), side(kB))});
    MsgWQXFinalRange range;
    range.rankGrade = 2;
    deliverMessage(range);
    // The stake, the odds and the grade of one account must not show for the next. An unknown
    // grade or player then reads as -1, an unknown stake as 0.
    champion.reset();
    EXPECT_EQ(champion.getUserLastBet(kA), 0);
    EXPECT_EQ(champion.getUserLastOdds(kA), 0);
    EXPECT_EQ(champion.getMyRankGrade(), -1);
    EXPECT_EQ(champion.getRankUserInfo(1).playerId, -1);
}

TEST_F(HandlerChampionTest, AnUnknownErrorCodeIsNamed) {
    MsgWQXErrorMsg error;
    error.result = static_cast<E_WQX_RESULT>(42);
    deliverMessage(error);
    // Ok is no error and prompts nothing, so the one text is that of code 42.
    error.result = E_WQX_RESULT::Ok;
    deliverMessage(error);
    EXPECT_THAT(prompts.texts(), ElementsAre(tr("CHAMPION_ERROR_RES_C_UNKNOW_CODE_#0", 42)));
}

} // namespace
} // namespace qf
