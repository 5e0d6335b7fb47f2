#include "platform/system/MemoryFigures.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace qf {
namespace {

constexpr int64_t kKibibyte = 1024;
constexpr int64_t kMaxTextureBudget = 80 * kKibibyte * kKibibyte;
constexpr int64_t kTextureShareDivisor = 10;
constexpr int64_t kNoSystemFigure = -1;

/// A map header shorter than this is no address range; one whose character at the end address's place is a dash
/// rather than the space behind it marks a guard page.
constexpr size_t kShortestMapHeader = 30;
constexpr size_t kShortestGuardPage = 18;
constexpr size_t kGuardPageMark = 17;
/// Where a 32-bit address range has its dash and its closing space.
constexpr size_t kNarrowRangeDash = 8;
constexpr size_t kNarrowRangeEnd = 17;

enum class MapKind { Native, Dalvik, Sqlite, Other };

std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

int64_t leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool isHex(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

/// A map begins with its address range. A 64-bit process writes its addresses wider than the eight digits of a
/// 32-bit one, so a range of two equally wide numbers is taken as well.
bool isMapHeader(std::string_view line) {
    if (line.size() <= kShortestMapHeader)
        return false;
    if (line[kNarrowRangeDash] == '-' && line[kNarrowRangeEnd] == ' ')
        return true;
    const size_t dash = line.find('-');
    const size_t end = 2 * dash + 1;
    return dash > kNarrowRangeDash && end < line.size() && line[end] == ' ' && isHex(line.substr(0, dash)) &&
           isHex(line.substr(dash + 1, dash));
}

MapKind kindOf(std::string_view header) {
    constexpr std::array<std::string_view, 4> kDalvik = {"/dalvik-LinearAlloc", "/mspace/dalvik-heap",
                                                         "/dalvik-heap-bitmap/", "/data/dalvik-cache/"};
    if (header.find("[heap]") != std::string_view::npos)
        return MapKind::Native;
    if (std::ranges::any_of(kDalvik,
                            [header](std::string_view name) { return header.find(name) != std::string_view::npos; }))
        return MapKind::Dalvik;
    // SQLite's heap, which is not the game's memory.
    if (header.find("$TMP") != std::string_view::npos)
        return MapKind::Sqlite;
    return MapKind::Other;
}

/// The value of a figure line ("Pss:  12 kB"), when the line is that figure's.
std::optional<int64_t> figureOf(std::string_view line, std::string_view key) {
    if (!line.starts_with(key))
        return std::nullopt;
    line.remove_prefix(key.size());
    const size_t digits = line.find_first_not_of(" \t");
    if (digits == std::string_view::npos || line[digits] < '0' || line[digits] > '9')
        return std::nullopt;
    return leadingNumber(line);
}

} // namespace

std::optional<int64_t> sumMemoryFigures(std::string_view report, std::initializer_list<std::string_view> keys) {
    std::optional<int64_t> sum;
    while (!report.empty()) {
        const std::string_view line = takeLine(report);
        for (const std::string_view key : keys) {
            if (line.starts_with(key))
                sum = sum.value_or(0) + leadingNumber(line.substr(key.size())) * kKibibyte;
        }
    }
    return sum;
}

int64_t systemMemoryFigure(std::string_view meminfo, std::initializer_list<std::string_view> keys) {
    meminfo = meminfo.substr(0, std::min(meminfo.size(), kMemInfoExamined));
    if (keys.size() == 0 || meminfo.empty())
        return kNoSystemFigure;
    int64_t sum = 0;
    size_t found = 0;
    for (size_t cursor = 0; cursor < meminfo.size() && found < keys.size();) {
        const std::string_view rest = meminfo.substr(cursor);
        const auto key = std::ranges::find_if(keys, [rest](std::string_view key) { return rest.starts_with(key); });
        if (key == keys.end()) {
            ++cursor;
            continue;
        }
        size_t digits = cursor + key->size();
        while (digits < meminfo.size() && meminfo[digits] == ' ')
            ++digits;
        int64_t value = 0;
        const auto [end, error] = std::from_chars(meminfo.data() + digits, meminfo.data() + meminfo.size(), value);
        sum += value;
        ++found;
        // The character behind the number is passed over with it.
        cursor = static_cast<size_t>(end - meminfo.data()) + 1;
    }
    return found > 0 ? sum : kNoSystemFigure;
}

int64_t proportionalSetSize(std::string_view smaps) {
    if (smaps.empty())
        return 0;
    std::array<int64_t, 4> totals{};
    // A figure that a map's block lacks keeps the value of the map before.
    int64_t pss = 0;
    std::string_view header = takeLine(smaps);
    while (true) {
        const bool isGuardPage = header.size() > kShortestGuardPage && header[kGuardPageMark] == '-';
        const MapKind kind = kindOf(header);
        std::string_view next;
        bool ended = true;
        while (!smaps.empty()) {
            const std::string_view line = takeLine(smaps);
            if (const std::optional<int64_t> value = figureOf(line, "Pss:")) {
                pss = *value;
            } else if (isMapHeader(line)) {
                next = line;
                ended = false;
                break;
            }
        }
        if (!isGuardPage)
            totals[static_cast<size_t>(kind)] += pss;
        if (ended)
            break;
        header = next;
    }
    const int64_t counted = totals[static_cast<size_t>(MapKind::Native)] +
                            totals[static_cast<size_t>(MapKind::Dalvik)] + totals[static_cast<size_t>(MapKind::Other)];
    return counted * kKibibyte;
}

int64_t textureBudgetFor(int64_t physicalBytes) {
    return physicalBytes > 0 ? std::min(physicalBytes / kTextureShareDivisor, kMaxTextureBudget) : kMaxTextureBudget;
}

} // namespace qf
