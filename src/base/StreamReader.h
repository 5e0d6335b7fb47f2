#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>

namespace qf {

static_assert(std::endian::native == std::endian::little, "The wire and file formats are little-endian");

/// Reads raw bytes in order. A read that does not fit copies nothing and leaves the position.
class StreamReader {
public:
    /// Reads bytes that the caller keeps alive.
    StreamReader(const void* bytes, size_t size) : m_buffer(static_cast<const uint8_t*>(bytes)), m_size(size) {}
    explicit StreamReader(std::span<const uint8_t> bytes) : StreamReader(bytes.data(), bytes.size()) {}

    /// Reads bytes that it owns.
    StreamReader(std::unique_ptr<uint8_t[]> bytes, size_t size)
        : m_owned(std::move(bytes)), m_buffer(m_owned.get()), m_size(size) {}

    bool read(void* destination, size_t count) {
        if (!destination || count > getSize())
            return false;
        if (count > 0)
            std::memcpy(destination, getBuffer(), count);
        m_position += count;
        return true;
    }

    template <class Number>
        requires std::is_arithmetic_v<Number> && (!std::is_same_v<Number, bool>)
    bool read(Number& value) {
        return read(&value, sizeof value);
    }

    bool skip(size_t count) {
        if (count > getSize())
            return false;
        m_position += count;
        return true;
    }

    void reset() { m_position = 0; }

    /// The first unread byte.
    const uint8_t* getBuffer() const { return m_buffer + m_position; }
    /// The number of unread bytes.
    size_t getSize() const { return m_size - m_position; }
    size_t getPosition() const { return m_position; }

private:
    std::unique_ptr<uint8_t[]> m_owned;
    const uint8_t* m_buffer;
    size_t m_size;
    size_t m_position = 0;
};

} // namespace qf
