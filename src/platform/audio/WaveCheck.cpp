#include "platform/audio/WaveCheck.h"

#include "base/StreamReader.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

namespace qf::WaveCheck {
namespace {

/// "RIFF", its length and "WAVE"; then chunks, each an id of four letters, its length, and its bytes, padded to an
/// even length.
constexpr size_t kRiffHeaderBytes = 12;
constexpr size_t kIdBytes = 4;
constexpr size_t kFormatBytes = 16;
constexpr uint32_t kPadding = 2;
constexpr std::string_view kFormatId = "fmt ", kDataId = "data";

struct Format {
    uint16_t encoding = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t blockBytes = 0;
    uint16_t bits = 0;
};

std::optional<Format> readFormat(StreamReader reader) {
    Format format;
    if (reader.read(format.encoding) && reader.read(format.channels) && reader.read(format.rate) &&
        reader.read(format.bytesPerSecond) && reader.read(format.blockBytes) && reader.read(format.bits))
        return format;
    return std::nullopt;
}

bool isPlayedWidth(const Format& format) {
    constexpr uint16_t kFloatBits = 32;
    if (format.encoding == kFloat)
        return format.bits == kFloatBits;
    constexpr uint16_t kPcmBits[] = {8, 16, 24, 32};
    return std::ranges::find(kPcmBits, format.bits) != std::end(kPcmBits);
}

std::string faultOf(const Format& format) {
    if (format.encoding != kPcm && format.encoding != kFloat)
        return "its encoding " + std::to_string(format.encoding) + " is neither PCM nor floating point";
    if (format.channels == 0 || format.channels > kMostChannels)
        return "it has " + std::to_string(format.channels) + " channels, not one or two";
    if (format.rate < kLowestRate || format.rate > kHighestRate)
        return "its rate of " + std::to_string(format.rate) + " Hz is outside " + std::to_string(kLowestRate) + " to " +
               std::to_string(kHighestRate) + " Hz";
    if (!isPlayedWidth(format))
        return "its samples of " + std::to_string(format.bits) + " bits are of no width that it plays";
    return {};
}

/// A chunk's id as the log may show it: a damaged file's may hold any bytes.
std::string printable(std::string_view id) {
    std::string shown(id);
    std::ranges::replace_if(
        shown, [](char letter) { return std::isprint(static_cast<unsigned char>(letter)) == 0; }, '?');
    return shown;
}

} // namespace

std::string faultOf(std::string_view bytes) {
    if (bytes.size() < kRiffHeaderBytes)
        return "it is cut short in its header";
    // Every chunk to the end of the file: SDL's music reader goes on past the data, and takes a later format chunk
    // for the one that counts.
    StreamReader reader(bytes.data() + kRiffHeaderBytes, bytes.size() - kRiffHeaderBytes);
    std::optional<Format> format;
    bool hasData = false;
    char id[kIdBytes];
    for (uint32_t length = 0; reader.read(id, sizeof id) && reader.read(length);) {
        const std::string_view chunk(id, sizeof id);
        if (chunk == kFormatId) {
            if (format)
                return "it has a second format chunk";
            format =
                length >= kFormatBytes ? readFormat(StreamReader(reader.getBuffer(), reader.getSize())) : std::nullopt;
            if (!format)
                return "its format chunk is cut short";
            if (std::string fault = faultOf(*format); !fault.empty())
                return fault;
        } else if (chunk == kDataId) {
            if (!format)
                return "its data come before its format";
            if (length > reader.getSize())
                return "its data chunk claims " + std::to_string(length) + " bytes where the file holds " +
                       std::to_string(reader.getSize());
            hasData = true;
        }
        // A chunk of any other kind (a list of tags, a cue) is passed over, as SDL passes over it. The last may lack
        // the byte that pads it.
        const bool isLastUnpadded = reader.getSize() == length;
        if (!reader.skip(isLastUnpadded ? length : size_t{length} + length % kPadding))
            return "its chunk \"" + printable(chunk) + "\" runs past the end of the file";
    }
    if (!format)
        return "it has no format chunk";
    return hasData ? std::string() : "it has no data chunk";
}

} // namespace qf::WaveCheck
