/*
 * Makes the lists of cards, heroes and artifacts to choose from: ids come from a handler, pass the
 * filter of the current choice and are then sorted by its order. The choices are members that
 * these methods only read, so a list reflects them as they stood at the call and must be fetched
 * again after a change.
 */
#include "game/deck/model/DeckSelection.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/role/model/HandlerRole.h"

#include <algorithm>

namespace qf {

namespace {

std::vector<int64_t> chooseCards(const CardListRules::Ids& held, const DeckSelection::Choice& choice,
                                 GameDefine::INSTANCE_SRC source) {
    // Filtering first leaves fewer ids to sort. Both steps get the same source, so they judge an
    // id by the same records.
    auto ids = CardListRules::cardFilter(held, choice, false, source);
    CardListRules::cardSort(ids, choice.order, source);
    return {ids.begin(), ids.end()};
}

std::vector<int> chooseHeroes(const CardListRules::Ids& held, const DeckSelection::Choice& choice,
                              GameDefine::INSTANCE_SRC source) {
    auto ids = CardListRules::heroFilter(held, choice, false, source);
    CardListRules::heroSort(ids, choice.order, source);
    return ids;
}

} // namespace

std::vector<int64_t> DeckSelection::listCards(INSTANCE_SRC source, int64_t owner) const {
    return chooseCards(HandlerRole::getInstance()->getAllCommonCard(source, owner), cards, source);
}

std::vector<int> DeckSelection::listHeroes(INSTANCE_SRC source, int64_t owner) const {
    return chooseHeroes(HandlerRole::getInstance()->getAllCommonHero(source, owner), heroes, source);
}

std::vector<int64_t> DeckSelection::listOwnCardsAsIn(INSTANCE_SRC source) const {
    // The ids are those the player owns, but filter and sort run against `source`, which may be a
    // different one.
    return chooseCards(HandlerRole::getInstance()->getAllCommonCard(GameDefine::INSTANCE_SRC_ROLE), cards, source);
}

std::vector<int> DeckSelection::listOwnHeroesAsIn(INSTANCE_SRC source) const {
    return chooseHeroes(HandlerRole::getInstance()->getAllCommonHero(GameDefine::INSTANCE_SRC_ROLE), heroes, source);
}

std::vector<int64_t> DeckSelection::listArtifacts() const {
    // Unlike cards and heroes, artifacts are listed without a source or an owner.
    auto ids = ArtifactListRules::cardFilter(HandlerCardsInfo::getInstance()->getAllArtifact(), artifacts);
    ArtifactListRules::cardSort(ids, artifacts.order);
    return ids;
}

std::set<int64_t> DeckSelection::takenElsewhere(const std::vector<int64_t>& candidates,
                                                const std::vector<std::vector<int64_t>>& groups, size_t current) {
    std::set<int64_t> taken;
    for (size_t group = 0; group < groups.size(); ++group) {
        // Entries of the group being edited do not count as taken. A `current` at or past the
        // number of groups skips none.
        if (group == current)
            continue;
        for (const int64_t id : groups[group]) {
            // With candidates 1, 2, 3, groups {1} and {2, 9} and current 0, the result is {2}: 1
            // is in the current group and 9 is no candidate. Empty places are passed over, as they
            // stand for no card.
            if (id != kEmptyPlace && std::ranges::find(candidates, id) != candidates.end())
                taken.insert(id);
        }
    }
    return taken;
}

} // namespace qf
