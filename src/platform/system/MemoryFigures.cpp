#include "platform/system/MemoryFigures.h"

#include <algorithm>
#include <charconv>

namespace qf {
namespace {

constexpr int64_t kKibibyte = 1024;
constexpr int64_t kMaxTextureBudget = 80 * kKibibyte * kKibibyte;
constexpr int64_t kTextureShareDivisor = 10;
/// The file that SQLite maps its heap from, which is not the game's memory.
constexpr std::string_view kUncountedMap = "/tmp/sqlite-heap";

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

int64_t proportionalSetSize(std::string_view smaps) {
    int64_t sum = 0;
    bool mapCounts = true;
    while (!smaps.empty()) {
        const std::string_view line = takeLine(smaps);
        // A map begins with its address range, of whatever width; a figure begins with its key.
        if (line.find('-') < line.find(':'))
            mapCounts = line.find(kUncountedMap) == std::string_view::npos;
        else if (mapCounts)
            sum += sumMemoryFigures(line, {"Pss:"}).value_or(0);
    }
    return sum;
}

bool hasUncountedMap(std::string_view maps) {
    return maps.find(kUncountedMap) != std::string_view::npos;
}

int64_t textureBudgetFor(int64_t physicalBytes) {
    return physicalBytes > 0 ? std::min(physicalBytes / kTextureShareDivisor, kMaxTextureBudget) : kMaxTextureBudget;
}

} // namespace qf
