/*
 * Appends raw bytes to growing storage; a null source is refused even for zero bytes.
 */
#include "base/StreamWriter.h"

namespace qf {

bool StreamWriter::write(const void* source, size_t count) {
    if (!source)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(source);
    m_storage.insert(m_storage.end(), bytes, bytes + count);
    return true;
}

} // namespace qf
