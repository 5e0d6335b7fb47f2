/*
 * Plays effects by a hash of their file name, decoding each sample on first use and keeping it in
 * a map for later playings and stops.
 */
#include "platform/audio/SoundEngine.h"

#include <cctype>

namespace qf {

uint32_t SoundEngine::getHashCodeByString(std::string_view name) {
    constexpr uint32_t kPrime = 16777619;
    uint32_t hash = 0;
    for (const char letter : name)
        hash = (hash * kPrime) ^ static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(letter)));
    return hash;
}

uint32_t SoundEngine::playEffect(std::string_view file, bool loop) {
    const uint32_t id = getHashCodeByString(file);
    auto effect = m_effects.find(id);
    // A file that fails to load is not remembered, so the next call tries it again.
    if (effect == m_effects.end()) {
        auto sample = m_mixer.loadSample(file);
        if (!sample)
            return 0;
        effect = m_effects.emplace(id, Effect{std::move(sample)}).first;
    }
    // Replaces the channel of an earlier playing, which stopEffect can then no longer reach. With
    // all channels busy this is kNoChannel, and the id is returned all the same.
    effect->second.lastChannel = m_mixer.play(*effect->second.sample, loop);
    return id;
}

void SoundEngine::stopEffect(uint32_t id) {
    if (const auto effect = m_effects.find(id); effect != m_effects.end())
        m_mixer.stop(effect->second.lastChannel, *effect->second.sample);
}

void SimpleAudioEngine::suspend() {
    pauseBackgroundMusic();
    stopAllEffects();
}

void SimpleAudioEngine::resume() {
    m_mixer.resumeChannels();
    m_mixer.setStreamPaused(false);
}

} // namespace qf
