#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace qf {

/// Bytes read from a file, in room that nothing wrote before the read did: unlike a string made long enough to read
/// into, it costs no filling of bytes that are overwritten at once. The bytes begin at an address that suits any
/// scalar, so that arrays saved in a file can be read in place.
class FileBytes {
public:
    FileBytes() = default;
    /// A copy of the bytes.
    explicit FileBytes(std::string_view bytes);

    const char* data() const { return m_bytes.get(); }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::string_view view() const { return {m_bytes.get(), m_size}; }

    /// Room for at least `size` bytes, the first `kept` of which are kept; the rest is left as it is. The size
    /// becomes `size`.
    char* makeRoom(size_t size, size_t kept);
    /// Gives up the bytes past the first `size`, without moving the others.
    void shrink(size_t size);

private:
    std::unique_ptr<char[]> m_bytes;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

} // namespace qf
