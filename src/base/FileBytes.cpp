/*
 * Holds a byte buffer whose size and capacity are separate, so that room once allocated serves
 * later, smaller contents.
 */
#include "base/FileBytes.h"

#include <algorithm>
#include <cstring>

namespace qf {

FileBytes::FileBytes(std::string_view bytes) {
    if (!bytes.empty())
        std::memcpy(makeRoom(bytes.size(), 0), bytes.data(), bytes.size());
}

char* FileBytes::makeRoom(size_t size, size_t kept) {
    if (size > m_capacity) {
        auto bytes = std::make_unique_for_overwrite<char[]>(size);
        // Cut to the old size, past which there is nothing to keep, and to the new one, past which
        // there is no room.
        if (const size_t copied = std::min({kept, m_size, size}); copied > 0)
            std::memcpy(bytes.get(), m_bytes.get(), copied);
        m_bytes = std::move(bytes);
        m_capacity = size;
    }
    m_size = size;
    return m_bytes.get();
}

void FileBytes::shrink(size_t size) {
    m_size = std::min(m_size, size);
}

} // namespace qf
