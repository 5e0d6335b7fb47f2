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

/// A fault found is mended, or listed here with the words that the checks find for it.
///
/// A head's chosen mark and a reward's piece frame hang over their own rectangle, and these lists place their first
/// column at their left edge, where they clip them. The heads want room in their cells.
constexpr std::string_view kCutAtTheLeft = "by the left side of";
constexpr std::array kKnownFaults{KnownFault{"m_PanelCardSell.m_GridList", kCutAtTheLeft},
                                  KnownFault{"m_PanelHeroSell.m_GridList", kCutAtTheLeft},
                                  KnownFault{"m_Panel1.m_GridList", kCutAtTheLeft},
                                  KnownFault{"m_PanelCard.m_GridList", kCutAtTheLeft},
                                  KnownFault{"m_PanelCard.m_ScrollCards", kCutAtTheLeft},
                                  KnownFault{"m_LblDropTag.m_LstDrop", kCutAtTheLeft},
                                  KnownFault{"m_PanelRecommendTemplate.m_List", kCutAtTheLeft}};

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
