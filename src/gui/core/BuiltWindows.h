#pragma once

#include <cstdint>

namespace qf {

/// How many windows this process has made so far: what a step of the launch costs is told against it.
uint64_t countBuiltWindows();

} // namespace qf
