#pragma once

#include "base/events/Hook.h"
#include "game/common/model/GameDefine.h"

#include <string>
#include <utility>

namespace qf {

class CardData;

/// The ways from one of the player's cards to the screens that improve it.
namespace CardGrowth {

/// The training screens stand above the cards in the modules' order, and connect these at start-up.
struct Hooks {
    Hook<void(int64_t cardId, GameDefine::DECK_USAGE usage)> openLevelling{"CardGrowth.openLevelling"};
    Hook<void(int64_t cardId)> openSkillUpgrade{"CardGrowth.openSkillUpgrade"};
    /// The evolution's rules: whether the card may evolve, or pass its skills on, and the fewest and the most stars
    /// (counted from 1) that may evolve.
    Hook<bool(const CardData& card)> canEvolve{"CardGrowth.canEvolve"};
    Hook<bool(const CardData& card)> canInherit{"CardGrowth.canInherit"};
    Hook<std::pair<int, int>()> getEvolvingStars{"CardGrowth.getEvolvingStars"};
};
Hooks& hooks();

/// Why the card cannot grow any further, translated; or nothing if it can.
std::string explainLimit(const CardData& card);
/// Levelling, evolving or inheriting, whichever is due. False if the player stays, having been told why.
bool openNextStep(const CardData& card);
void openSkillUpgrade(const CardData& card);
void openGems(const CardData& card);

} // namespace CardGrowth
} // namespace qf
