/*
 * Compares each easing curve with a table of precomputed points and checks that its three easings
 * start at 0 and end at 1. A last test covers values outside the enums.
 */
#include "base/TweenUtil.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using namespace TweenUtil;
using enum TWEEN_TYPE;
using enum EASE_TYPE;

TEST(TweenUtil, EveryCurveRunsFromZeroToOneThroughItsOwnPoints) {
    const struct {
        TWEEN_TYPE family;
        // The points lie off the middle, so that In and Out cannot be mistaken for each other, and
        // InOut has one in each half. For Quadratic: 0.7 squared is 0.49, 1 - 0.6 squared is 0.64,
        // 2 * 0.1 squared is 0.02, and 1 - 2 * 0.02 squared is 0.9992. Elastic and Back leave the
        // range from 0 to 1, so results must not be clamped.
        float inAt70, outAt40, inOutAt10, inOutAt98;
    } cases[] = {
        {Linear, 0.70000f, 0.40000f, 0.10000f, 0.98000f},      {Quadratic, 0.49000f, 0.64000f, 0.02000f, 0.99920f},
        {Cubic, 0.34300f, 0.78400f, 0.00400f, 0.99997f},       {Quartic, 0.24010f, 0.87040f, 0.00080f, 1.00000f},
        {Quintic, 0.16807f, 0.92224f, 0.00016f, 1.00000f},     {Sinusoidal, 0.54595f, 0.58775f, 0.02447f, 0.99901f},
        {Exponential, 0.12500f, 0.93750f, 0.00195f, 0.99936f}, {Circular, 0.28586f, 0.80000f, 0.01010f, 0.99960f},
        {Elastic, 0.12500f, 1.03124f, -0.00098f, 0.99980f},    {Back, 0.09287f, 1.02903f, -0.03752f, 1.00196f},
        {Bounce, 0.31937f, 0.91000f, 0.03000f, 0.99230f},
    };
    constexpr float kTolerance = 2e-5f;
    // Used at the middle and at the end, where a curve may miss its exact value by more than at
    // the other points.
    constexpr float kRoundedAngleTolerance = 2e-4f;
    for (const auto& curve : cases) {
        SCOPED_TRACE(static_cast<int>(curve.family));
        EXPECT_NEAR(tween(0.7f, curve.family, In), curve.inAt70, kTolerance);
        EXPECT_NEAR(tween(0.4f, curve.family, Out), curve.outAt40, kTolerance);
        EXPECT_NEAR(tween(0.1f, curve.family, InOut), curve.inOutAt10, kTolerance);
        EXPECT_NEAR(tween(0.98f, curve.family, InOut), curve.inOutAt98, kTolerance);
        EXPECT_NEAR(tween(0.5f, curve.family, InOut), 0.5f, kRoundedAngleTolerance);
        for (const EASE_TYPE ease : {In, Out, InOut}) {
            EXPECT_NEAR(tween(0, curve.family, ease), 0, kTolerance);
            EXPECT_NEAR(tween(1, curve.family, ease), 1, kRoundedAngleTolerance);
        }
    }
}

TEST(TweenUtil, AnUnknownCurveIsLinear) {
    EXPECT_EQ(tween(0.3f, TWEEN_TYPE{11}, In), 0.3f);
    // An unknown easing makes even a known family linear: the position comes back exactly as it
    // was given.
    EXPECT_EQ(tween(0.3f, Bounce, EASE_TYPE{-1}), 0.3f);
}

} // namespace
} // namespace qf
