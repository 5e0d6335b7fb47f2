/*
 * Fills numbered placeholders in a single pass from left to right, shared by the builder, which
 * owns its values, and the free function, which borrows views. Inserted values are not scanned
 * again, so a "#1" inside a value stays as it is. Printing by a printf format and escaping for
 * markup stand apart from this.
 */
#include "base/StringBuilder.h"

#include <cstdarg>
#include <cstdio>

namespace qf {

StringBuilder& StringBuilder::add(std::string_view text) {
    m_values.emplace_back(text);
    return *this;
}

namespace {

template <class Text>
std::string fill(std::string_view pattern, std::span<const Text> values) {
    std::string text;
    text.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A "#" at the very end gets a NUL as its successor, so it matches neither case and is
        // copied.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Just one digit is read: "#12" is placeholder 1 followed by the character 2.
        if (pattern[i] == '#' && next >= '0' && next <= '9') {
            if (const size_t index = next - '0'; index < values.size())
                text += values[index];
            ++i;
        } else {
            text += pattern[i];
            if (pattern[i] == '#' && next == '#')
                ++i;
        }
    }
    return text;
}

} // namespace

std::string StringBuilder::build() const {
    return fill<std::string>(m_pattern, m_values);
}

std::string fillPlaceholders(std::string_view pattern, std::span<const std::string_view> values) {
    return fill<std::string_view>(pattern, values);
}

std::string StringBuilder::strformat(const char* format, ...) {
    constexpr size_t kBufferSize = 10240;
    char buffer[kBufferSize];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    // Output that was cut still ends in a NUL; a negative length means that formatting failed.
    return length < 0 ? "" : buffer;
}

// Rich text is read as a C string, so a NUL byte would end the whole document there: the text is kept only as far
// as its first NUL.
std::string escapeMarkup(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

} // namespace qf
