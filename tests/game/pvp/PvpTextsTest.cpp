/*
 * Checks the texts of the arena views through static functions, so no view has to be built. Where
 * wording matters, a small catalog maps text keys to short phrases whose #0 and #1 are filled with
 * the arguments, which makes the chosen key and the argument order visible in the result.
 */
#include "game/pvp/view/MsgBoxRankAward.h"
#include "game/pvp/view/RequestBuyPvpATL.h"
#include "game/pvp/view/ScreenPvpRank.h"
#include "tests/support/Matchers.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

using ChargeType = MsgChargeTounament::CHARGE_TYPE;

TEST(PvpTexts, TheCoolDownShowsItsMinutesAndSecondsWithoutTheHours) {
    struct Case {
        int64_t left;
        int64_t minutes;
        int64_t seconds;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is dropped and 2 and 5 remain. A
    // time already past counts as zero.
    for (const Case& c : {Case{65, 1, 5}, Case{3725, 2, 5}, Case{0, 0, 0}, Case{-30, 0, 0}}) {
        const auto [minutes, seconds] = PanelPvpRank::coolingMinutesAndSeconds(c.left);
        EXPECT_EQ(minutes, c.minutes) << c.left;
        EXPECT_EQ(seconds, c.seconds) << c.left;
    }
}

TEST(PvpTexts, APurchaseAsksWithItsPriceAndTellsItsOutcome) {
    const TestCatalog catalog{{"PVP_CHARGE_ROB_TIME_#0_#1", "#1 for #0?"},
                              {"PVP_CHARGE_CLASSIC_TIME_#0", "Rest ends for #0?"},
                              {"PVP_CHARGE_SUCCESS", "Bought"},
                              {"PVP_CHARGE_RESULT_NOT_ENOUGH_MONEY", "Too poor"},
                              {"PVP_CHARGE_RESULT_OTHER_FAILED", "Failed"}};
    // The price fills #0 and the duration #1, so the price ends the sentence although it is the
    // first argument.
    EXPECT_THAT(RequestBuyPvpATL::confirmationText(ChargeType::RobTime, 30, 1800), testing::EndsWith(" for 30?"));
    EXPECT_THAT(RequestBuyPvpATL::confirmationText(ChargeType::RobTime, 30, 1800), testing::HasSubstr("30"));
    // This kind has no duration in its text, so the 0 passed here does not show.
    EXPECT_EQ(RequestBuyPvpATL::confirmationText(ChargeType::ClassicTime, 10, 0), "Rest ends for 10?");
    EXPECT_EQ(RequestBuyPvpATL::outcomeText(0), "Bought");
    EXPECT_EQ(RequestBuyPvpATL::outcomeText(1), "Too poor");
    EXPECT_EQ(RequestBuyPvpATL::outcomeText(2), "Failed");
    // A code without a text of its own tells nothing, neither a success nor a failure it cannot know of.
    for (const int32_t unknown : {3, 256, -1})
        EXPECT_EQ(RequestBuyPvpATL::outcomeText(unknown), "") << unknown;
}

TEST(PvpTexts, ARewardTierNamesItsRanksAndOnlyTheRewardsItHas) {
    const TestCatalog catalog{
        {"PVP_RANK_AWARD_ITEM_RANK_LAST_#0", "from #0"}, {"PVP_RANK_AWARD_ITEM_RANK_#0_#1", "#0-#1"},
        {"PVP_RANK_AWARD_ITEM_RANK_#0", "#0"},           {"PVP_RANK_AWARD_ITEM_AWARD", "Daily:"},
        {"PVP_RANK_AWARD_ITEM_GOLD_#0", " #0g"},         {"PVP_RANK_AWARD_ITEM_HONOR_#0", " #0h"},
        {"PVP_RANK_AWARD_ITEM_SCROLL_#0", " #0s"}};
    // The flag decides before the range does: a maximum of 5000 is set, yet only the first rank is
    // named.
    EXPECT_EQ(RankAwardItem::rankText({.minRank = 201, .maxRank = 5000, .flag = 1}), "from 201");
    EXPECT_EQ(RankAwardItem::rankText({.minRank = 4, .maxRank = 10}), "4-10");
    // Without a maximum the tier is a single rank and takes the one-number text.
    EXPECT_EQ(RankAwardItem::rankText({.minRank = 2}), "2");
    EXPECT_EQ(RankAwardItem::awardText({}), "Daily:");
    // Amounts of zero are left out, here the honor, and gold is grouped by thousands.
    EXPECT_EQ(RankAwardItem::awardText({.gold = 1234567, .scroll = 2}), "Daily: 1,234,567g 2s");
}

TEST(PvpTexts, ARefusedChallengeIsExplainedByItsCode) {
    const TestCatalog catalog{{"PVP_RANK_CHALLENGE_RESULT_COOLING_DOWN", "Rest first"}};
    // Code 4 is the refusal during the cool-down; a code without a text gives an empty string.
    EXPECT_EQ(RankPlayerItem::refusalText(4), "Rest first");
    EXPECT_EQ(RankPlayerItem::refusalText(42), "");
}

} // namespace
} // namespace qf
