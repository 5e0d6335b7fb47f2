/*
 * Checks how a gift counter keeps its chosen number between its limits, on plain structs with no
 * panel behind them. Each table row sets both numbers, applies one action and compares the choice
 * that results. Starting is tried apart, because it sets both numbers itself.
 */
#include "game/activity/model/GiftCount.h"

#include <gtest/gtest.h>

#include <functional>

namespace qf {
namespace {

TEST(GiftCountTest, StepsStayWithinTheMostAndReducingPastOneWraps) {
    struct Case {
        const char* what;
        int32_t most;
        int32_t chosen;
        // Holds a member function pointer as well as a lambda; type() needs the lambda to carry
        // its number.
        std::function<void(GiftCount&)> act;
        int32_t expected;
    };
    const Case cases[] = {
        {"add below the most", 3, 1, &GiftCount::add, 2},
        {"add at the most", 3, 3, &GiftCount::add, 3},
        {"reduce from two", 3, 2, &GiftCount::reduce, 1},
        {"reduce from one wraps", 3, 1, &GiftCount::reduce, 3},
        {"reduce from zero wraps", 3, 0, &GiftCount::reduce, 3},
        {"typed within", 12, 1, [](GiftCount& count) { count.type(7); }, 7},
        {"typed past the most", 12, 1, [](GiftCount& count) { count.type(9999); }, 12},
        {"typed zero stays", 12, 5, [](GiftCount& count) { count.type(0); }, 0},
        {"typed below zero", 12, 5, [](GiftCount& count) { count.type(-4); }, 0},
    };
    for (const Case& test : cases) {
        GiftCount count{.chosen = test.chosen, .most = test.most};
        test.act(count);
        EXPECT_EQ(count.chosen, test.expected) << test.what;
    }
}

TEST(GiftCountTest, StartsAtOneUnlessThereIsNothingToChoose) {
    // The old choice of 7 must give way to 1, and to 0 when the most is 0.
    GiftCount count{.chosen = 7};
    count.start(20);
    EXPECT_EQ(count.chosen, 1);
    EXPECT_EQ(count.most, 20);
    count.start(0);
    EXPECT_EQ(count.chosen, 0);
}

} // namespace
} // namespace qf
