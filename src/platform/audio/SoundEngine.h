#pragma once

#include "platform/audio/Mixer.h"

#include <cstdint>
#include <map>

namespace qf {

/// What the two sound engines share: music as one stream, and effects as samples that are decoded once.
class SoundEngine {
public:
    virtual ~SoundEngine() = default;

    /// An effect's id. It ignores the case of the name.
    static uint32_t getHashCodeByString(std::string_view name);

    void playBackgroundMusic(std::string_view file, bool loop) { m_mixer.playStream(file, loop); }
    void stopBackgroundMusic() { m_mixer.stopStream(); }
    void pauseBackgroundMusic() { m_mixer.setStreamPaused(true); }
    bool isBackgroundMusicPlaying() const { return m_mixer.isStreamPlaying(); }
    void setBackgroundMusicVolume(float volume) { m_mixer.setStreamVolume(volume); }

    /// 0 if the file cannot be played.
    uint32_t playEffect(std::string_view file, bool loop);
    /// Stops the effect's latest playing.
    void stopEffect(uint32_t id);
    void stopAllEffects() { m_mixer.stopChannels(); }
    void setEffectsVolume(float volume) { m_mixer.setChannelVolume(volume); }

    /// For the application's going to the background and coming back.
    virtual void suspend() = 0;
    virtual void resume() = 0;

protected:
    Mixer m_mixer;

private:
    struct Effect {
        std::shared_ptr<Mixer::Sample> sample;
        int lastChannel = Mixer::kNoChannel;
    };

    std::map<uint32_t, Effect> m_effects;
};

/// The usual engine.
class SimpleAudioEngine final : public SoundEngine {
public:
    void suspend() override;
    void resume() override;
};

/// The engine of the devices on which the usual one fails. It lets effects run out in the background.
class FMODSound final : public SoundEngine {
public:
    void suspend() override { pauseBackgroundMusic(); }
    void resume() override {}
};

} // namespace qf
