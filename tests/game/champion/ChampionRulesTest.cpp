/*
 * Checks the arithmetic and the choices of the tournament's betting: winnings, typed stakes,
 * totals, and which buff, row or reward applies. The rule functions get plain values or hand-built
 * fight records, so no handler or server is needed. ChampionConfig gets its tiers from XML held in
 * memory, and its lookups hand out the thresholds against which a stake or a count of rounds is
 * measured.
 */
#include "game/champion/model/ChampionRules.h"

#include "game/champion/model/ChampionConfig.h"
#include "tests/support/LogGuard.h"
#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

#include <limits>

namespace qf {
namespace {

namespace rules = ChampionRules;

constexpr int64_t kA = 101;
constexpr int64_t kB = 202;

WQXUserInfo side(int64_t id, int32_t bet, int32_t odds) {
    return WQXUserInfo{.playerId = id, .bet = bet, .odds = odds};
}

// A winner of 0 leaves the fight undecided. buffA belongs to the first fighter and buffB to the
// second.
WQXFightRecord fight(int32_t group, WQXUserInfo a, WQXUserInfo b, int64_t winner = 0, int32_t buffA = 0,
                     int32_t buffB = 0) {
    WQXFightRecord record;
    record.fightId = group;
    record.group = group;
    record.fighter1 = std::move(a);
    record.fighter2 = std::move(b);
    record.winnerId = winner;
    record.buff1 = buffA;
    record.buff2 = buffB;
    return record;
}

TEST(ChampionRules, WinningsRoundUpAndNeverOverflow) {
    struct Case {
        int64_t stake;
        int32_t odds;
        int64_t won;
    };
    constexpr int32_t kMaxStake = std::numeric_limits<int32_t>::max();
    // Odds are in hundredths, and a part of a unit is rounded up: 101 * 235 = 23735 gives 238.
    // Odds of 0 win nothing, nor does a stake of 0 or below. The last case passes 32 bits before
    // it is divided, so the product has to be made in 64.
    for (const Case& c : {Case{100, 150, 150}, Case{100, 155, 155}, Case{1, 150, 2}, Case{100, 235, 235},
                          Case{101, 235, 238}, Case{250, 133, 333}, Case{0, 150, 0}, Case{-5, 150, 0}, Case{100, 0, 0},
                          Case{kMaxStake, 500, (int64_t{kMaxStake} * 500 + 99) / 100}})
        EXPECT_EQ(rules::winnings(c.stake, c.odds), c.won) << c.stake << " at " << c.odds;
}

TEST(ChampionRules, ATypedStakeIsANumberWithinItsCeiling) {
    struct Case {
        std::string_view text;
        int64_t ceiling;
        int32_t stake;
    };
    // Digits are read up to the first other character, so "12ab" is 12, and text without a number
    // in front is 0. A number too long for 64 bits still ends at the ceiling. With a ceiling of
    // 2^40 the 32 bits of the result set the limit instead.
    for (const Case& c : {Case{"300", 1000, 300}, Case{"abc", 1000, 0}, Case{"", 1000, 0}, Case{"12ab", 1000, 12},
                          Case{"5000", 1000, 1000}, Case{"99999999999999999999999", 1000, 1000},
                          Case{"99999999999", int64_t{1} << 40, std::numeric_limits<int32_t>::max()},
                          Case{"-7", 1000, 0}, Case{"300", 0, 0}})
        EXPECT_EQ(rules::parseStake(c.text, c.ceiling), c.stake) << "'" << c.text << "' within " << c.ceiling;
    EXPECT_EQ(rules::clampStake(-100, 500), 0);
    EXPECT_EQ(rules::oddsText(150), "1.50");
    EXPECT_EQ(rules::oddsText(0), "0.00");
}

TEST(ChampionRules, AUserKeepsTheValuesOfHisHighestFight) {
    ChampionDivisions divisions;
    divisions[1] = {fight(1, side(kA, 300, 150), side(kB, 200, 180), 0, 2, 3),
                    fight(11, side(kA, 400, 170), side(7, 100, 210), 0, 1, 0)};
    // A decided fight keeps the odds, but neither bet nor buff.
    divisions[11] = {fight(41, side(kB, 900, 250), side(8, 50, 120), kB, 3, 1)};
    // kA is in groups 1 and 11 and keeps what stands in 11. The highest fight of kB is decided,
    // and its bet of 0 stands: the 200 from group 1 do not come back.
    const auto last = rules::lastBetsOf(divisions);
    EXPECT_EQ(last.at(kA).group, 11);
    EXPECT_EQ(last.at(kA).bet, 400);
    EXPECT_EQ(last.at(kA).odds, 170);
    EXPECT_EQ(last.at(kA).buff, 1);
    EXPECT_EQ(last.at(kB).group, 41);
    EXPECT_EQ(last.at(kB).odds, 250);
    EXPECT_EQ(last.at(kB).bet, 0);
    EXPECT_EQ(last.at(kB).buff, 0);
    EXPECT_FALSE(last.contains(9));
}

TEST(ChampionRules, TotalsCountOnlyTheWinningSides) {
    const std::vector<WQXFightRecord> bets = {fight(1, side(kA, 250, 133), side(kB, 100, 200), kA),
                                              fight(2, side(5, 0, 150), side(6, 70, 300), 0)};
    // Stakes count whatever the outcome, 250 + 100 + 0 + 70. Winnings come from the decided fight
    // alone, 250 * 1.33 = 332.5 rounded up to 333.
    const rules::Totals fights = rules::fightBetTotals(bets);
    EXPECT_EQ(fights.stake, 420);
    EXPECT_EQ(fights.winnings, 333);

    const std::vector<WQXUserInfo> players = {side(kA, 100, 150), side(kB, 200, 300)};
    // -1 matches no player here, so nothing is won. With kB as the champion, 200 at 3.00 gives
    // 600, and the 100 on kA bring nothing.
    EXPECT_EQ(rules::championBetTotals(players, -1).winnings, 0);
    EXPECT_EQ(rules::championBetTotals(players, kB).stake, 300);
    EXPECT_EQ(rules::championBetTotals(players, kB).winnings, 600);
}

TEST(ChampionConfigTable, TiersAreFoundByThresholdWithTheFirstAsFallBack) {
    const MemoryFiles files{{"configs/WQXBuff.xml", R"(<r>
        <BetBuff>
          <BuffDef><Bet>0</Bet><Attack>1</Attack><Hp>1</Hp><Range>1</Range></BuffDef>
          <BuffDef><Bet>1000</Bet><Attack>2</Attack><Hp>3</Hp><Range>4</Range></BuffDef>
          <BuffDef><Bet>5000</Bet><Attack>5</Attack><Hp>6</Hp><Range>7</Range></BuffDef>
        </BetBuff>
        <ScoreAddition><Def><RoundCount>2</RoundCount><Percent>5</Percent></Def>
          <Def><RoundCount>5</RoundCount><Percent>9</Percent></Def></ScoreAddition></r>)"}};
    ChampionConfig table;
    ASSERT_TRUE(table.initialize());
    // The highest threshold not above the stake decides, so 999 stays on the tier of 0 and 1000
    // takes the next one at once. Past the last tier, the last one holds.
    EXPECT_EQ(table.getBetBuff(999)->bet, 0);
    EXPECT_EQ(table.getBetBuff(1000)->bet, 1000);
    EXPECT_EQ(table.getBetBuff(4999)->range, 4);
    EXPECT_EQ(table.getBetBuff(100000)->bet, 5000);
    EXPECT_EQ(table.getNextBetBuff(1000)->bet, 5000);
    EXPECT_EQ(table.getNextBetBuff(5000), nullptr);
    // Score buffs have no fall-back: one round is below the first step of 2 and gives null, which
    // a caller must expect.
    EXPECT_EQ(table.getScoreBuff(1), nullptr);
    EXPECT_EQ(table.getScoreBuff(2)->percent, 5);
    EXPECT_EQ(table.getScoreBuff(4)->percent, 5);
    EXPECT_EQ(table.getScoreBuff(9)->percent, 9);
    EXPECT_EQ(ChampionConfig::getBuffIconByType(ChampionConfig::Range), "douqi_buff_03");
    for (int32_t type : {0, 4}) {
        EXPECT_EQ(ChampionConfig::getBuffNameByType(type), "");
        EXPECT_EQ(ChampionConfig::getBuffIconByType(type), "");
    }
}

TEST(ChampionRules, ABuffIsEarnedByAKnownTypeAtATiersStake) {
    struct Case {
        rules::BuffReach reach;
        bool earned;
    } const cases[] = {
        {{.stake = 499, .tierBet = 500, .hasTier = true, .knownType = true}, false}, // below the first tier
        {{.stake = 500, .tierBet = 500, .hasTier = true, .knownType = true}, true},
        {{.stake = 90000, .tierBet = 50000, .hasTier = true, .knownType = true}, true}, // beyond the last
        {{.stake = 900, .tierBet = 500, .hasTier = true, .knownType = false}, false},   // no buff of that type
        {{.stake = 900, .tierBet = 0, .hasTier = false, .knownType = true}, false},     // no tiers
    };
    // A stake equal to the threshold is enough, but both flags must hold as well: in the last case
    // 900 is above 0, and yet nothing is earned without a tier.
    for (const Case& test : cases)
        EXPECT_EQ(rules::hasEarnedBuff(test.reach), test.earned) << test.reach.stake << " on " << test.reach.tierBet;
}

TEST(ChampionRules, OnlyTheScoreRowReachedExactlyStandsOutAndRowsAheadAreGrey) {
    struct Case {
        int32_t rounds;
        int32_t roundCount;
        bool greyed;
        bool opaque;
    } const cases[] = {
        {3, 2, false, false}, // passed
        {3, 5, true, false},  // ahead
        {5, 5, false, true},  // reached exactly
        {9, 8, false, false}, // beyond the last
        {0, 2, true, false},
    };
    for (const Case& test : cases) {
        // A row is grey while its count lies ahead and opaque only on equality, so after 9 rounds
        // the row for 8 is neither.
        const rules::ScoreRowLook look = rules::scoreRowLook(test.rounds, test.roundCount);
        EXPECT_EQ(look.greyed, test.greyed) << test.rounds << " of " << test.roundCount;
        EXPECT_EQ(look.opaque, test.opaque) << test.rounds << " of " << test.roundCount;
    }
    // Whole percent go in here, unlike the odds, whose 150 becomes 1.50.
    EXPECT_EQ(rules::percentText(5), "5.00");
}

TEST(ChampionRules, ARankingsClaimAsksForTheKindOfTheShownRanking) {
    struct Case {
        int32_t shown;
        int32_t grade;
        int32_t kind;
    } const cases[] = {
        {rules::kFinalRankReward, 0, rules::kFinalRankReward},
        {rules::kFinalRankReward, 6, rules::kFinalRankReward},
        {rules::kFinalRankReward, 7, rules::kSpecialReward}, // beyond the graded places
        {rules::kBetRankReward, 9, rules::kBetRankReward},
        {4, 2, rules::kBetRankReward}, // the score steps' own claims go elsewhere
    };
    // The grade matters to the final ranking alone: with the bet ranking, a grade of 9 changes
    // nothing.
    for (const Case& test : cases)
        EXPECT_EQ(rules::rankClaimKind(test.shown, test.grade), test.kind) << test.shown << " grade " << test.grade;
}

TEST(ChampionConfigTable, BelowTheFirstThresholdTheFirstTierStands) {
    const MemoryFiles files{{"configs/WQXBuff.xml", R"(<r><BetBuff>
          <BuffDef><Bet>100</Bet><Attack>1</Attack><Hp>1</Hp><Range>1</Range></BuffDef>
          <BuffDef><Bet>500</Bet><Attack>2</Attack><Hp>2</Hp><Range>2</Range></BuffDef></BetBuff></r>)"}};
    ChampionConfig table;
    ASSERT_TRUE(table.initialize());
    // 50 reaches no threshold, yet the tier of 100 is returned. A caller must therefore compare
    // the stake with the tier's bet before the buff counts as earned.
    EXPECT_EQ(table.getBetBuff(50)->bet, 100);
    EXPECT_TRUE(table.getScoreBuffs().empty());
    ChampionConfig empty;
    EXPECT_EQ(empty.getBetBuff(50), nullptr);
    EXPECT_EQ(empty.getNextBetBuff(50), nullptr);
}

TEST(ChampionConfigTable, AnIncompleteRowEndsTheReading) {
    const MemoryFiles files{{"configs/WQXBuff.xml", R"(<r><BetBuff>
          <BuffDef><Bet>100</Bet><Attack>1</Attack><Hp>1</Hp><Range>1</Range></BuffDef>
          <BuffDef><Bet>500</Bet><Attack>2</Attack><Hp>2</Hp></BuffDef>
          <BuffDef><Bet>900</Bet><Attack>2</Attack><Hp>2</Hp><Range>3</Range></BuffDef></BetBuff>
        <ScoreAddition><Def><RoundCount>2</RoundCount><Percent>5</Percent></Def></ScoreAddition></r>)"}};
    ChampionConfig table;
    // The second row lacks its Range, which stops the load there. The first row stays in the
    // table, so a failed load does not mean an empty one.
    EXPECT_FALSE(table.initialize());
    ASSERT_EQ(table.getBetBuffs().size(), 1U);
    EXPECT_TRUE(table.getScoreBuffs().empty()) << "the score buffs are not read";

    ChampionConfig missing;
    EXPECT_FALSE(missing.read("configs/None.xml"));
}

} // namespace
} // namespace qf
