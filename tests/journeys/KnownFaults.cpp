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
    // Effects that play where their positions put them, while the sample sprites are drawn from their corner: the
    // guild war's road points, the board's cells, and the stronghold's garrison.
    KnownFault{".m_Sprite0 plays about", "m_BtnRoadPoint"},
    KnownFault{".m_PanelMap.. plays about", "m_PanelMap"},
    KnownFault{".m_PanelMilitary.m_Sprite plays about", "m_PanelMilitary"},
    // The materia flop's doubled mark lies under the received stamp.
    KnownFault{".m_RLMulti", "m_PicReceived"},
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
