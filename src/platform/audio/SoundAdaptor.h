#pragma once

#include "base/events/IEventDispatcher.h"

#include <memory>

namespace qf {

class SoundEngine;

/// Hands each request to the sound engine that suits the device. Outside `initialize` and `terminate` it is silent.
class SoundAdaptor final : public IEventDispatcher {
public:
    QF_RTTI(SoundAdaptor, IEventDispatcher);

    enum Engine : int32_t { ENGINE_SIMPLE = 1, ENGINE_FMOD = 2 };

    /// Never destroyed.
    static SoundAdaptor* getInstance();

    bool initialize();
    void terminate() { end(); }
    /// Frees every sound and closes the device.
    void end();
    Engine getSoundEngine() const { return m_kind; }

    void playBackgroundMusic(std::string_view file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);

    uint32_t playEffect(std::string_view file, bool loop);
    void stopEffect(uint32_t id);
    void stopAllEffects();
    void setEffectsVolume(float volume);

    void suspend();
    void resume();

private:
    SoundAdaptor();
    ~SoundAdaptor() override;

    Engine m_kind = ENGINE_SIMPLE;
    std::unique_ptr<SoundEngine> m_engine;
};

} // namespace qf
