#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace qf {

class Button;
class IWindow;
class PanelChampionFighterItem;
class Picture;
class RichLabel;

/// A bracket of the play-offs as its panel lays it out: the fighters of its first fights, who passed each fight, a
/// detail button a fight, and the winner of its final.
struct ChampionBracket {
    std::map<int32_t, std::pair<PanelChampionFighterItem*, PanelChampionFighterItem*>> slots;
    std::map<int32_t, std::pair<Picture*, Picture*>> passes;
    std::map<int32_t, Button*> details;
    int32_t finalGroup = 0;
    Picture* champion = nullptr;
    RichLabel* winner = nullptr;

    /// Draws the division's fights as the handler holds them.
    void refresh(int32_t division, bool showingOdds, bool animate) const;
    /// The group of a detail button, or 0.
    int32_t groupOf(const IWindow* button) const;
    /// Starts each detail button's marker.
    void startMarkers() const;
};

} // namespace qf
