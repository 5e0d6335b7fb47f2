#pragma once

#include "platform/nodes/EngineNode.h"
#include "platform/nodes/ParticleSettings.h"

#include <memory>
#include <vector>

namespace qf {

class GlTexture;

/// Emits, moves and draws particles. Those already emitted stay where they are when the node moves.
class ParticleSystem final : public EngineNode {
public:
    /// A larger count cannot be held: the system then runs bare, without a particle.
    static constexpr int kMaxParticles = 10'000;

    /// Without a loadable image it runs unseen.
    explicit ParticleSystem(ParticleSettings settings);

    /// Whether it is still emitting: until its running time reaches its life.
    bool isActive() const { return m_active; }
    size_t getParticleCount() const { return m_particles.size(); }

    void update(float seconds) override;
    void visit(INodeCanvas& canvas) override;

private:
    /// A value that changes evenly over a particle's life.
    template <class T>
    struct Ramp {
        T start;
        T end;

        T at(float progress) const { return start + (end - start) * progress; }
    };

    struct Particle {
        /// Where the node stood at its birth.
        Vector2 origin;
        /// From the emitter.
        Vector2 offset;
        Vector2 velocity;
        float angle;
        float rotationPerSecond;
        float life;
        float remaining;
        Ramp<float> radius;
        Ramp<float> size;
        Ramp<float> spin;
        Ramp<Vector4> color;

        float getProgress() const { return 1 - remaining / life; }
    };

    void emit(float seconds);
    bool isWithinEmitterLife() const;
    Particle makeParticle() const;
    /// For a particle that has lived through the step.
    void move(Particle& particle, float seconds) const;

    ParticleSettings m_settings;
    std::shared_ptr<GlTexture> m_texture;
    /// The oldest first.
    std::vector<Particle> m_particles;
    float m_runningTime = 0;
    /// The part of a particle that the emission rate has paid for.
    float m_owed = 0;
    bool m_active = true;
};

} // namespace qf
