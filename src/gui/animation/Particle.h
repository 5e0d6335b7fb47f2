#pragma once

#include "gui/animation/EngineRenderControl.h"
#include "platform/nodes/ParticleSettings.h"

namespace qf {

class ParticleSystem;

struct ParticleEvent : Event<ParticleEvent> {
    /// The effect has ended by itself.
    QF_EVENT(STOP);
};

/// Shows a particle effect on its centre. Changed settings take effect at the next start.
class Particle : public EngineRenderControl {
public:
    QF_RTTI(Particle, EngineRenderControl);
    QF_COPIED_FROM_LAYOUT_STATE(Particle);

    ~Particle() override;

    /// Reads the settings of a layout element, and makes the window 100 x 100. False for null.
    bool setParticleData(const TiXmlElement* element);
    /// Takes what `setParticleData` read into `from`, as it read it. The effect itself is made only when a window
    /// starts, so a window that was never drawn holds no more than what it read.
    void copyParticleData(const Particle& from);
    const ParticleSettings& getSettings() const { return m_settings; }

    /// Leaves a running effect alone.
    bool start();
    /// The effect vanishes at once, without an event.
    void stop();
    bool isPlaying() const { return m_system != nullptr; }
    /// Whether it plays, or is about to, and will end by itself.
    bool isPlayingToAnEnd() const {
        return (m_startPending || isPlaying()) && m_settings.duration != ParticleSettings::kEndless;
    }

    /// Moves the window, but not the place on the screen that the next start emits from.
    void translateFocus(float dx, float dy);
    void resetFocusPos() { m_settings.position.value = m_savedEmitterPosition; }

    void setParticleInfo(int count, float life);
    void setPosGen(float x, float y, float varX, float varY) { m_settings.position = {{x, y}, {varX, varY}}; }
    void setEmitterAngel(float angle, float angleVar) { m_settings.angle = {angle, angleVar}; }
    void setMoveArg(float speed, float speedVar, float life, float rate, float gravityX, float gravityY,
                    float radialAccel);
    void setExModeInfo(bool on, float time, float duration);
    void setTextureInfo(std::string_view path) { m_settings.imagePath = path; }
    void setColorInfo(float r, float g, float b, float a, float aEnd);
    void setSizeInfo(float start, float startVar, float end, float endVar);

protected:
    void onUpdateOther(SystemEvent& event) override;

private:
    ParticleSettings m_settings;
    Vector2 m_savedEmitterPosition;
    bool m_startPending = false;
    /// Whether the running effect, as it started, ends by itself.
    bool m_countedPlayingToAnEnd = false;
    std::shared_ptr<ParticleSystem> m_system;
};

/// Stops every effect under `root` that would end by itself, as a burst or a gather, without an event: one left
/// playing stands still while unseen and goes on where it stood at the next showing, which `start` does not restart.
/// Endless effects are left as they are: they stand for the look of what shows them.
void cutShortParticleEffects(IWindow& root);

} // namespace qf
