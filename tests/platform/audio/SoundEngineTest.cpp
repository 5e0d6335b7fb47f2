/*
 * Checks the ids of sound effects and the playing of them on both engines, with a wave built in
 * memory and a silent device. An id is the hash of the effect's name, so the second test can
 * foretell what playEffect returns.
 */
#include "platform/audio/SoundEngine.h"

#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qf {
namespace {

/// A tenth of a second of silence, as a plain PCM wave file.
std::string silentWave() {
    // 800 samples of two bytes each, so 1600 bytes of data.
    constexpr uint32_t kRate = 8000, kSamples = kRate / 10, kDataSize = kSamples * 2;
    std::string wave;
    // The type of the argument sets the width of the field, so each call must pass exactly the
    // type the header needs.
    const auto add = [&wave](auto value) { wave.append(reinterpret_cast<const char*>(&value), sizeof value); };
    wave += "RIFF";
    // The length leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    add(uint32_t{36 + kDataSize});
    wave += "WAVEfmt ";
    add(uint32_t{16});
    add(uint16_t{1}); // PCM
    add(uint16_t{1}); // mono
    add(kRate);
    add(uint32_t{kRate * 2});
    add(uint16_t{2});
    add(uint16_t{16});
    wave += "data";
    add(kDataSize);
    wave.append(kDataSize, '\0');
    return wave;
}

TEST(SoundEngine, AnEffectIsKnownByItsNameInAnyCase) {
    EXPECT_EQ(SoundEngine::getHashCodeByString(""), 0U);
    EXPECT_EQ(SoundEngine::getHashCodeByString("a"), uint32_t{'A'});
    // Each step multiplies the hash so far and then mixes in the upper-case letter.
    EXPECT_EQ(SoundEngine::getHashCodeByString("ab"), (uint32_t{'A'} * 16777619U) ^ uint32_t{'B'});
    EXPECT_EQ(SoundEngine::getHashCodeByString("sound/Effect/confirm.MP3"),
              SoundEngine::getHashCodeByString("SOUND/effect/CONFIRM.mp3"));
}

TEST(SoundEngine, EitherEnginePlaysAnEffectAgainByItsIdAndNothingForAMissingFile) {
    Mixer::useSilentDevice();
    MemoryFiles files{{"sound/effect/confirm.wav", silentWave()}};
    for (const bool isFmod : {false, true}) {
        // Declared within the loop, so the first engine is gone before the second is made.
        std::unique_ptr<SoundEngine> engine;
        if (isFmod)
            engine = std::make_unique<FMODSound>();
        else
            engine = std::make_unique<SimpleAudioEngine>();
        const uint32_t id = engine->playEffect("sound/effect/confirm.wav", false);
        EXPECT_EQ(id, SoundEngine::getHashCodeByString("sound/effect/confirm.wav"));
        EXPECT_EQ(engine->playEffect("SOUND/effect/confirm.wav", true), id);
        engine->stopEffect(id);
        engine->stopAllEffects();
        EXPECT_EQ(engine->playEffect("sound/effect/missing.wav", false), 0U);

        engine->playBackgroundMusic("sound/effect/missing.wav", true);
        EXPECT_FALSE(engine->isBackgroundMusicPlaying());
    }
}

} // namespace
} // namespace qf
