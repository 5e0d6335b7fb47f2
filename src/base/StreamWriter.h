#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace qf {

/// Collects raw bytes. Clearing keeps the storage, so one writer can serve a whole session.
class StreamWriter {
public:
    explicit StreamWriter(size_t capacity = 0) { m_storage.reserve(capacity); }

    /// Fails only for a null source.
    bool write(const void* source, size_t count);

    template <class Number>
        requires std::is_arithmetic_v<Number>
    bool write(Number value) {
        return write(&value, sizeof value);
    }

    void clear() { m_storage.clear(); }

    size_t getLength() const { return m_storage.size(); }
    std::span<const uint8_t> getBytes() const { return m_storage; }
    std::span<uint8_t> getBytes() { return m_storage; }

private:
    std::vector<uint8_t> m_storage;
};

} // namespace qf
