#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace qf {

/// Adds up, in bytes, the lines of a /proc report that begin with one of the keys ("Pss:  12 kB").
/// Empty when no line does.
std::optional<int64_t> sumMemoryFigures(std::string_view report, std::initializer_list<std::string_view> keys);

/// How much of /proc/meminfo is examined: the figures that matter come first.
inline constexpr size_t kMemInfoExamined = 255;

/// The sum, in kB, of the figures of /proc/meminfo that follow the keys, looked for anywhere in the first
/// `kMemInfoExamined` bytes until one figure per key is found; -1 when none is.
int64_t systemMemoryFigure(std::string_view meminfo, std::initializer_list<std::string_view> keys);

/// Adds up the proportional sizes in a process's smaps report, in bytes. SQLite's heap does not count, nor guard
/// pages; a map whose block has no proportional size counts the one of the map before it.
int64_t proportionalSetSize(std::string_view smaps);

/// A tenth of the physical memory, at most 80 MiB, which also serves when the total is not known.
int64_t textureBudgetFor(int64_t physicalBytes);

} // namespace qf
