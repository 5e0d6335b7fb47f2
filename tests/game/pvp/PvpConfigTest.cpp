/*
 * Loads the arena tables from XML held in memory and checks both the parsed rows and the lookups
 * made on them. The fixture serves three files under the paths the loader asks for and loads a
 * fresh table for each of its tests, so those tests only read. A last test without the fixture
 * serves one file and expects the load to fail.
 */
#include "game/pvp/model/PvpConfig.h"

#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

// Rows are sorted by element name, so the pick row between the zone rows does not shift them:
// index 3 of the classic rewards is the row for ranks 11 to 50.
constexpr char kLadderRewards[] = R"(<rewards>
    <ZoneRewardItem minrank="1" gold="500" horous="30"/>
    <ZoneRewardItem minrank="2" gold="400"/>
    <ZoneRewardItem minrank="3" maxrank="10" exthorous="2" icon="ladder_icon_3"/>
    <PickRewardItem minrank="1" scroll="2"/>
    <ZoneRewardItem minrank="11" maxrank="50" rewardText="LADDER_REWARD_LOW"/>
</rewards>)";

// The third award has no level and so falls on level 10 again, where its score of 99 must not
// replace 20. Four rows therefore leave three entries.
constexpr char kPeakArena[] = R"(<peak>
    <PeakArenaAwards>
        <Awards><Level>1</Level><Score>30</Score></Awards>
        <Awards><Level>10</Level><Score>20</Score></Awards>
        <Awards><Score>99</Score></Awards>
        <Awards><Level>100</Level><Score>10</Score></Awards>
    </PeakArenaAwards>
    <Interval><RandInterval>0</RandInterval><Ranking>50</Ranking></Interval>
    <Interval><RandInterval>0</RandInterval><Ranking>200</Ranking></Interval>
    <Interval><RandInterval>5</RandInterval><Ranking>900</Ranking></Interval>
    <PeakArenaAwardsLimit><MaxAwardsTake>3</MaxAwardsTake><MaxAwards>9</MaxAwards></PeakArenaAwardsLimit>
</peak>)";

constexpr char kArena[] = R"(<pvp>
    <Global><ThinkTime>30</ThinkTime><ShowTime>5</ShowTime><MaxTickets>10</MaxTickets>
        <GiveTicketTime>3600</GiveTicketTime><MatchOverTime>60</MatchOverTime></Global>
    <Grade><eLv>1</eLv><Score>0</Score><Icon>segment_1</Icon><Name>SEG_BRONZE</Name></Grade>
    <Grade><eLv>2</eLv><Score>100</Score><Name>SEG_SILVER</Name><Segment>SEG_SILVER_TEXT</Segment></Grade>
    <Grade><eLv>3</eLv><Score>300</Score><Name>SEG_GOLD</Name></Grade>
</pvp>)";

class PvpConfigTest : public testing::Test {
protected:
    // The members below are built before this body runs, so texts and files are in place when the
    // table loads. ASSERT macros cannot be used in a constructor, hence EXPECT.
    PvpConfigTest() { EXPECT_TRUE(table.initialize()); }

    const TestCatalog catalog{
        {"SEG_BRONZE", "Bronze"}, {"SEG_SILVER", "Silver"}, {"SEG_SILVER_TEXT", "Silver II"}, {"SEG_GOLD", "Gold"}};
    const MemoryFiles files{{"configs/TounamentReward.xml", kLadderRewards},
                            {"configs/PeakArena.xml", kPeakArena},
                            {"configs/PVP.xml", kArena}};
    PvpConfig table;
};

