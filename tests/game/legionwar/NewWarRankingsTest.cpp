/*
 * Feeds hand-built server messages to the two legion war models, rankings and fight records, and
 * checks what they hold afterwards. The small builders supply the rows, pages, reward ranges and
 * reports, with defaults for values a test does not care about. Within a test the messages go to
 * one object in sequence, so later expectations rest on what earlier messages left behind. Moving
 * or removing a message therefore changes the results after it.
 */
#include "game/legionwar/model/NewWarRankings.h"

#include "game/legionwar/model/NewWarRecords.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::ElementsAre;
using Mode = RankPageBody::Mode;

WQXUserBetScoreInfo entry(int32_t rank, int32_t score, int64_t id = 0) {
    return {.rank = rank, .playerId = id, .score = score};
}

RankPageBody page(Mode mode, std::vector<WQXUserBetScoreInfo> rows, int32_t version = 5, int32_t myRank = 2,
                  bool taken = false) {
    return {.listKey = version, .myRank = myRank, .myScore = 90, .rewardTaken = taken, .listMode = mode, .rows = rows};
}

// The number of items doubles as a fingerprint: a test tells which range was picked by counting
// its rewards. With 0 items the range exists but gives nothing.
WQXReward range(int32_t from, int32_t to, int32_t items) {
    WQXReward reward{.rankFrom = from, .rankTo = to};
    for (int32_t i = 0; i < items; ++i)
        reward.rewards.push_back({.kind = ERewardItemType::Gold, .id = from, .count = 100});
    return reward;
}

std::vector<int32_t> ranksOf(const std::vector<WQXUserBetScoreInfo>& rows) {
    std::vector<int32_t> ranks;
    for (const auto& row : rows)
        ranks.push_back(row.rank);
    return ranks;
}

TEST(NewWarRankings, PagesReplaceAppendOrLeaveTheListAndTheMembersComeOutByScore) {
    NewWarRankings rankings;
    rankings.applyRankInfo(GW_REWARD_PERSON, page(Mode::Replace, {entry(1, 50), entry(2, 40)}));
    rankings.applyRankInfo(GW_REWARD_PERSON, page(Mode::Append, {entry(4, 10)}, 6, 3));
    EXPECT_EQ(rankings.getRankListCount(GW_REWARD_PERSON), 3);
    EXPECT_EQ(rankings.getRankVersion(GW_REWARD_PERSON), 6);
    EXPECT_EQ(rankings.getUserInfoByRank(GW_REWARD_PERSON, 4).score, 10) << "found by its rank, not its place";
    // The list holds ranks 1, 2 and 4, so rank 3 is missing although the list has three rows.
    EXPECT_EQ(rankings.getUserInfoByRank(GW_REWARD_PERSON, 3).rank, 0) << "a gap gives the empty entry";

    // The page carries a row, version 99, rank 40 and a taken reward, all unlike the stored
    // values, so anything that leaked through would show in the checks below.
    rankings.applyRankInfo(GW_REWARD_PERSON, page(Mode::Unchanged, {entry(9, 1)}, 99, 40, true));
    EXPECT_EQ(rankings.getRankVersion(GW_REWARD_PERSON), 6) << "unchanged keeps everything";
    EXPECT_EQ(rankings.getMyRankGrade(GW_REWARD_PERSON), 3);
    EXPECT_TRUE(rankings.isCanGetAward(GW_REWARD_PERSON));
    EXPECT_EQ(rankings.getRankListCount(GW_REWARD_PERSON), 3);

    // The scores 5, 70 and 20 arrive out of order and must come out as 70, 20, 5. The appended 30
    // then belongs between 70 and 20, which puts rank 7 second.
    rankings.applyRankInfo(GW_REWARD_PERSON_IN_GUILD, page(Mode::Replace, {entry(3, 5), entry(1, 70), entry(2, 20)}));
    EXPECT_THAT(ranksOf(rankings.getPersonInGuildList()), ElementsAre(1, 2, 3));
    rankings.applyRankInfo(GW_REWARD_PERSON_IN_GUILD, page(Mode::Append, {entry(7, 30)}));
    EXPECT_THAT(ranksOf(rankings.getPersonInGuildList()), ElementsAre(1, 7, 2, 3)) << "sorted again, appended rows too";
    EXPECT_EQ(rankings.getRankListCount(GW_REWARD_GUILD), 0) << "another type is untouched";
}

