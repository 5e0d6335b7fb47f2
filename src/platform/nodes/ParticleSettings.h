#pragma once

#include "base/math/Vector2.h"
#include "base/math/Vector4.h"

#include <string>

namespace qf {

/// A value that each particle draws for itself, up to `variance` either side of `value`.
template <class T>
struct Varied {
    T value{};
    T variance{};
};

/// All that shapes a particle effect. Times are seconds; y points up; directions are degrees anticlockwise from
/// the right, spins degrees clockwise.
struct ParticleSettings {
    /// The duration of an emitter that never runs out.
    static constexpr float kEndless = -1;
    /// The end size, or end radius, of a particle that keeps the one it started with.
    static constexpr float kAsAtStart = -1;
    static constexpr float kAllAtOnce = 1e10f;

    enum class Mode {
        Gravity, ///< particles are thrown, and pulled
        Radius,  ///< particles circle the emitter
    };

    /// The most that live at one time.
    int count = 30;
    float duration = 2;
    /// Particles a second.
    float emissionRate = kAllAtOnce;
    Mode mode = Mode::Gravity;
    /// Of the emitter, from the node's own position.
    Varied<Vector2> position;
    Varied<float> angle{90};
    Varied<float> life{2};

    // Gravity mode
    Varied<float> speed;
    Vector2 gravity;
    float radialAcceleration = 0;
    /// When positive, the particles fly this long, hang still for `pauseDuration`, then slide back into the emitter.
    float pauseTime = 0;
    float pauseDuration = 0;

    // Radius mode
    Varied<float> startRadius;
    Varied<float> endRadius;
    Varied<float> rotationPerSecond;

    // Looks
    std::string imagePath;
    bool additive = true;
    Varied<Vector4> startColor{{1, 1, 1, 1}};
    Varied<Vector4> endColor{{1, 1, 1, 1}};
    Varied<float> startSize{20};
    Varied<float> endSize{kAsAtStart};
    Varied<float> startSpin;
    Varied<float> endSpin;
};

} // namespace qf
