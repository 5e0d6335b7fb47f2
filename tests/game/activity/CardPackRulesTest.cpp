/*
 * Checks how card packs are presented: the countdown in the store, the order of the packs, and
 * when their window is open. Times and packs are handed in directly, so each boundary is tested to
 * the second.
 */
#include "game/activity/model/CardPackRules.h"

#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::ElementsAre;

TEST(CardPackRulesTest, TheStoreCountdownShowsTheLargestUnitsAndRoundsTheHourUpFromADay) {
    using Parts = std::array<std::optional<int64_t>, 4>;
    struct Case {
        int64_t left;
        Parts shown; // Days, hours, minutes, seconds.
    };
    // An empty part is a unit that is not shown. Below a day, 7260 seconds are 2 hours and 1
    // minute. From a day on only days and hours remain, with the hour rounded up: 86500 is a day
    // and 100 seconds, shown as 1 day 1 hour. Thirty seconds short of two days rounds to 24 hours,
    // which carries into 2 days with no hours.
    const Case cases[] = {
        {59, {std::nullopt, std::nullopt, 0, 59}},     {120, {std::nullopt, std::nullopt, 2, std::nullopt}},
        {3'599, {std::nullopt, std::nullopt, 59, 59}}, {3'600, {std::nullopt, 1, std::nullopt, std::nullopt}},
        {7'260, {std::nullopt, 2, 1, std::nullopt}},   {86'400, {1, std::nullopt, std::nullopt, std::nullopt}},
        {86'500, {1, 1, std::nullopt, std::nullopt}},  {2 * 86'400 - 30, {2, std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case& expected : cases) {
        const auto parts = CardPackRules::storeCountdown(expected.left);
        ASSERT_TRUE(parts) << expected.left;
        EXPECT_EQ((Parts{parts->days, parts->hours, parts->minutes, parts->seconds}), expected.shown) << expected.left;
    }
    // With no time left there is no countdown at all, rather than one made of zeros.
    EXPECT_FALSE(CardPackRules::storeCountdown(0));
    EXPECT_FALSE(CardPackRules::storeCountdown(-5));
}

TEST(CardPackRulesTest, PacksAreOrderedByTheirActivityStartOnlyWhileTheWindowIsOpen) {
    std::vector<TS_CARDPACK_INFO_tag> packs = {{.packId = 1, .orderKey = 5, .activityStart = 0},
                                               {.packId = 2, .orderKey = 1, .activityStart = 100},
                                               {.packId = 3, .orderKey = 9, .activityStart = 0}};
    const auto ids = [&packs] {
        std::vector<int32_t> order;
        for (const auto& pack : packs)
            order.push_back(pack.packId);
        return order;
    };
    // With the window closed only orderKey counts, largest first: 9, 5, 1. Once it is open, pack 2
    // moves to the front for its activityStart of 100, and the others keep their order.
    CardPackRules::sortPacks(packs, false);
    EXPECT_THAT(ids(), ElementsAre(3, 1, 2));
    CardPackRules::sortPacks(packs, true);
    EXPECT_THAT(ids(), ElementsAre(2, 3, 1));
    EXPECT_EQ(CardPackRules::findActivityPack(packs)->packId, 2);

    // Both ends are excluded: a window from 10 to 20 is open from 11 to 19.
    EXPECT_FALSE(CardPackRules::isWindowOpen(10, 20, 10));
    EXPECT_TRUE(CardPackRules::isWindowOpen(10, 20, 11));
    EXPECT_FALSE(CardPackRules::isWindowOpen(10, 20, 20));
}

} // namespace
} // namespace qf
