/*
 * Owns at most one sound engine and forwards requests to it. initialize() picks the engine by
 * platform and device model, and end() destroys it together with its mixer. While there is none,
 * requests do nothing, and the queries answer false or 0.
 */
#include "platform/audio/SoundAdaptor.h"

#include "base/Log.h"
#include "platform/audio/SoundEngine.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

constexpr std::string_view kModelThatNeedsFmod = "GT-I9100";

} // namespace

// Both are defined here because the header only declares SoundEngine, and unique_ptr needs the
// whole type to delete it.
SoundAdaptor::SoundAdaptor() = default;
SoundAdaptor::~SoundAdaptor() = default;

SoundAdaptor* SoundAdaptor::getInstance() {
    static auto* instance = new SoundAdaptor;
    return instance;
}

bool SoundAdaptor::initialize() {
    // The old engine must go first: assignment alone would build the new mixer while the old one
    // still holds the device, and close the old one afterwards.
    end();
    const ISystemUtil& device = *ISystemUtil::getInstance();
    if (device.getDevicePlatform() == DEVICE_PLATFORM::Ios || device.getDeviceModel() == kModelThatNeedsFmod) {
        m_kind = ENGINE_FMOD;
        m_engine = std::make_unique<FMODSound>();
    } else {
        m_kind = ENGINE_SIMPLE;
        m_engine = std::make_unique<SimpleAudioEngine>();
    }
    logDebug("the sound engine is %s", m_kind == ENGINE_FMOD ? "ENGINE_FMOD" : "ENGINE_SIMPLE");
    // True even if no audio device opens, since the mixer then just stays silent.
    return true;
}

void SoundAdaptor::end() {
    m_engine.reset();
}

bool SoundAdaptor::isBackgroundMusicPlaying() const {
    return m_engine && m_engine->isBackgroundMusicPlaying();
}

uint32_t SoundAdaptor::playEffect(std::string_view file, bool loop) {
    logDebug("play sound %.*s", QF_SV(file));
    return m_engine ? m_engine->playEffect(file, loop) : 0;
}

void SoundAdaptor::playBackgroundMusic(std::string_view file, bool loop) {
    if (m_engine)
        m_engine->playBackgroundMusic(file, loop);
}

void SoundAdaptor::stopBackgroundMusic() {
    if (m_engine)
        m_engine->stopBackgroundMusic();
}

void SoundAdaptor::pauseBackgroundMusic() {
    if (m_engine)
        m_engine->pauseBackgroundMusic();
}

// A volume set while there is no engine is dropped, not kept for the next initialize().
void SoundAdaptor::setBackgroundMusicVolume(float volume) {
    if (m_engine)
        m_engine->setBackgroundMusicVolume(volume);
}

void SoundAdaptor::stopEffect(uint32_t id) {
    if (m_engine)
        m_engine->stopEffect(id);
}

void SoundAdaptor::stopAllEffects() {
    if (m_engine)
        m_engine->stopAllEffects();
}

void SoundAdaptor::setEffectsVolume(float volume) {
    if (m_engine)
        m_engine->setEffectsVolume(volume);
}

void SoundAdaptor::suspend() {
    if (m_engine)
        m_engine->suspend();
}

void SoundAdaptor::resume() {
    if (m_engine)
        m_engine->resume();
}

} // namespace qf
