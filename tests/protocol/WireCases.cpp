/*
 * Turns the tests' text layouts into bytes and runs messages through the stream classes. bytesOf
 * splits its text at whitespace, so no word can hold a space, and writeWord appends each word to
 * one writer. encode and decode turn a refusal into an empty optional, which keeps a refused body
 * apart from one accepted with 0 bytes read.
 */
#include "tests/protocol/WireCases.h"

#include "base/StreamReader.h"
#include "base/StreamWriter.h"

#include <sstream>

namespace qf {
namespace {

void writeWord(StreamWriter& writer, const std::string& word) {
    const size_t colon = word.find(':');
    if (colon == std::string::npos) {
        for (size_t at = 0; at < word.size(); at += 2)
            writer.write(static_cast<uint8_t>(std::stoi(word.substr(at, 2), nullptr, 16)));
        return;
    }

    std::string value = word.substr(colon + 1);
    const size_t width = colon > 1 ? std::stoul(word.substr(1)) : 0;
    switch (word.front()) {
    case 'i':
    case 'u': {
        const int64_t number = std::stoll(value, nullptr, 0);
        // Copies the low bytes of the 64-bit number, which come first on a little-endian machine:
        // i32:4294967295 and i32:-1 both give ff ff ff ff.
        writer.write(&number, width / 8);
        return;
    }
    case 'f': width == 64 ? writer.write(std::stod(value)) : writer.write(std::stof(value)); return;
    case 's': writer.write(static_cast<int32_t>(value.size())); break;
    case 't': value.resize(width); break;
    case 'z': value.assign(std::stoul(value), '\0'); break;
    default: FAIL() << "Not a word of a layout: " << word;
    }
    writer.write(value.data(), value.size());
}

} // namespace

Bytes bytesOf(std::string_view layout) {
    StreamWriter writer;
    std::istringstream words{std::string(layout)};
    for (std::string word; words >> word;)
        writeWord(writer, word);
    return {writer.getBytes().begin(), writer.getBytes().end()};
}

std::optional<Bytes> encode(const IMsg& message) {
    StreamWriter writer;
    if (!message.toStream(writer))
        return std::nullopt;
    return Bytes(writer.getBytes().begin(), writer.getBytes().end());
}

std::optional<size_t> decode(IMsg& message, const Bytes& body) {
    StreamReader reader(body);
    return message.fromStream(reader) ? std::optional(reader.getPosition()) : std::nullopt;
}

} // namespace qf
