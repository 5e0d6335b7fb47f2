/*
 * Turns the facts about a card into the first reason that stops its evolution, testing the card
 * itself before materials, gold and deck limits.
 */
#include "game/upgrade/model/EvolveRules.h"

namespace qf {

std::optional<EvolveRefusal> checkEvolve(const EvolveFacts& facts) {
    if (!facts.hasCard)
        return EvolveRefusal::NoCard;
    if (!facts.levelValid)
        return EvolveRefusal::Level;
    if (!facts.starValid)
        return EvolveRefusal::Star;
    if (facts.evolved)
        return EvolveRefusal::Evolved;
    if (!facts.materialsEnough)
        return EvolveRefusal::MaterialsShort;
    // Gold equal to the cost is enough.
    if (facts.gold < facts.cost)
        return EvolveRefusal::GoldShort;
    if (!facts.decksFit)
        return EvolveRefusal::DeckCost;
    return std::nullopt;
}

} // namespace qf
