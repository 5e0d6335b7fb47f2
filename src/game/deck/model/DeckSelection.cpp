#include "game/deck/model/DeckSelection.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/role/model/HandlerRole.h"

#include <algorithm>

namespace qf {

std::vector<int64_t> DeckSelection::listCards(INSTANCE_SRC source, int64_t owner) const {
    auto ids =
        CardListRules::cardFilter(HandlerRole::getInstance()->getAllCommonCard(source, owner), cards, false, source);
    CardListRules::cardSort(ids, cards.order, source);
    return {ids.begin(), ids.end()};
}

std::vector<int> DeckSelection::listHeroes(INSTANCE_SRC source, int64_t owner) const {
    auto ids =
        CardListRules::heroFilter(HandlerRole::getInstance()->getAllCommonHero(source, owner), heroes, false, source);
    CardListRules::heroSort(ids, heroes.order, source);
    return ids;
}

std::vector<int64_t> DeckSelection::listArtifacts() const {
    auto ids = ArtifactListRules::cardFilter(HandlerCardsInfo::getInstance()->getAllArtifact(), artifacts);
    ArtifactListRules::cardSort(ids, artifacts.order);
    return ids;
}

std::set<int64_t> DeckSelection::takenElsewhere(const std::vector<int64_t>& candidates,
                                                const std::vector<std::vector<int64_t>>& groups, size_t current) {
    std::set<int64_t> taken;
    for (size_t group = 0; group < groups.size(); ++group) {
        if (group == current)
            continue;
        for (const int64_t id : groups[group]) {
            if (id != kEmptyPlace && std::ranges::find(candidates, id) != candidates.end())
                taken.insert(id);
        }
    }
    return taken;
}

} // namespace qf
