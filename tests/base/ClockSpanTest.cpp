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

} // namespace
} // namespace qf
