#pragma once

/// Easing curves: each maps an animation's linear progress, from 0 to 1, onto the eased progress.
namespace qf::TweenUtil {

/// The family of a curve. Action files hold these values.
enum class TWEEN_TYPE {
    Linear,
    Quadratic,
    Cubic,
    Quartic,
    Quintic,
    Sinusoidal,
    Exponential,
    Circular,
    Elastic,
    Back,
    Bounce
};
enum class EASE_TYPE { In, Out, InOut };

/// An unknown family or ease is linear.
float tween(float progress, TWEEN_TYPE family, EASE_TYPE ease);

float linear(float x);

float quadraticEaseIn(float x);
float quadraticEaseOut(float x);
float quadraticEaseInOut(float x);

float cubicEaseIn(float x);
float cubicEaseOut(float x);
float cubicEaseInOut(float x);

float quarticEaseIn(float x);
float quarticEaseOut(float x);
float quarticEaseInOut(float x);

float quinticEaseIn(float x);
float quinticEaseOut(float x);
float quinticEaseInOut(float x);

float sinusoidalEaseIn(float x);
float sinusoidalEaseOut(float x);
float sinusoidalEaseInOut(float x);

float exponentialEaseIn(float x);
float exponentialEaseOut(float x);
float exponentialEaseInOut(float x);

float circularEaseIn(float x);
float circularEaseOut(float x);
float circularEaseInOut(float x);

float elasticEaseIn(float x);
float elasticEaseOut(float x);
float elasticEaseInOut(float x);

float backEaseIn(float x);
float backEaseOut(float x);
float backEaseInOut(float x);

float bounceEaseIn(float x);
float bounceEaseOut(float x);
float bounceEaseInOut(float x);

} // namespace qf::TweenUtil
