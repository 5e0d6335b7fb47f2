#include "base/ClockSpan.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(ClockSpan, AMomentCountsOnTheOneLookThatReachesItEvenALateOne) {
    const struct {
        int64_t last;
        int64_t now;
        int64_t moment;
        bool reached;
    } cases[] = {
        {99, 100, 100, true},   {98, 101, 100, true},   // A tick two seconds late still reaches it.
        {100, 101, 100, false},                         // Already passed at the last look.
        {97, 99, 100, false},   {101, 100, 100, false}, // The clock read again a second back.
    };
    for (const auto& expected : cases)
        EXPECT_EQ((ClockSpan{expected.last, expected.now}.reaches(expected.moment)), expected.reached)
            << expected.last << " " << expected.now;
}

TEST(ClockSpan, EachLookOfAWatchStartsWhereTheLastEnded) {
    ClockWatch watch;
    watch.restart(99);
    EXPECT_FALSE(watch.look(99).reaches(100));
    EXPECT_TRUE(watch.look(102).reaches(100)); // The second of the moment was skipped.
    EXPECT_FALSE(watch.look(103).reaches(100));
    EXPECT_EQ(watch.last(), 103);
}

TEST(ClockMoment, FiresOnceOnTheFirstLookAtOrPastItsMomentHoweverLate) {
    ClockMoment start;
    EXPECT_FALSE(start.due(500)); // Never armed.
    start.arm(100, 90);
    EXPECT_FALSE(start.due(99));
    EXPECT_TRUE(start.due(400)); // The game was put aside past the moment.
    EXPECT_FALSE(start.armed());
    EXPECT_FALSE(start.due(401));

    start.arm(50, 60); // Armed once the moment has passed: due at once.
    EXPECT_TRUE(start.due(60));
}

TEST(ClockMoment, ACancelledMomentStaysSilentAndARearmedOneWatchesTheNewMoment) {
    ClockMoment start;
    start.arm(100, 90);
    start.disarm();
    EXPECT_FALSE(start.due(200));
    start.arm(300, 200);
    EXPECT_FALSE(start.due(299));
    EXPECT_EQ(start.moment(), 300);
    EXPECT_TRUE(start.due(300));
}

} // namespace
} // namespace qf
