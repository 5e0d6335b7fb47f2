#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qf {

/// The longest start of `text` that has at most `size` bytes and does not end inside a UTF-8 character.
constexpr std::string_view fitText(std::string_view text, size_t size) {
    constexpr unsigned kContinuationMask = 0xC0;
    constexpr unsigned kContinuation = 0x80;
    while (size > 0 && size < text.size() && (static_cast<uint8_t>(text[size]) & kContinuationMask) == kContinuation)
        --size;
    return text.substr(0, size);
}

/// Text in N bytes, filled up with zeros. A sender need not leave room for a terminator.
template <size_t N>
class FixedText {
public:
    FixedText() = default;
    explicit FixedText(std::string_view text) { *this = text; }

    /// Keeps what fits in front of a terminator.
    FixedText& operator=(std::string_view text) {
        m_bytes = {};
        fitText(text, N - 1).copy(m_bytes.data(), N);
        return *this;
    }

    std::string str() const {
        const std::string_view bytes(m_bytes.data(), N);
        return std::string(bytes.substr(0, bytes.find('\0')));
    }

    void fields(auto& io) { io(m_bytes); }

private:
    std::array<char, N> m_bytes{};
};

/// A name in N bytes: its length, then the text. The length is only carried; readers go by the terminator.
template <size_t N = 36>
class NameBlock {
public:
    static constexpr size_t kWireSize = N;
    /// Behind the text that the client fills in: a terminator, and a byte that carries nothing.
    static constexpr size_t kTextTail = 2;
    static constexpr size_t kMaxTextBytes = N - sizeof(uint16_t) - kTextTail;

    NameBlock() = default;
    explicit NameBlock(std::string_view name) { *this = name; }

    NameBlock& operator=(std::string_view name) {
        m_text = fitText(name, kMaxTextBytes);
        m_length = static_cast<uint16_t>(str().size());
        return *this;
    }

    std::string str() const { return m_text.str(); }

    void fields(auto& io) { io(m_length, m_text); }

private:
    uint16_t m_length = 0;
    FixedText<N - sizeof(uint16_t)> m_text;
};

} // namespace qf
