/*
 * Ages a particle effect in update and draws it in visit. A step first lets the emitter add the
 * particles that its rate has paid for, then ages, moves and drops those in the list. All random
 * values are drawn once, at birth, in makeParticle; size, spin and color then follow from a
 * particle's progress alone, so visit works them out afresh and changes nothing in the system.
 */
#include "platform/nodes/ParticleSystem.h"

#include "base/math/UiMath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"

#include <algorithm>
#include <cmath>

namespace qf {
namespace {

float draw(const Varied<float>& varied) {
    return varied.value + varied.variance * UiMath::random(-1.0f, 1.0f);
}

Vector4 drawColor(const Varied<Vector4>& color) {
    // Each channel is drawn apart and held within 0 to 1: a value of 0.9 with a variance of 0.3
    // may come to 1.2 and is then 1.
    const auto channel = [&](float Vector4::* part) {
        return std::clamp(draw({color.value.*part, color.variance.*part}), 0.0f, 1.0f);
    };
    return {channel(&Vector4::x), channel(&Vector4::y), channel(&Vector4::z), channel(&Vector4::w)};
}

// For kAsAtStart the variance is ignored, and the value already drawn for the start is taken over,
// so the ramp stays flat.
float drawEnd(const Varied<float>& end, float start) {
    return end.value == ParticleSettings::kAsAtStart ? start : draw(end);
}

Vector2 direction(float degrees) {
    return {std::cos(UiMath::radians(degrees)), std::sin(UiMath::radians(degrees))};
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : m_settings(std::move(settings)) {
    if (m_settings.count > kMaxParticles) {
        // Nothing is emitted or drawn; the emitter still runs out when its life has passed.
        m_settings.count = 0;
        return;
    }
    // A negative count would become a huge unsigned size in reserve, which throws.
    m_settings.count = std::max(m_settings.count, 0);
    m_particles.reserve(m_settings.count);
    if (!m_settings.imagePath.empty())
        m_texture = Engine::getInstance()->images().load(m_settings.imagePath);
}

void ParticleSystem::update(float seconds) {
    // A step emits only when it begins within the emitter's life.
    m_active = m_active && isWithinEmitterLife();
    m_runningTime += seconds;
    if (m_active)
        emit(seconds);
    // Tested again after the clock has moved, so that isActive turns false in the very step that
    // reaches the end. With a duration of 2, a step from 1.9 to 2.1 still emits and then ends the
    // emitter.
    m_active = m_active && isWithinEmitterLife();

    // Particles born in this step are in the list already and age by the whole step too.
    for (Particle& particle : m_particles) {
        particle.remaining -= seconds;
        if (particle.remaining > 0)
            move(particle, seconds);
    }
    // What stays has time remaining, and so a life above zero, which getProgress divides by.
    std::erase_if(m_particles, [](const Particle& particle) { return !(particle.remaining > 0); });
}

void ParticleSystem::emit(float seconds) {
    const auto room = static_cast<float>(m_settings.count - std::ssize(m_particles));
    // The fraction is carried over: 30 a second over 0.05 seconds owes 1.5, which makes one
    // particle and keeps 0.5. The cap at the free room stops a full system from saving up a burst,
    // and turns the huge kAllAtOnce rate into just as many as fit.
    for (m_owed = std::min(m_owed + m_settings.emissionRate * seconds, room); m_owed >= 1; --m_owed)
        m_particles.push_back(makeParticle());
}

bool ParticleSystem::isWithinEmitterLife() const {
    return m_settings.duration == ParticleSettings::kEndless || m_runningTime < m_settings.duration;
}

ParticleSystem::Particle ParticleSystem::makeParticle() const {
    const ParticleSettings& settings = m_settings;
    const float angle = draw(settings.angle);
    const float life = draw(settings.life);
    const float radius = draw(settings.startRadius);
    const float size = std::max(draw(settings.startSize), 0.0f);
    // The offset takes only the variance of the position; visit adds its value. Circling and
    // sliding back are thus centred on the emitter.
    return {.origin = getPosition(),
            .offset = {draw({0, settings.position.variance.x}), draw({0, settings.position.variance.y})},
            .velocity = direction(angle) * draw(settings.speed),
            .angle = angle,
            .rotationPerSecond = draw(settings.rotationPerSecond),
            .life = life,
            .remaining = life,
            .radius = {radius, drawEnd(settings.endRadius, radius)},
            .size = {size, std::max(drawEnd(settings.endSize, size), 0.0f)},
            .spin = {draw(settings.startSpin), draw(settings.endSpin)},
            .color = {drawColor(settings.startColor), drawColor(settings.endColor)}};
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const ParticleSettings& settings = m_settings;
    const auto fly = [&](const Vector2& acceleration) {
        particle.velocity += acceleration * seconds;
        particle.offset += particle.velocity * seconds;
    };

    if (settings.mode == ParticleSettings::Mode::Radius) {
        particle.angle += particle.rotationPerSecond * seconds;
        particle.offset = direction(particle.angle) * particle.radius.at(particle.getProgress());
    } else if (settings.pauseTime <= 0) {
        const float distance = std::hypot(particle.offset.x, particle.offset.y);
        // At the very centre no direction is outward, and dividing by the distance would give NaN.
        const Vector2 outward = distance > 0 ? particle.offset / distance : Vector2{};
        // The pause goes by the system's clock, not the particle's age, so all stop together.
        // Between the two times neither branch runs, which is the hanging still.
        fly(settings.gravity + outward * settings.radialAcceleration);
    } else if (m_runningTime < settings.pauseTime) {
        fly(settings.gravity);
    } else if (m_runningTime > settings.pauseTime + settings.pauseDuration) {
        // The step is already taken off the remaining time, so the divisor is the time before it.
        // With 0.5 left and a step of 0.1 the factor is 0.8: an offset of 50 becomes 40, then 30,
        // and would reach zero as the life ends.
        particle.offset *= particle.remaining / (particle.remaining + seconds);
    }
}

void ParticleSystem::visit(INodeCanvas& canvas) {
    if (!m_texture)
        return;
    canvas.beginBatch(m_settings.imagePath, m_settings.additive);
    Affine2D toDevice = getTransform();
    for (const Particle& particle : m_particles) {
        const float progress = particle.getProgress();
        const float half = particle.size.at(progress) / 2;
        const Affine2D toNode =
            Affine2D::place(m_settings.position.value + particle.offset, UiMath::VEC2_ONE, particle.spin.at(progress));
        // Scale and turn are the node's present ones; only the place is that of the birth.
        toDevice.tx = particle.origin.x;
        toDevice.ty = particle.origin.y;

        NodeQuad quad{.positions = NodeQuad::cornersOf(-half, half, half, -half), .color = particle.color.at(progress)};
        for (Vector2& corner : quad.positions)
            corner = toDevice * (toNode * corner);
        canvas.addQuad(quad);
    }
}

} // namespace qf
