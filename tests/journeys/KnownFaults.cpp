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
    // Card faces: the attack and hit points with their bonus, the level, in pale figures over the portrait.
    KnownFault{".m_LblAtk (", "stands out"},
    KnownFault{".m_LblHp (", "stands out"},
    KnownFault{".m_LblLevel (", "stands out"},
    // Prices on the gold buttons and the wheel's gold tiles: light figures on gold.
    KnownFault{".m_LbNum (", "stands out"},
    KnownFault{".m_PanelGold.m_Label (", "stands out"},
    KnownFault{".m_BtnUpgradeHonor (", "stands out"},
    KnownFault{".m_PanelGemExchangeTemplate.m_BtnExchange (", "stands out"},
    // Figures over a full gold progress bar.
    KnownFault{".m_LblProgress (", "stands out"},
    KnownFault{".m_PanelExp.m_LblPercent (", "stands out"},
    // A battle's floating figures, over whatever the battle shows behind them.
    KnownFault{".m_LblFloatingTemplate (", "stands out"},
    // The sign-in box's day, the booty chooser's names, the stronghold map's names, the tutorial's centre text.
    KnownFault{".m_PanelSign.m_BtnDay.m_LblDay (", "stands out"},
    KnownFault{".m_Card_Panel.", "stands out"},
    KnownFault{".m_LblCenterText (", "stands out"},
    KnownFault{"Ember Hall", "stands out"},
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
