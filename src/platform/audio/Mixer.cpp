#include "platform/audio/Mixer.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "platform/audio/WaveCheck.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string_view>

namespace qf {
namespace {

/// The rate that all of the game's sound is made at: mixed at any other, every stream playing would be converted on
/// the way, which costs the mixing thread more than the mixing.
constexpr int kSampleRate = 22050;
constexpr int kStereo = 2;
/// About 23 ms of sound at that rate.
constexpr int kBufferSamples = 512;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;
constexpr int kAnyFreeChannel = -1;

int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// A plain wave's first four bytes.
constexpr std::string_view kRiff = "RIFF";

/// The game's sounds are MP3, and plain waves are read too. SDL_mixer would hand any other bytes to a decoder of
/// their own format, which the game never uses and some of which leak what they hold on a damaged file.
bool isKnownFormat(std::string_view bytes) {
    constexpr std::string_view kId3Tag = "ID3", kWave = "WAVE";
    constexpr size_t kWaveMarkAt = 8;
    // An MPEG audio frame begins with eleven bits set.
    constexpr unsigned char kFrameSync = 0xFF, kFrameSyncRest = 0xE0;
    if (bytes.starts_with(kId3Tag))
        return true;
    if (bytes.starts_with(kRiff))
        return bytes.substr(std::min(kWaveMarkAt, bytes.size())).starts_with(kWave);
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == kFrameSync &&
           (static_cast<unsigned char>(bytes[1]) & kFrameSyncRest) == kFrameSyncRest;
}

/// Null if the file cannot be read, or is in no format that the game plays. It reads from `bytes`, which must
/// outlive it. A wave's header is checked first: a downloaded file may say anything there, and SDL believes it.
SDL_RWops* open(std::string_view file, std::string& bytes) {
    if (!IFileUtil::getInstance()->readFileIntoString(bytes, file) || !isKnownFormat(bytes))
        return nullptr;
    if (bytes.starts_with(kRiff)) {
        if (const std::string fault = WaveCheck::faultOf(bytes); !fault.empty()) {
            logError("sound %.*s is not played: %s", QF_SV(file), fault.c_str());
            return nullptr;
        }
    }
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

struct Mixer::Sample {
    ~Sample() { Mix_FreeChunk(chunk); }

    Mix_Chunk* chunk = nullptr;
};

struct Mixer::Stream {
    ~Stream() { Mix_FreeMusic(music); }

    std::string bytes;
    Mix_Music* music = nullptr;
};

void Mixer::useSilentDevice() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        m_isOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (!m_isOpen)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (m_isOpen)
        Mix_AllocateChannels(kChannelCount);
    else
        logInfo("No audio device, so no sound: %s", SDL_GetError());
}

Mixer::~Mixer() {
    if (!m_isOpen)
        return;
    stopStream();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playStream(std::string_view file, bool loop) {
    stopStream();
    if (!m_isOpen)
        return;
    auto stream = std::make_unique<Stream>();
    if (SDL_RWops* source = open(file, stream->bytes))
        stream->music = Mix_LoadMUS_RW(source, SDL_TRUE);
    if (stream->music && Mix_PlayMusic(stream->music, loop ? kForever : 1) == 0)
        m_stream = std::move(stream);
}

void Mixer::stopStream() {
    m_stream.reset();
}

void Mixer::setStreamPaused(bool paused) {
    if (m_stream)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Mixer::isStreamPlaying() const {
    return m_stream && Mix_PlayingMusic();
}

void Mixer::setStreamVolume(float volume) {
    if (m_isOpen)
        Mix_VolumeMusic(toMixerVolume(volume));
}

std::shared_ptr<Mixer::Sample> Mixer::loadSample(std::string_view file) {
    std::string bytes;
    SDL_RWops* source = m_isOpen ? open(file, bytes) : nullptr;
    if (!source)
        return nullptr;
    auto sample = std::make_shared<Sample>();
    // The chunk is decoded whole, so the source is closed here: SDL_mixer does not close it itself on every way out
    // of a file that fails to decode.
    sample->chunk = Mix_LoadWAV_RW(source, SDL_FALSE);
    SDL_RWclose(source);
    return sample->chunk ? sample : nullptr;
}

int Mixer::play(const Sample& sample, bool loop) {
    return Mix_PlayChannel(kAnyFreeChannel, sample.chunk, loop ? kForever : 0);
}

void Mixer::stop(int channel, const Sample& sample) {
    if (channel != kNoChannel && Mix_GetChunk(channel) == sample.chunk)
        Mix_HaltChannel(channel);
}

void Mixer::stopChannels() {
    if (m_isOpen)
        Mix_HaltChannel(kEveryChannel);
}

void Mixer::resumeChannels() {
    if (m_isOpen)
        Mix_Resume(kEveryChannel);
}

void Mixer::setChannelVolume(float volume) {
    if (m_isOpen)
        Mix_Volume(kEveryChannel, toMixerVolume(volume));
}

} // namespace qf
