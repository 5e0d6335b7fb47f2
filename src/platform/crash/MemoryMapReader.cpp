/*
 * Turns the text of /proc/self/maps into one mapping per call. Bytes pass from the file into
 * m_chunk and from there, a line at a time, into m_line; next() then cuts the line into fields
 * that point into m_line. If the file cannot be opened, the first read fails and the walk ends at
 * once.
 */
#include "platform/crash/MemoryMapReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

namespace qf {
namespace {

// Skips the whole run of separators after the field: "42   /lib/a.so" gives "42" and leaves
// "/lib/a.so". Without a separator, all of the text is the field and nothing is left.
std::string_view takeField(std::string_view& text, char separator = ' ') {
    const std::string_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.find_first_not_of(separator, field.size()), text.size()));
    return field;
}

uint64_t hexadecimal(std::string_view digits) {
    uint64_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    return number;
}

} // namespace

MemoryMapReader::MemoryMapReader() : m_file(open("/proc/self/maps", O_RDONLY | O_CLOEXEC)) {}

MemoryMapReader::~MemoryMapReader() {
    if (m_file >= 0)
        close(m_file);
}

std::optional<MemoryMapReader::Mapping> MemoryMapReader::next() {
    Mapping mapping{.line = readLine()};
    if (mapping.line.empty())
        return std::nullopt;

    std::string_view rest = mapping.line;
    mapping.begin = hexadecimal(takeField(rest, '-'));
    mapping.end = hexadecimal(takeField(rest));
    mapping.isReadable = takeField(rest).starts_with('r');
    mapping.fileOffset = hexadecimal(takeField(rest));
    takeField(rest); // device
    takeField(rest); // inode
    mapping.path = rest;
    return mapping;
}

std::string_view MemoryMapReader::readLine() {
    size_t length = 0;
    for (;;) {
        if (m_unread.empty()) {
            const ssize_t count = read(m_file, m_chunk, sizeof m_chunk);
            if (count <= 0)
                break;
            m_unread = {m_chunk, static_cast<size_t>(count)};
        }
        const char character = m_unread.front();
        m_unread.remove_prefix(1);
        if (character == '\n')
            break;
        // The rest of an overlong line is still consumed, so that the next call begins at a new
        // line.
        if (length + 1 < sizeof m_line)
            m_line[length++] = character;
    }
    m_line[length] = '\0';
    return {m_line, length};
}

} // namespace qf
