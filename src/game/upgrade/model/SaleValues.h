#pragma once

#include <cstdint>
#include <vector>

// What selling the player's own things yields, read from the player model and the tables. Each is 0 for a thing or
// a definition that cannot be found.

namespace qf::SaleValues {

/// Skill points for one of the player's skill cards.
int calCardScore(int64_t cardId);
/// Whether to ask before these skill cards go: one of five stars or above, one above level 9, or a special one.
bool needPromptOnSellSkillCards(const std::vector<int>& cardIds);
/// Honour for one of the player's heroes.
int CalSellPrice(int heroId);
/// Gold for a gem of the bag.
int gemGold(int gemId);
/// Gold for one of the player's artifacts.
int artifactGold(int64_t artifactId);

} // namespace qf::SaleValues
