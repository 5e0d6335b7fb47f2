/*
 * Eases animation progress through a table of stateless functions, which can also be called
 * directly. Where a family has one base curve, `mirror` derives the opposite ease from it and
 * `joinHalves` the combined one, while the sinusoidal and elastic families use formulas of their
 * own. Progress is not clamped on the way in, and back and elastic results leave the range from 0
 * to 1 partway through.
 */
#include "base/TweenUtil.h"

#include <cmath>
#include <iterator>

namespace qf::TweenUtil {
namespace {

// Animations were tuned against these rounded angles.
constexpr float kQuarterTurn = 1.5707f;
constexpr float kHalfTurn = 3.1415f;
constexpr float kFullTurn = 6.283f;

constexpr float kSteepness = 10;
constexpr float kElasticPeriod = 0.3f;
// A quarter of the period, so that the wave stands at -1 when x is 0: the "out" curve then starts
// at -1 + 1 = 0.
constexpr float kElasticShift = 0.075f;
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = 2.5949094f;

using Curve = float (*)(float);

/// Turns an "in" curve into its "out" curve, and the other way round.
float mirror(Curve curve, float x) {
    return 1 - curve(1 - x);
}

/// An "in" curve up to the middle, then its mirror image.
float joinHalves(Curve easeIn, float x) {
    // Cubic at 0.25 gives 0.5^3 / 2 = 0.0625, and at 0.75 gives 1 - 0.0625 = 0.9375. The halves
    // meet at 0.5 as long as the "in" curve ends at 1.
    return x < 0.5f ? easeIn(2 * x) / 2 : 1 - easeIn(2 - 2 * x) / 2;
}

float elasticWave(float x) {
    return std::sin((x - kElasticShift) * kFullTurn / kElasticPeriod);
}

// Ends at 1 whatever the amount, and is negative while x is below amount / (amount + 1): with
// 1.70158 it is about -0.088 at x = 0.5.
float overshoot(float x, float amount) {
    return x * x * ((amount + 1) * x - amount);
}

// Indexed by the enum values, so the rows must keep the order of `TWEEN_TYPE` and the columns that
// of `EASE_TYPE`.
constexpr Curve kCurves[][3] = {
    {linear, linear, linear},
    {quadraticEaseIn, quadraticEaseOut, quadraticEaseInOut},
    {cubicEaseIn, cubicEaseOut, cubicEaseInOut},
    {quarticEaseIn, quarticEaseOut, quarticEaseInOut},
    {quinticEaseIn, quinticEaseOut, quinticEaseInOut},
    {sinusoidalEaseIn, sinusoidalEaseOut, sinusoidalEaseInOut},
    {exponentialEaseIn, exponentialEaseOut, exponentialEaseInOut},
    {circularEaseIn, circularEaseOut, circularEaseInOut},
    {elasticEaseIn, elasticEaseOut, elasticEaseInOut},
    {backEaseIn, backEaseOut, backEaseInOut},
    {bounceEaseIn, bounceEaseOut, bounceEaseInOut},
};

} // namespace

float tween(float progress, TWEEN_TYPE family, EASE_TYPE ease) {
    // A negative value becomes a huge unsigned one, so the upper bound alone catches it.
    const auto row = static_cast<size_t>(family);
    const auto column = static_cast<size_t>(ease);
    return row < std::size(kCurves) && column < std::size(kCurves[0]) ? kCurves[row][column](progress) : progress;
}

float linear(float x) {
    return x;
}

float quadraticEaseIn(float x) {
    return x * x;
}

float quadraticEaseOut(float x) {
    return -x * (x - 2);
}

float quadraticEaseInOut(float x) {
    return joinHalves(quadraticEaseIn, x);
}

float cubicEaseIn(float x) {
    return x * x * x;
}

float cubicEaseOut(float x) {
    return mirror(cubicEaseIn, x);
}

float cubicEaseInOut(float x) {
    return joinHalves(cubicEaseIn, x);
}

float quarticEaseIn(float x) {
    return x * x * x * x;
}

float quarticEaseOut(float x) {
    return mirror(quarticEaseIn, x);
}

float quarticEaseInOut(float x) {
    return joinHalves(quarticEaseIn, x);
}

float quinticEaseIn(float x) {
    return x * x * x * x * x;
}

float quinticEaseOut(float x) {
    return mirror(quinticEaseIn, x);
}

float quinticEaseInOut(float x) {
    return joinHalves(quinticEaseIn, x);
}

float sinusoidalEaseIn(float x) {
    return 1 - std::cos(kQuarterTurn * x);
}

float sinusoidalEaseOut(float x) {
    return std::sin(kQuarterTurn * x);
}

float sinusoidalEaseInOut(float x) {
    return -0.5f * (std::cos(kHalfTurn * x) - 1);
}

float exponentialEaseIn(float x) {
    // Without the guard the curve would start at 2^-10, about 0.001, and not at 0.
    return x <= 0 ? 0 : std::exp2(kSteepness * (x - 1));
}

float exponentialEaseOut(float x) {
    return mirror(exponentialEaseIn, x);
}

float exponentialEaseInOut(float x) {
    return joinHalves(exponentialEaseIn, x);
}

float circularEaseIn(float x) {
    return 1 - std::sqrt(1 - x * x);
}

float circularEaseOut(float x) {
    return mirror(circularEaseIn, x);
}

float circularEaseInOut(float x) {
    return joinHalves(circularEaseIn, x);
}

float elasticEaseIn(float x) {
    // Pins both ends, since at x = 0 the formula alone leaves a trace of the wave.
    if (x <= 0 || x >= 1)
        return x <= 0 ? 0 : 1;
    return -std::exp2(kSteepness * (x - 1)) * elasticWave(x - 1);
}

float elasticEaseOut(float x) {
    if (x <= 0 || x >= 1)
        return x <= 0 ? 0 : 1;
    return std::exp2(-kSteepness * x) * elasticWave(x) + 1;
}

float elasticEaseInOut(float x) {
    return x < 0.5f ? elasticEaseIn(2 * x) / 2 : (1 + elasticEaseOut(2 * x - 1)) / 2;
}

float backEaseIn(float x) {
    return overshoot(x, kOvershoot);
}

float backEaseOut(float x) {
    return mirror(backEaseIn, x);
}

float backEaseInOut(float x) {
    // The lambda must not capture anything, because `joinHalves` takes a plain function pointer.
    return joinHalves([](float t) { return overshoot(t, kInOutOvershoot); }, x);
}

float bounceEaseIn(float x) {
    return mirror(bounceEaseOut, x);
}

float bounceEaseOut(float x) {
    // Four parabolas of one curvature, each half as wide as the one before.
    constexpr float kSpan = 2.75f;
    // Neighbouring arcs both reach 1 where they meet, so the curve has no jump. At x = 0.5 the
    // second one applies: 2.75 * 0.5 - 1.5 = -0.125, squared 0.015625, plus 0.75 gives 0.765625.
    const auto arc = [x](float centre, float lowest) {
        const float distance = x - centre / kSpan;
        return kSpan * kSpan * distance * distance + lowest;
    };
    if (x < 1 / kSpan)
        return arc(0, 0);
    if (x < 2 / kSpan)
        return arc(1.5f, 0.75f);
    if (x < 2.5f / kSpan)
        return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float bounceEaseInOut(float x) {
    return joinHalves(bounceEaseIn, x);
}

} // namespace qf::TweenUtil
