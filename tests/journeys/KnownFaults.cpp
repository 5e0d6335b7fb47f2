#include "tests/journeys/KnownFaults.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qf::layout_checks {

namespace {

/// A fault that is known and waits for its mend: the checks' words for it hold both parts.
struct KnownFault {
    std::string_view window;
    std::string_view shows;
};

/// A fault found is mended, or listed here with the words that the checks find for it. None waits now.
constexpr std::array<KnownFault, 0> kKnownFaults{};

bool isKnown(const std::string& fault) {
    return std::ranges::any_of(kKnownFaults, [&](const KnownFault& known) {
        return fault.find(known.window) != std::string::npos && fault.find(known.shows) != std::string::npos;
    });
}

} // namespace

std::vector<std::string> withoutKnownFaults(std::vector<std::string> found) {
    std::erase_if(found, isKnown);
    return found;
}

} // namespace qf::layout_checks
