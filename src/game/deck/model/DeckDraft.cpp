/*
 * Holds the contents of a deck under edit and turns away additions that break its limits. Edits
 * switch on both state bits, while load clears Unsaved alone, so ChangedSinceShown stays set until
 * setState clears it.
 */
#include "game/deck/model/DeckDraft.h"

#include <algorithm>

namespace qf {

ArtifactGroupCheck checkArtifactMax(int64_t insId, const std::vector<int64_t>& deck, const ArtifactTypeOf& typeOf) {
    // An empty lookup function knows no type, so adding an artifact with the default `typeOf` ends
    // as UnknownArtifact.
    const CardConfig::CARD_TYPE_tag* type = typeOf ? typeOf(insId) : nullptr;
    if (!type)
        return {};
    // Types are matched by their id, not by pointer, and deck entries whose type is not found do
    // not count.
    const auto sameType = std::ranges::count_if(deck, [&](int64_t other) {
        const CardConfig::CARD_TYPE_tag* otherType = typeOf(other);
        return otherType && otherType->m_iID == type->m_iID;
    });
    // With a maximum of 2, one of the type in the deck still lets another in (1 < 2), and two do
    // not. An empty deck takes the artifact whatever the maximum is.
    if (deck.empty() || sameType < type->m_iGroupMax)
        return {.accepted = true};
    return {.accepted = false, .fullType = type};
}

void DeckDraft::load(int groupId, Ids cards, Ids artifacts, int hero) {
    m_groupId = groupId;
    m_cards = std::move(cards);
    m_artifacts = std::move(artifacts);
    m_hero = hero;
    setState(Unsaved, false);
}

bool DeckDraft::contains(DECK_USAGE part, int64_t id) const {
    return std::ranges::find(getList(part), id) != getList(part).end();
}

DeckDraft::AddOutcome DeckDraft::add(DECK_USAGE part, int64_t id, int slots, const ArtifactTypeOf& typeOf) {
    Ids& list = edit(part);
    // Room is tested first, so a full list answers Full even for an id that it already holds.
    if (std::ssize(list) >= slots)
        return {.result = AddResult::Full};
    if (contains(part, id))
        return {.result = AddResult::Duplicate};
    if (part == DECK_USAGE::Artifact) {
        const ArtifactGroupCheck check = checkArtifactMax(id, list, typeOf);
        if (!check.accepted)
            return {.result = check.fullType ? AddResult::GroupFull : AddResult::UnknownArtifact,
                    .fullType = check.fullType};
    }
    list.push_back(id);
    setState(Changed, true);
    return {};
}

bool DeckDraft::remove(DECK_USAGE part, int64_t id) {
    // Every copy of the id goes, and an absent id leaves the state untouched.
    const bool removed = std::erase(edit(part), id) > 0;
    if (removed)
        setState(Changed, true);
    return removed;
}

void DeckDraft::removeAll(DECK_USAGE part) {
    edit(part).clear();
    setState(Changed, true);
}

void DeckDraft::setHero(int hero) {
    m_hero = hero;
    setState(Changed, true);
}

bool DeckDraft::setState(uint32_t bits, bool on) {
    const uint32_t before = m_state;
    m_state = on ? m_state | bits : m_state & ~bits;
    return m_state != before;
}

} // namespace qf
