#pragma once

// Actions that play the animated windows of a layout.

#include "base/events/Subscriptions.h"
#include "gui/actions/IAction.h"

namespace qf {

class Particle;
class Sprite;

/// Shows and plays a sprite until it stops or is destroyed, and raises its keys as ACTION_KEY.
class ActionPlaySpriteFromInstance : public IAction {
public:
    QF_RTTI(ActionPlaySpriteFromInstance, IAction);

    enum PlayState : uint32_t { Started = 0x1, SpriteStopped = 0x2, KeepVisible = 0x4 };

    ActionPlaySpriteFromInstance(Sprite* sprite, int loops, ActionId id = kNoAction);

    /// Tells whether anything changed.
    bool setPlayState(uint32_t bits, bool on);
    bool isSteady() const override;

protected:
    void reset() override;
    void update(float dt) override;

private:
    Handle<Sprite> m_sprite;
    int m_loops;
    uint32_t m_playState = 0;
    /// The sprite is only referenced: the action stops listening to it when it goes.
    Subscriptions m_spriteEvents{*this};
};

/// Starts or stops a particle effect, and takes no time.
class ActionPlayParticleFromInstance : public IAction {
public:
    QF_RTTI(ActionPlayParticleFromInstance, IAction);

    explicit ActionPlayParticleFromInstance(Particle* particle, bool starts = true, ActionId id = kNoAction);

protected:
    void reset() override {}
    void update(float dt) override;

private:
    Handle<Particle> m_particle;
    bool m_starts;
};

} // namespace qf