TEST_F(PvpConfigTest, ReadsTheThreeFiles) {
    ASSERT_EQ(table.classicRewards.size(), 4U);
    EXPECT_EQ(table.classicRewards[0].honor, 30);
    EXPECT_EQ(table.classicRewards[2].icon, "ladder_icon_3");
    EXPECT_EQ(table.classicRewards[3].rewardText, "LADDER_REWARD_LOW");
    ASSERT_EQ(table.pickRewards.size(), 1U);
    EXPECT_EQ(table.pickRewards[0].scroll, 2);

    // A row without a level repeats the last, and the first of a level holds.
    EXPECT_EQ(table.peakRewards.size(), 3U);
    EXPECT_EQ(table.peakRewards.at(10).score, 20);
    // The intervals stop at the first with a random interval; the one before gave the ranking.
    EXPECT_EQ(table.randRanking, 200);
    // The limit itself is excluded: with a ranking of 200, random opponents start at 201.
    EXPECT_TRUE(table.isEnableRand(201));
    EXPECT_FALSE(table.isEnableRand(200));
    EXPECT_EQ(table.maxAwardsTake, 3);
    EXPECT_EQ(table.maxAwards, 9);

    EXPECT_EQ(table.thinkTime, 30);
    EXPECT_EQ(table.matchOverTime, 60);
    ASSERT_EQ(table.segments.size(), 3U);
    EXPECT_EQ(table.segments[0].segmentText, "Bronze");
    // A Segment element takes precedence over Name; grades without one show the text of their
    // name.
    EXPECT_EQ(table.segments[1].segmentText, "Silver II");
    // The span is the distance from the previous grade's score: 300 - 100 = 200.
    EXPECT_EQ(table.segments[2].span, 200);
    EXPECT_EQ(table.segments[0].icon, "segment_1");
}

TEST_F(PvpConfigTest, FindsTheRowsOfRanksScoresAndLevels) {
    struct Case {
        int32_t rank;
        int32_t minRank; // Of the row found.
    };
    const std::vector<PvpConfig::REWARD_ITEM_tag> rows{
        {.minRank = 1}, {.minRank = 2}, {.minRank = 3, .maxRank = 10}, {.minRank = 11, .maxRank = 50}};
    // Rank 7 lies within 3 to 10. Ranks outside the table take the nearest end: 60 gets the last
    // row and 0 the first.
    for (const Case& c : {Case{2, 2}, Case{7, 3}, Case{60, 11}, Case{0, 1}})
        EXPECT_EQ(PvpConfig::findRewardItem(rows, c.rank)->minRank, c.minRank) << "rank " << c.rank;
    const std::vector<PvpConfig::REWARD_ITEM_tag> singles{{.minRank = 5}, {.minRank = 6}};
    EXPECT_EQ(PvpConfig::findRewardItem(singles, 3)->minRank, 5);
    EXPECT_EQ(PvpConfig::findRewardItem({}, 3), nullptr);

    const PvpConfig::REWARD_ITEM_tag range{.minRank = 11, .maxRank = 20, .extraHonor = 2};
    // The extra honor grows by 2 for each rank up from the end of the range: (20 - 11 + 1) * 2 =
    // 20.
    EXPECT_EQ(PvpConfig::calcExtraHonor(range, 11), 20);
    EXPECT_EQ(PvpConfig::calcExtraHonor(range, 20), 2);
    EXPECT_EQ(PvpConfig::calcExtraHonor(range, 21), 0);
    // A row without a maximum covers one rank, which gets the amount once.
    EXPECT_EQ(PvpConfig::calcExtraHonor({.minRank = 4, .extraHonor = 7}, 4), 7);

    // A grade begins at its own score, so 100 is already level 2; scores below zero stay in the
    // first grade.
    for (auto [score, level] : {std::pair{99, 1}, {100, 2}, {5000, 3}, {-5, 1}})
        EXPECT_EQ(table.getPvPSegmentInfo(score)->level, level) << "score " << score;
    EXPECT_EQ(table.getPvPSegmentInfoByLev(2)->score, 100);
    EXPECT_EQ(table.getPvPSegmentInfoByLev(4), nullptr);

    EXPECT_EQ(table.getSuperPvpRewardByRank(1)->score, 30);
    // A level is the last rank its row covers, so rank 11 belongs to the row of level 100. Unlike
    // the ladder rewards, ranks outside the table find nothing.
    EXPECT_EQ(table.getSuperPvpRewardByRank(11)->score, 10);
    EXPECT_EQ(table.getSuperPvpRewardByRank(101), nullptr);
    EXPECT_EQ(table.getSuperPvpRewardByRank(0), nullptr);
}

TEST(PvpConfig, AMissingFileStopsTheLoading) {
    const NoFiles nothingElse;
    // With only the first file served, loading gets past the rewards and fails at the peak table.
    const MemoryFiles files{{"configs/TounamentReward.xml", kLadderRewards}};
    const ToleratedError missing{"PeakArena.xml"};
    PvpConfig table;
    EXPECT_FALSE(table.initialize());
    EXPECT_TRUE(table.segments.empty());
}

} // namespace
} // namespace qf
