/*
 * Writes the field kinds that need no template: texts behind a signed 32-bit length, decimal
 * numbers as such texts, padding as zeros.
 */
#include "protocol/codec/Writer.h"

namespace qf::wire {

void Writer::write(const std::string& text) {
    writeCount<int32_t>(text.size());
    m_stream.write(text.data(), text.size());
}

void Writer::write(Decimal field) {
    write(std::to_string(field.value));
}

void Writer::write(Padding padding) {
    for (size_t index = 0; index < padding.size; ++index)
        write(uint8_t{0});
}

} // namespace qf::wire
