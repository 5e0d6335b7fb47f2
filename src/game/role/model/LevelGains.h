#pragma once

#include <string_view>
#include <vector>

namespace qf {

/// Something that a new level has raised.
struct LevelGain {
    std::string_view captionKey;
    int before = 0;
    int increase = 0;

    bool operator==(const LevelGain&) const = default;
};

/// What the level brings over the one below, in the order in which it is told. `heroTypeId` leads the player's deck.
std::vector<LevelGain> listLevelGains(int level, int heroTypeId);

} // namespace qf
