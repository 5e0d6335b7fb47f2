#pragma once

#include <cstdint>

namespace qf {

/// The platform that an edition is made for. The servers know these numbers.
enum class DEVICE_PLATFORM : int32_t { Unknown, Win32, Android, Ios, Flash, Amazon, Wp };

} // namespace qf
