#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace qf {

/// Adds up, in bytes, the lines of a /proc report that begin with one of the keys ("Pss:  12 kB").
/// Empty when no line does.
std::optional<int64_t> sumMemoryFigures(std::string_view report, std::initializer_list<std::string_view> keys);

/// Adds up the proportional sizes in a process's smaps report, in bytes. SQLite's heap does not count.
int64_t proportionalSetSize(std::string_view smaps);

/// Whether a process's list of maps (its maps report) holds one that `proportionalSetSize` leaves out. When it
/// holds none, the sum of the smaps report is the kernel's own sum, in the smaps_rollup report.
bool hasUncountedMap(std::string_view maps);

/// A tenth of the physical memory, at most 80 MiB, which also serves when the total is not known.
int64_t textureBudgetFor(int64_t physicalBytes);

} // namespace qf
