/*
 * Checks 64-bit arithmetic that stops at the ends of its range, and the narrowing of wide integers
 * and doubles to 32 bits.
 */
#include "base/Saturating.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(Saturating, HoldsAtTheEndsInsteadOfWrapping) {
    struct Case {
        int64_t a, b, difference, product;
    };
    // Each row holds two operands, their difference and their product. kMin times -1 would be one
    // above kMax, so it stays at kMax, while kMax times -1 still fits as kMin + 1.
    const Case cases[] = {{5, 3, 2, 15},         {-5, 3, -8, -15},           {kMax, -1, kMax, kMin + 1},
                          {kMin, 1, kMin, kMin}, {kMin, -1, kMin + 1, kMax}, {kMax / 2 + 1, -kMax / 2 - 1, kMax, kMin},
                          {0, kMin, kMax, 0}};
    for (const Case& each : cases) {
        EXPECT_EQ(saturatingSub(each.a, each.b), each.difference) << each.a << " - " << each.b;
        // Subtracting is checked again as adding the negated operand, except for kMin, whose
        // negation would overflow.
        if (each.b != kMin)
            EXPECT_EQ(saturatingAdd(each.a, -each.b), each.difference) << each.a << " + " << -each.b;
        EXPECT_EQ(saturatingMul(each.a, each.b), each.product) << each.a << " * " << each.b;
    }
    EXPECT_EQ(clampToInt32(int64_t{1} << 40), INT32_MAX);
    EXPECT_EQ(clampToInt32(-(int64_t{1} << 40)), INT32_MIN);
    EXPECT_EQ(clampToInt32(-7), -7);
    EXPECT_EQ(truncateToInt32(-4.5e13), INT32_MIN);
    EXPECT_EQ(truncateToInt32(1e30), INT32_MAX);
    EXPECT_EQ(truncateToInt32(-2.9), -2);
    EXPECT_EQ(truncateToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
} // namespace qf
