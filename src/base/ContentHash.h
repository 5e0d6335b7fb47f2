#pragma once

#include "base/StringUtil.h"

#include <cstdint>
#include <string_view>

namespace qf {

/// A 64-bit fingerprint of a file's bytes, to tell whether what was kept from it still stands for it. It is not
/// proof against someone who crafts a collision; it only has to notice that a file changed or a kept copy was damaged,
/// and it does so at a fraction of the cost of a CRC, which matters for the megabytes that every launch checks.
uint64_t contentHashOf(ByteView bytes);
uint64_t contentHashOf(std::string_view bytes);

} // namespace qf