TEST(NewWarRankings, ARankTakesTheFirstRangeThatCoversItAndIsClaimableOnlyAfterTheFight) {
    NewWarRankings rankings;
    // The two pages overlap on ranks 2 and 3. Rank 2 must get the two items of the earlier range,
    // not the single item of 2-10.
    rankings.applyRewardCfg(GW_REWARD_GUILD, {.append = false, .tiers = {range(0, 3, 2)}});
    rankings.applyRewardCfg(GW_REWARD_GUILD, {.append = true, .tiers = {range(2, 10, 1), range(11, 20, 0)}});
    EXPECT_EQ(rankings.getChampionAwardByType(GW_REWARD_GUILD).size(), 3U);
    EXPECT_EQ(rankings.getAwardItemData(GW_REWARD_GUILD, 2).rewards.size(), 2U) << "1-3 before 2-10";
    EXPECT_EQ(rankings.getAwardItemData(GW_REWARD_GUILD, 7).rankFrom, 2);
    EXPECT_TRUE(rankings.getAwardItemData(GW_REWARD_GUILD, 30).rewards.empty());

    // Rank 0 is not claimable even though the first range starts at 0. Rank 15 falls in 11-20,
    // which has no items, and rank 30 in no range at all.
    const struct {
        int32_t myRank;
        bool taken;
        E_NEWWAR_STAGE stage;
        int32_t claimable;
    } cases[] = {
        {2, false, NEWWAR_STAGE_REWARD, 1},  {2, false, NEWWAR_STAGE_OVER, 1},   {2, false, NEWWAR_STAGE_FIGHT, 0},
        {2, true, NEWWAR_STAGE_REWARD, 0},   {0, false, NEWWAR_STAGE_REWARD, 0}, {15, false, NEWWAR_STAGE_REWARD, 0},
        {30, false, NEWWAR_STAGE_REWARD, 0},
    };
    // A page without rows still sets the own rank and the taken flag, and leaves the reward ranges
    // loaded above in place.
    for (const auto& c : cases) {
        rankings.applyRankInfo(GW_REWARD_GUILD, page(Mode::Replace, {}, 1, c.myRank, c.taken));
        EXPECT_EQ(rankings.getGetHaveAward(GW_REWARD_GUILD, c.stage), c.claimable)
            << "rank " << c.myRank << " taken " << c.taken << " stage " << c.stage;
    }
    rankings.applyRankInfo(GW_REWARD_GUILD, page(Mode::Replace, {}, 1, 2, false));
    // Claiming marks the reward as taken locally, and the mark lasts until the next page brings
    // its own flag.
    rankings.setClaimed(GW_REWARD_GUILD);
    EXPECT_EQ(rankings.getGetHaveAward(GW_REWARD_GUILD, NEWWAR_STAGE_REWARD), 0);
    rankings.applyRankInfo(GW_REWARD_GUILD, page(Mode::Replace, {}, 1, 2, false));
    EXPECT_EQ(rankings.getGetHaveAward(GW_REWARD_GUILD, NEWWAR_STAGE_REWARD), 1) << "the server's flag wins";
}

FightReport report(int64_t time, int64_t enemyId, std::string enemyName) {
    FightReport fight;
    fight.fightTime = time;
    fight.selfGroup.playerId = 5;
    fight.selfGroup.name = "Ours";
    fight.enemyGroup.playerId = enemyId;
    fight.enemyGroup.name = enemyName;
    fight.enemyGuildName = "Iron Wolves";
    fight.enemyGuildFlag = 3;
    return fight;
}

MsgGuildWarReportRes reportPage(bool append, bool last, std::vector<FightReport> reports) {
    MsgGuildWarReportRes message;
    message.isAppend = append ? 1 : 0;
    message.isLastPart = last ? 1 : 0;
    message.reports = std::move(reports);
    return message;
}

TEST(NewWarRecords, PagesOfReportsMakeOneListWhoseMonstersAreNamedAndUnseenOnesCounted) {
    NewWarRecords records;
    // An enemy player id of 0 marks a monster troop. Its guild name and flag 3 from the message
    // are then replaced.
    records.applyReports(reportPage(false, false, {report(100, 9, "Rival"), report(300, 0, "monster_key")}));
    records.applyReports(reportPage(true, true, {report(200, 8, "Other")}));
    ASSERT_EQ(records.reports.size(), 3U);
    EXPECT_EQ(records.latestFightTime(), 300);
    EXPECT_EQ(records.reports[0].enemyGuildName.str(), "Iron Wolves");
    EXPECT_EQ(records.reports[1].enemyGuildFlag, 1) << "a monster troop fights for the monsters' guild";
    EXPECT_NE(records.reports[1].enemyGuildName.str(), "Iron Wolves");

    // The text is an id and a fight time joined by an underscore. With fights at 100, 300 and 200,
    // "7_150" leaves two later ones and "7_300" none. Another id, or no time, counts all three.
    const struct {
        std::string seen;
        int32_t unseen;
    } cases[] = {{"", 3}, {"7_150", 2}, {"7_300", 0}, {"6_150", 3}, {"7", 3}, {"7_0", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(records.countUnseen(c.seen, 7), c.unseen) << c.seen;

    records.applyReports(reportPage(false, true, {report(50, 9, "Rival")}));
    EXPECT_EQ(records.reports.size(), 1U) << "a first page starts the list anew";

    // However many pages the list takes, every report of it is kept.
    constexpr size_t kPages = 12;
    const std::vector<FightReport> many(MsgGuildWarReportRes::kMaxReports, report(1, 9, "Rival"));
    // None of these pages is marked as the last, yet their reports count at once. The extra 1 in
    // the total is the report left from the page before.
    for (size_t page = 0; page < kPages; ++page)
        records.applyReports(reportPage(true, false, many));
    EXPECT_EQ(records.reports.size(), 1 + kPages * MsgGuildWarReportRes::kMaxReports);
}

} // namespace
} // namespace qf
