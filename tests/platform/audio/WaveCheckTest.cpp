/*
 * Builds wave files byte by byte, checks which of them WaveCheck::faultOf refuses and in what
 * words, and then that Mixer heeds the refusal. Wave turns its fields into a file, so a case sets
 * just the fields it is about, while other cases cut or join finished bytes at known offsets. The
 * mixer test serves a good and a bad wave from memory and tells them apart by whether a sample or
 * a playing stream comes of them.
 */
#include "platform/audio/WaveCheck.h"

#include "platform/audio/Mixer.h"
#include "tests/support/LogGuard.h"
#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

#include <optional>

namespace qf {
namespace {

/// A plain wave, as a header may describe it; by default a tenth of a second of the game's own kind of sound.
struct Wave {
    uint16_t encoding = WaveCheck::kPcm;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    // Written as the chunk's stated length. The sixteen bytes of fields follow in any case, so 14
    // states less than is there.
    uint32_t formatBytes = 16;
    // 2205 samples of two bytes, which is 22050 / 10.
    uint32_t dataBytes = 4410;
    /// What the data chunk says of its length, if not the truth.
    std::optional<uint32_t> claimedDataBytes;
    /// A chunk of tags between the format and the data.
    bool isTagged = false;

    // With a format of 16 bytes and no tags, the file header takes bytes 0 to 12, the format chunk
    // 12 to 36 and the data chunk's header 36 to 44. The tests cut by these offsets, so a change
    // of layout here must be followed there.
    std::string bytes() const {
        std::string wave;
        const auto add = [&wave](auto value) { wave.append(reinterpret_cast<const char*>(&value), sizeof value); };
        const auto chunk = [&](std::string_view id, uint32_t length) {
            wave += id;
            add(length);
        };
        // The length is not known yet; it is written over once all the chunks are in place.
        chunk("RIFF", 0);
        wave += "WAVE";
        chunk("fmt ", formatBytes);
        // Bytes for one sample on all channels: 2 for 16-bit mono, 8 for 32-bit stereo. 12 bits in
        // mono round down to 1.
        const auto blockBytes = static_cast<uint16_t>(channels * bits / 8);
        add(encoding);
        add(channels);
        add(rate);
        add(rate * blockBytes);
        add(blockBytes);
        add(bits);
        // The check also keeps the unsigned subtraction from wrapping when the length is 14.
        if (formatBytes > 16)
            wave.append(formatBytes - 16, '\0');
        if (isTagged) {
            // Five bytes of content and one of padding that the length does not count, as RIFF
            // chunks start at even offsets. A reader that skips just five bytes misses the data
            // chunk by one.
            chunk("LIST", 5);
            wave += "INFOx";
            wave += '\0';
        }
        chunk("data", claimedDataBytes.value_or(dataBytes));
        wave.append(dataBytes, '\0');
        constexpr size_t kLengthAt = 4, kLengthBytes = 8;
        // Counts what follows the id and the length themselves: 4454 - 8 = 4446 for the default
        // wave.
        const auto riffLength = static_cast<uint32_t>(wave.size() - kLengthBytes);
        wave.replace(kLengthAt, sizeof riffLength, reinterpret_cast<const char*>(&riffLength), sizeof riffLength);
        return wave;
    }
};

TEST(WaveCheck, PassesWhatADevicePlaysAndNamesWhatItRefuses) {
    // The fault is a part of the message, or empty for a wave that passes. In the joined case, 24
    // bytes from offset 12 are another wave's whole format chunk. In the last case the tag chunk's
    // content starts at 44 and should end at 49, but the file is cut at 47.
    const struct {
        const char* name;
        std::string bytes;
        std::string_view fault;
    } cases[] = {
        {"the game's own", Wave{}.bytes(), ""},
        {"stereo floating point at 48 kHz, tagged",
         Wave{.encoding = WaveCheck::kFloat, .channels = 2, .rate = 48000, .bits = 32, .isTagged = true}.bytes(), ""},
        {"a longer format chunk", Wave{.formatBytes = 18}.bytes(), ""},
        {"8 bits at the lowest rate", Wave{.rate = WaveCheck::kLowestRate, .bits = 8}.bytes(), ""},
        {"the highest rate", Wave{.rate = WaveCheck::kHighestRate}.bytes(), ""},
        {"empty data", Wave{.dataBytes = 0}.bytes(), ""},
        {"odd data at the end, unpadded", Wave{.bits = 8, .dataBytes = 4411}.bytes(), ""},
        // Found by the fuzzer: SDL asked for -97,206 samples.
        {"a rate far beyond any device", Wave{.rate = 4'202'240}.bytes(), "rate of 4202240 Hz is outside"},
        {"a rate below the lowest", Wave{.rate = WaveCheck::kLowestRate - 1}.bytes(), "rate of 7999 Hz"},
        {"a compressed encoding", Wave{.encoding = 2}.bytes(), "encoding 2 is neither"},
        {"no channel", Wave{.channels = 0}.bytes(), "0 channels"},
        {"six channels", Wave{.channels = 6}.bytes(), "6 channels"},
        {"12-bit samples", Wave{.bits = 12}.bytes(), "12 bits"},
        {"floating point of 16 bits", Wave{.encoding = WaveCheck::kFloat, .bits = 16}.bytes(), "16 bits"},
        {"data longer than the file", Wave{.claimedDataBytes = 4411}.bytes(),
         "claims 4411 bytes where the file holds 4410"},
        {"the largest data claim", Wave{.claimedDataBytes = UINT32_MAX}.bytes(), "claims 4294967295 bytes"},
        // Found by the fuzzer too: SDL's music reader takes the later format for the one that counts.
        {"a second format after the data", Wave{}.bytes() + Wave{.rate = 4'202'240}.bytes().substr(12, 24),
         "a second format chunk"},
        {"a short format chunk", Wave{.formatBytes = 14}.bytes(), "format chunk is cut short"},
        {"a bare header", Wave{}.bytes().substr(0, 12), "no format chunk"},
        {"a header cut short", "RIFF", "cut short in its header"},
        {"no data chunk", Wave{}.bytes().substr(0, 36), "no data chunk"},
        {"a chunk past the end", Wave{.isTagged = true}.bytes().substr(0, 47), "its chunk \"LIST\" runs past the end"},
    };
    for (const auto& [name, bytes, fault] : cases) {
        SCOPED_TRACE(name);
        const std::string found = WaveCheck::faultOf(bytes);
        // An empty text is found in every string, so a wave that passes has to be compared
        // outright.
        if (fault.empty())
            EXPECT_EQ(found, "");
        else
            EXPECT_NE(found.find(fault), std::string::npos) << found;
    }

    // A damaged chunk's id reaches the log as letters.
    std::string damaged = Wave{}.bytes().substr(0, 36) + "\x01\xFF"
                                                         "ab";
    // No content follows this length, so the chunk claims 1000 bytes where the file holds none.
    constexpr uint32_t kLongerThanTheFile = 1000;
    damaged.append(reinterpret_cast<const char*>(&kLongerThanTheFile), sizeof kLongerThanTheFile);
    EXPECT_EQ(WaveCheck::faultOf(damaged), "its chunk \"??ab\" runs past the end of the file");

    std::string dataFirst = Wave{}.bytes();
    constexpr size_t kFormatAt = 12, kFormatChunkBytes = 24;
    // Moves the format chunk behind the data: substr copies it before the string changes, then the
    // original is erased. The file's size, and so its stated length, stays right.
    dataFirst.append(dataFirst.substr(kFormatAt, kFormatChunkBytes)).erase(kFormatAt, kFormatChunkBytes);
    EXPECT_EQ(WaveCheck::faultOf(dataFirst), "its data come before its format");
}

TEST(WaveCheck, ARefusedWaveIsLoggedAndPlaysSilence) {
    Mixer::useSilentDevice();
    MemoryFiles files{{"sound/effect/good.wav", Wave{}.bytes()},
                      {"sound/effect/bad.wav", Wave{.rate = 4'202'240}.bytes()}};
    Mixer mixer;
    EXPECT_NE(mixer.loadSample("sound/effect/good.wav"), nullptr);
    {
        // Each guard lasts for one block, so the good wave is loaded before and played after
        // without any error being expected.
        const ExpectedError refused("sound sound/effect/bad.wav is not played: its rate of 4202240 Hz");
        EXPECT_EQ(mixer.loadSample("sound/effect/bad.wav"), nullptr);
    }
    {
        const ExpectedError refused("sound sound/effect/bad.wav is not played");
        mixer.playStream("sound/effect/bad.wav", true);
        EXPECT_FALSE(mixer.isStreamPlaying());
    }
    // The same mixer still plays a good stream after it has refused a bad one.
    mixer.playStream("sound/effect/good.wav", true);
    EXPECT_TRUE(mixer.isStreamPlaying());
}

} // namespace
} // namespace qf
