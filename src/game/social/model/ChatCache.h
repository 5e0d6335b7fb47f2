#pragma once

#include "base/StringUtil.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The chat's records in the device's settings: the last world lines, and the two filters of the chat. None of them
// has a count or a header; a reader stops at the first record that is not whole.

namespace qf::ChatCache {

/// A line as it is stored: numbers little-endian, strings as an int32 length and their bytes, and the two 64-bit
/// numbers as decimal text.
struct Line {
    int32_t channel = 0;
    int32_t contentType = 0;
    std::string senderName;
    std::string targetName;
    std::string text;
    int64_t time = 0;
    int64_t senderId = 0;

    bool operator==(const Line&) const = default;
};

Bytes encodeLines(const std::vector<Line>& lines);
std::vector<Line> decodeLines(ByteView bytes, size_t maxCount);

/// A filter's switches: an int32 key and a byte that is 1 for on.
using Switches = std::vector<std::pair<int32_t, bool>>;

Bytes encodeSwitches(const Switches& switches);
Switches decodeSwitches(ByteView bytes, size_t maxCount);

/// A stored value this short holds nothing worth reading.
inline constexpr size_t kMinimumBytes = 8;

} // namespace qf::ChatCache
