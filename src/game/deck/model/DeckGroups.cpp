/*
 * Keeps a row of deck drafts addressed by a zero-based index, while reset numbers the drafts
 * themselves from 1. Reading an index out of range gives a shared empty draft, and writing to one
 * does nothing. Replacing a list or swapping goes through load and so clears Unsaved, whereas
 * setting a hero marks the draft as changed.
 */
#include "game/deck/model/DeckGroups.h"

#include "game/deck/model/DeckSelection.h"

#include <algorithm>

namespace qf {

void DeckGroups::reset(int count) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    m_groups.assign(static_cast<size_t>(std::max(count, 0)), {});
    for (int group = 0; DeckDraft & draft : m_groups)
        draft.load(++group, {}, {}, DeckDraft::kNoHeroEither);
}

const DeckDraft& DeckGroups::get(int group) const {
    // Built once and kept, so the reference that `get` returns stays valid. Its group id is 0,
    // which reset gives to no group.
    static const DeckDraft kEmpty = [] {
        DeckDraft empty;
        empty.load(0, {}, {}, DeckDraft::kNoHeroEither);
        return empty;
    }();
    return has(group) ? m_groups[group] : kEmpty;
}

int DeckGroups::getHero(int group) const {
    const DeckDraft& draft = get(group);
    // Both marks for a missing hero, 0 and -1, come out as -1.
    return draft.hasHero() ? draft.getHero() : DeckDraft::kNoHeroEither;
}

void DeckGroups::setHero(int group, int hero) {
    if (DeckDraft* draft = find(group))
        draft->setHero(hero);
}

void DeckGroups::setList(int group, DECK_USAGE part, Ids ids) {
    if (DeckDraft* draft = find(group)) {
        // At most one of these two lines consumes `ids`; the other copies the present list,
        // because load replaces both together.
        Ids cards = part == DECK_USAGE::Card ? std::move(ids) : draft->getCards();
        Ids artifacts = part == DECK_USAGE::Artifact ? std::move(ids) : draft->getArtifacts();
        draft->load(draft->getGroupId(), std::move(cards), std::move(artifacts), draft->getHero());
    }
}

void DeckGroups::swap(int first, int second) {
    DeckDraft* one = find(first);
    DeckDraft* other = find(second);
    if (!one || !other)
        return;
    // Each keeps its number, and takes the other's contents.
    const DeckDraft was = *one;
    // The first load overwrites `one`, so the second has to read from the copy. Swapping a group
    // with itself leaves its contents as they were.
    one->load(was.getGroupId(), other->getCards(), other->getArtifacts(), other->getHero());
    other->load(other->getGroupId(), was.getCards(), was.getArtifacts(), was.getHero());
}

std::vector<DeckGroups::Ids> DeckGroups::getLists(DECK_USAGE part) const {
    std::vector<Ids> lists;
    for (const DeckDraft& draft : m_groups)
        lists.push_back(draft.getList(part));
    return lists;
}

std::vector<int> DeckGroups::getHeroes() const {
    std::vector<int> heroes;
    for (const DeckDraft& draft : m_groups) {
        // Groups without a hero leave no gap, so a position in the result need not be the group's
        // index.
        if (draft.hasHero())
            heroes.push_back(draft.getHero());
    }
    return heroes;
}

GroupCheck DeckGroups::check(const DeckDraft& group, int cardCost, int artifactCost, int costLimit) {
    if (!group.hasHero())
        return {.fault = GroupFault::NoHero};
    const Ids& cards = group.getCards();
    if (cards.empty())
        return {.fault = GroupFault::NoCards};
    // If the second of three places is the first empty one, the offset is 1 and the reported place
    // is 2.
    if (const auto empty = std::ranges::find(cards, DeckSelection::kEmptyPlace); empty != cards.end())
        return {.fault = GroupFault::EmptyPlace, .place = static_cast<int>(empty - cards.begin()) + 1};
    if (cardCost > costLimit || artifactCost > costLimit)
        return {.fault = GroupFault::CostOver};
    return {};
}

} // namespace qf
