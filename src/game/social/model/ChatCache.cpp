/*
 * Turns chat lines and filter switches into flat byte records and back. The encoders append field
 * after field through a StreamWriter, and the decoders read them in the same order through a
 * StreamReader, so a change of order or width on one side must be made on the other. The helpers
 * return false on the first bad field, which ends decoding and keeps the records read before it.
 */
#include "game/social/model/ChatCache.h"

#include "base/StreamReader.h"
#include "base/StreamWriter.h"

#include <charconv>

namespace qf::ChatCache {
namespace {

void writeString(StreamWriter& writer, std::string_view text) {
    writer.write(static_cast<int32_t>(text.size()));
    writer.write(text.data(), text.size());
}

bool readString(StreamReader& reader, std::string& text) {
    int32_t length = 0;
    // A negative length would become a huge size_t, so the sign is tested before the cast and the
    // size before the copy.
    if (!reader.read(length) || length < 0 || static_cast<size_t>(length) > reader.getSize())
        return false;
    text.assign(reinterpret_cast<const char*>(reader.getBuffer()), static_cast<size_t>(length));
    return reader.skip(static_cast<size_t>(length));
}

bool readNumberText(StreamReader& reader, int64_t& value) {
    std::string text;
    if (!readString(reader, text))
        return false;
    // The number must fill the whole text: "12" passes, while "12x" and an empty string fail the
    // record.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool readLine(StreamReader& reader, Line& line) {
    return reader.read(line.channel) && reader.read(line.contentType) && readString(reader, line.senderName) &&
           readString(reader, line.targetName) && readString(reader, line.text) && readNumberText(reader, line.time) &&
           readNumberText(reader, line.senderId);
}

Bytes bytesOf(const StreamWriter& writer) {
    return {writer.getBytes().begin(), writer.getBytes().end()};
}

} // namespace

Bytes encodeLines(const std::vector<Line>& lines) {
    StreamWriter writer;
    for (const Line& line : lines) {
        writer.write(line.channel);
        writer.write(line.contentType);
        writeString(writer, line.senderName);
        writeString(writer, line.targetName);
        writeString(writer, line.text);
        writeString(writer, std::to_string(line.time));
        writeString(writer, std::to_string(line.senderId));
    }
    return bytesOf(writer);
}

std::vector<Line> decodeLines(ByteView bytes, size_t maxCount) {
    StreamReader reader(bytes);
    std::vector<Line> lines;
    // The line is moved into the vector, so it is set back to its defaults before the next read. A
    // record that breaks off halfway is dropped.
    for (Line line; lines.size() < maxCount && readLine(reader, line); line = {})
        lines.push_back(std::move(line));
    return lines;
}

Bytes encodeSwitches(const Switches& switches) {
    StreamWriter writer;
    for (const auto& [key, on] : switches) {
        writer.write(key);
        writer.write(static_cast<uint8_t>(on ? 1 : 0));
    }
    return bytesOf(writer);
}

Switches decodeSwitches(ByteView bytes, size_t maxCount) {
    StreamReader reader(bytes);
    Switches switches;
    int32_t key = 0;
    uint8_t on = 0;
    // A switch takes five bytes. From 12 bytes come two switches, and the two left over are
    // ignored.
    while (switches.size() < maxCount && reader.read(key) && reader.read(on))
        switches.emplace_back(key, on != 0);
    return switches;
}

} // namespace qf::ChatCache
