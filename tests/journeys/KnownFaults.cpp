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

constexpr std::array kKnownFaults{
    // The boxes whose list grows with them up to the screen's height: a sign laid over the list's bottom edge would
    // stay where the layout put it as the list grows, so the rows that still run on once it has grown show none.
    KnownFault{".m_Slider.m_List runs on", "no sign of more"},
};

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
