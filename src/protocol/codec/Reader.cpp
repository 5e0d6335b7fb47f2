#include "protocol/codec/Reader.h"

#include <cstdlib>

namespace qf::wire {

void Reader::read(Bounded field) {
    uint32_t length = 0;
    read(length);
    if (m_ended)
        return;
    // A text over its cap is refused. Its bytes are passed over, so that the next field is still found; where the
    // body cannot hold them, they were never sent, and the next field follows the length. So it is for a text whose
    // length may come alone.
    if (length > field.cap || (field.mayComeAlone && length > remaining())) {
        if (length <= remaining())
            m_next += length;
        return;
    }
    if (!fits(length)) {
        m_overran = true;
        if (field.zerosWhenCut)
            field.text.assign(length, '\0');
        return;
    }
    field.text.assign(m_next, m_next + length);
    m_next += length;
}

void Reader::read(Decimal field) {
    constexpr int kBase = 10;
    std::string digits;
    read(digits);
    if (!m_ended)
        field.value = std::strtoll(digits.c_str(), nullptr, kBase);
}

void Reader::readBytes(void* destination, size_t size) {
    if (!fits(size))
        return;
    std::memcpy(destination, m_next, size);
    m_next += size;
}

} // namespace qf::wire
