#pragma once

#include <string>
#include <string_view>

namespace qf {

/// The sums of a hero's growth: what a skill level costs in pieces, and what a talent roll costs in cash.
namespace HeroUpgradeRules {

/// How the universal pieces of the hero's star help a skill to its next level.
struct UniversalShare {
    int cap = 0;   ///< The most that the next level may take.
    int toUse = 0; ///< What it would take now.
};

/// `percent` is the share of the needed pieces that universal ones may make up.
UniversalShare universalShare(int held, int need, int percent, int universalHeld);

/// Whether the hero's own pieces and the universal ones reach the next level; never at the last.
inline bool canUpgradeSkill(int held, int need, int toUse) {
    return need != 0 && held + toUse >= need;
}

/// Honour is bought with cash at `cashToHonor` honour a unit; a roll never costs less than one.
int cashPriceOfRoll(int honourCost, int cashToHonor);

/// A description whose "|"-parted pieces alternate between plain and highlighted text, for rich text.
std::string signToXml(std::string_view text, std::string_view separator = "|");

} // namespace HeroUpgradeRules

} // namespace qf
