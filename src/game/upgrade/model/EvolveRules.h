#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qf {

class CardData;

/// Why a card may not evolve yet, in the order in which the reasons are checked. The numbers index the panel's texts.
enum class EvolveRefusal : int { NoCard, MaterialsShort, GoldShort, DeckCost, Star, Level, SystemError, Evolved };

/// What the evolve button knows before it asks the server.
struct EvolveFacts {
    bool hasCard = false;
    bool levelValid = false;
    bool starValid = false;
    bool evolved = false;
    bool materialsEnough = false;
    int64_t gold = 0;
    int cost = 0;
    /// No deck would pass its cost limit.
    bool decksFit = false;
};

/// The first reason, or none.
std::optional<EvolveRefusal> checkEvolve(const EvolveFacts& facts);

/// A group of cards whose cost an evolution raises, with what the group is called.
struct CostedGroup {
    std::string name;
    std::vector<int> cards;
};

/// The names of the groups whose cost would pass the limit once the card costs `increase` more, each followed by a
/// space. `costOf` gives a card's cost now.
template <class CostOf>
std::string findGroupsOverCost(const std::vector<CostedGroup>& groups, int card, int increase, int limit,
                               const CostOf& costOf) {
    std::string names;
    for (const CostedGroup& group : groups) {
        int total = 0;
        for (const int member : group.cards)
            total += costOf(member) + (member == card ? increase : 0);
        if (total > limit)
            names += group.name + " ";
    }
    return names;
}

} // namespace qf
