/*
 * Checks the money box rules: stepping through its kinds, placing milestones along the bar, and
 * choosing captions and the permission to buy. The boxes come from boxOf, which fills in only the
 * values a rule reads, so each expectation shows its whole input. Shares are ten-thousandths of
 * the full value.
 */
#include "game/activity/model/MoneyBoxRules.h"

#include "tests/support/Matchers.h"

#include <limits>

namespace qf {
namespace {

using namespace MoneyBoxRules;

MONEY_BOX_INFO boxOf(std::vector<int32_t> shares, int32_t full, int32_t current,
                     int32_t status = MONEY_BOX_INFO::Filling) {
    MONEY_BOX_INFO box{.fullCash = full, .currentCash = current, .status = status};
    for (const int32_t share : shares)
        box.milestones.push_back({.ratio = share});
    return box;
}

TEST(MoneyBoxRules, TheArrowsCycleThroughTheThreeKinds) {
    EXPECT_EQ(nextType(0), 1);
    EXPECT_EQ(nextType(2), 0);
    EXPECT_EQ(previousType(0), 2);
    EXPECT_EQ(previousType(-3), 2);
    EXPECT_EQ(previousType(2), 1);
}

TEST(MoneyBoxRules, AMilestoneIsItsShareOfTheFullValueWithoutOverflow) {
    EXPECT_EQ(milestoneValue(3000, 1000), 300);
    EXPECT_EQ(milestoneValue(6000, 1000), 600);
    // 3333 x 10 / 10,000 is 3.333, and the fraction is dropped.
    EXPECT_EQ(milestoneValue(3333, 10), 3);
    // 32 bits would wrap here.
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(milestoneValue(10'000, kLargest), kLargest);
    EXPECT_EQ(milestoneValue(5000, 1'000'000), 500'000);
    // The marker stands at the offset plus its share of the width: 26 + 300 x 0.5 = 176.
    EXPECT_FLOAT_EQ(markerX(26, 5000, 300), 176);
}

TEST(MoneyBoxRules, TheLastReachedOfTheFirstThreeMilestonesLightsUp) {
    struct Case {
        std::vector<int32_t> shares;
        int32_t current;
        int reached;
    };
    // Reaching includes the exact value: with a full value of 1,000 the share 6000 stands at 600,
    // so 600 gives index 1 and 599 still index 0. No milestone reached gives -1.
    const Case cases[] = {
        {{3000, 6000}, 600, 1},
        {{3000, 6000}, 599, 0},
        {{3000, 6000}, 299, -1},
        {{}, 500, -1},
        // A fourth milestone is not shown, so it cannot light up.
        {{1000, 2000, 3000, 4000}, 1000, 2},
    };
    for (const Case& each : cases)
        EXPECT_EQ(reachedMilestone(boxOf(each.shares, 1000, each.current)), each.reached) << each.current;
}

TEST(MoneyBoxRules, TheCaptionAndTheQuestionFollowTheFill) {
    EXPECT_EQ(progressTag(boxOf({}, 500, 499)), "MONEY_BOX_MAIN_U_PROGRESS_TAG");
    EXPECT_EQ(openConfirmKey(boxOf({}, 500, 499)), "MONEY_BOX_OPEN_CONFIRM_C_NOT_FULL_TIP");
    EXPECT_EQ(progressTag(boxOf({}, 500, 500)), "MONEY_BOX_MAIN_C_FULL_TAG");
    EXPECT_EQ(openConfirmKey(boxOf({}, 500, 500)), "MONEY_BOX_OPEN_CONFIRM_C_FULL_TIP");
    // The Opened status decides before the fill does, as this box is also full.
    EXPECT_EQ(progressTag(boxOf({}, 500, 500, MONEY_BOX_INFO::Opened)), "MONEY_BOX_MAIN_C_OPEN_TAG");

    // Buying needs the NotBought status and a second argument strictly below the third, so 100
    // against 100 is refused.
    EXPECT_TRUE(canBuy(boxOf({}, 500, 0, MONEY_BOX_INFO::NotBought), 99, 100));
    EXPECT_FALSE(canBuy(boxOf({}, 500, 0, MONEY_BOX_INFO::NotBought), 100, 100));
    EXPECT_FALSE(canBuy(boxOf({}, 500, 0, MONEY_BOX_INFO::Filling), 99, 100));
}

} // namespace
} // namespace qf
