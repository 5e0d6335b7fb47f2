/*
 * Runs sprites and particle effects as actions. The sprite action starts its sprite on the first
 * update and then waits: the STOP event only sets a bit, and the next update ends the action. The
 * particle action ends in the same update that starts or stops the effect, without waiting for it.
 */
#include "gui/animation/PlayActions.h"

#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"

namespace qf {

ActionPlaySpriteFromInstance::ActionPlaySpriteFromInstance(Sprite* sprite, int loops, ActionId id)
    : IAction(nullptr, id), m_sprite(sprite), m_loops(loops) {
    if (!sprite)
        return;
    m_spriteEvents.listen(*sprite, SpriteEvent::STOP, [this] { setPlayState(SpriteStopped, true); });
    m_spriteEvents.listen(*sprite, SpriteEvent::ANIMATION_KEY,
                          [this](const SpriteEvent& event) { raise(ActionEvent::ACTION_KEY, event.key); });
}

bool ActionPlaySpriteFromInstance::setPlayState(uint32_t bits, bool on) {
    return setBits(m_playState, bits, on);
}

bool ActionPlaySpriteFromInstance::isSteady() const {
    return (m_playState & Started) && m_sprite && m_sprite->isPlaying() && !m_sprite->isPlayingToAnEnd();
}

void ActionPlaySpriteFromInstance::reset() {
    if (m_sprite)
        m_sprite->stop();
    // Cleared after the stop, so that a STOP event raised by it does not count as the end of the
    // next run. KeepVisible survives a reset.
    setPlayState(Started | SpriteStopped, false);
}

void ActionPlaySpriteFromInstance::update(float /*dt*/) {
    // Also ends the action when the sprite is destroyed on the way.
    if (!m_sprite)
        return stop();
    // True only on the first update of a run, so the sprite is started once.
    if (setPlayState(Started, true)) {
        m_sprite->setVisible(true);
        // A sprite without data never tells of its end.
        setPlayState(SpriteStopped, !m_sprite->start(m_loops) && !m_sprite->isPlaying());
    }
    if ((m_playState & SpriteStopped) == 0)
        return;
    if ((m_playState & KeepVisible) == 0)
        m_sprite->setVisible(false);
    stop();
}

ActionPlayParticleFromInstance::ActionPlayParticleFromInstance(Particle* particle, bool starts, ActionId id)
    : IAction(particle, id), m_particle(particle), m_starts(starts) {}

void ActionPlayParticleFromInstance::update(float /*dt*/) {
    if (m_particle && m_starts)
        m_particle->start();
    else if (m_particle)
        m_particle->stop();
    stop();
}

} // namespace qf
