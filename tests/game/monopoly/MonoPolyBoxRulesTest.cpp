/*
 * Checks the rules behind four monopoly boxes through static functions, without opening a box: the
 * outcome of a fight or game, the mode of the cell options, the prices, and the text of a reward
 * tier. The prices are whole-number percentages, tested where rounding or number size would show.
 */
#include "game/monopoly/view/MsgBoxMonoPolyCombatResult.h"
#include "game/monopoly/view/MsgBoxMonoPolyOption.h"
#include "game/monopoly/view/MsgBoxMonoPolyReward.h"
#include "game/monopoly/view/MsgBoxMonoPolyTemple.h"

#include <gtest/gtest.h>

#include <limits>

namespace qf {
namespace {

// The owner is seat 1 in each event; fields not named here keep their defaults.
RICHMAN_ACTION_EVENT event(int32_t action, int32_t num = 0, int32_t param1 = 0) {
    return {.ownerUser = 1, .action = action, .num = num, .param1 = param1};
}

TEST(MonoPolySettlement, AFightSumsTheGoldAndListsWhatWasLostInOrder) {
    using Box = MsgBoxMonoPolyCombatResult;
    // Action 1 adds gold and 2 takes it, while 41 is passed over: 5 - 7 + 40 = 38. Actions 4 and
    // 51 list a lost card and a lost hero, with the id from param1 and an amount of 1.
    const Box::FightTally mixed = Box::tally(
        {event(1, 5), event(2, 7), event(41, 33), event(4, 0, 201), event(51, 0, 301), event(4, 0, 601), event(1, 40)});
    EXPECT_EQ(mixed.gold, 38);
    ASSERT_EQ(mixed.lost.size(), 3U);
    EXPECT_EQ(mixed.lost[0], (RewardItem{ERewardItemType::Card, 201, 1}));
    EXPECT_EQ(mixed.lost[1], (RewardItem{ERewardItemType::Hero, 301, 1}));
    EXPECT_EQ(mixed.lost[2], (RewardItem{ERewardItemType::Card, 601, 1}));

    EXPECT_EQ(Box::tally({event(1, 5), event(2, 7)}).gold, -2);
    EXPECT_EQ(Box::tally({}).gold, 0);

    // Winning takes both param1 and userCellIndex at 1. The owner stays 1 throughout, so it
    // doesn't decide the last case.
    RICHMAN_ACTION_EVENT over = event(103, 12, 1);
    over.userCellIndex = 1;
    EXPECT_TRUE(Box::isGameWon(over));
    over.param1 = 0;
    EXPECT_FALSE(Box::isGameWon(over)) << "the own seat without the win flag lost";
    over.param1 = 1;
    over.userCellIndex = 2;
    EXPECT_FALSE(Box::isGameWon(over));
}

// The robber's bits matter only on a rival's plot. Offered alone gives the robber, offered and
// spent together give no mode, and spent alone leaves the ordinary visit. Owners 0 and -1 both
// mean a free plot.
TEST(MonoPolyCellOption, TheCellAndTheRobbersBitsChooseTheMode) {
    using Box = MsgBoxMonoPolyOption;
    using Mode = Box::Mode;
    using namespace MonoPolyCellType;
    struct Case {
        int32_t type, owner, actionStatus;
        Mode mode;
    };
    const Case cases[] = {
        {kHousePlot, 0, 0, Mode::FreePlot},
        {kHousePlot, -1, Box::kRobberOffered, Mode::FreePlot},
        {kHousePlot, 1, 0, Mode::OwnHouse},
        {kHousePlot, 3, 0, Mode::OtherHouse},
        {kHousePlot, 3, Box::kRobberSpent, Mode::OtherHouse},
        {kHousePlot, 2, Box::kRobberOffered, Mode::Robber},
        {kHousePlot, 2, Box::kRobberOffered | Box::kRobberSpent, Mode::None},
        {kPrison, 0, 0, Mode::Prison},
        {kTemple, 0, 0, Mode::None},
        {kGodBuilding, 1, 0, Mode::None},
    };
    for (const Case& c : cases) {
        const MonoPolyConfig::MonoPolyBlock_Cfg cell{.ownerUser = c.owner, .cellType = c.type};
        EXPECT_EQ(Box::modeOf(cell, c.actionStatus), c.mode) << c.type << " " << c.owner << " " << c.actionStatus;
    }
    // The first value is the given percentage of the cost: 400 is 50% of 800. For 100 at 30%,
    // 333.3 becomes 333.
    EXPECT_EQ(Box::godBuildingCost(400, 50), 800);
    EXPECT_EQ(Box::godBuildingCost(333, 100), 333);
    EXPECT_EQ(Box::godBuildingCost(100, 30), 333) << "the share truncates";
}

// The cost is purse times rate over 100. At 30,000,000 and 100 the product is 3,000,000,000, above
// the 32-bit limit of 2,147,483,647, and 16,777,217 is the first whole number a float can't hold.
TEST(MonoPolyTemple, APrayerCostsItsShareOfAnyPurseExactly) {
    using Temple = MsgBoxMonoPolyTemple;
    EXPECT_EQ(Temple::costOf(2000, 10), 200);
    EXPECT_EQ(Temple::costOf(999, 10), 99) << "the share truncates";
    EXPECT_EQ(Temple::costOf(-5, 10), 0) << "toward zero";
    EXPECT_EQ(Temple::costOf(30'000'000, 100), 30'000'000) << "past 32 bits in the product";
    EXPECT_EQ(Temple::costOf(16'777'217, 100), 16'777'217) << "past a float's whole numbers";
    // The cost isn't capped at the purse: 150% of it comes to 45,000,000.
    EXPECT_GT(Temple::costOf(30'000'000, 150), 30'000'000) << "a rate above the purse cannot be paid";
    EXPECT_EQ(Temple::costOf(std::numeric_limits<int32_t>::max(), 100), std::numeric_limits<int32_t>::max());
}

// Equal ends give a single number, "4" and not "4~4".
TEST(MonoPolyRewardTiers, ATierOfOneValueShowsItOnce) {
    EXPECT_EQ(MonoPolyRewardTierRow::rangeOf({.rankFrom = 4, .rankTo = 4}), "4");
    EXPECT_EQ(MonoPolyRewardTierRow::rangeOf({.rankFrom = 2, .rankTo = 10}), "2~10");
}

} // namespace
} // namespace qf
