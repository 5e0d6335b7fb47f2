/*
 * Checks hoursLeft as a rounding rule: an hour counts once ten seconds of it remain, so 3609 gives
 * 1 and 3610 gives 2.
 */
#include "game/quests/view/MsgBoxGetRandomEvent.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(RandomEventBox, CountsTheHoursLeftFromTenSecondsPastEachHour) {
    const struct {
        int64_t seconds;
        int64_t hours;
    } cases[] = {{0, 0}, {5, 0}, {9, 0}, {10, 1}, {3600, 1}, {3609, 1}, {3610, 2}, {5400, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(MsgBoxGetRandomEvent::hoursLeft(c.seconds), c.hours) << c.seconds;
}

} // namespace
} // namespace qf
