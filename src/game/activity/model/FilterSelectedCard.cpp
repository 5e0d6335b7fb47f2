/*
 * Holds the ids picked for mixing in two sets, one for cards and one for heroes, behind a single
 * shared instance. Each query or change goes through setOf, which chooses the set by kind, so
 * equal ids of a card and a hero do not clash.
 */
#include "game/activity/model/FilterSelectedCard.h"

#include <utility>

namespace qf {

std::unique_ptr<FilterSelectedCard> FilterSelectedCard::s_instance;

void FilterSelectedCard::initialize() {
    // A repeated call keeps the existing instance and its picks.
    if (!s_instance)
        s_instance = std::make_unique<FilterSelectedCard>();
}

void FilterSelectedCard::terminate() {
    // Pointers obtained from getInstance before this dangle afterwards.
    s_instance.reset();
}

FilterSelectedCard* FilterSelectedCard::getInstance() {
    return s_instance.get();
}

std::set<int32_t>* FilterSelectedCard::setOf(ERewardItemType kind) {
    // Casting the const away is valid because this overload runs on a non-const object, whose sets
    // are not const either.
    return const_cast<std::set<int32_t>*>(std::as_const(*this).setOf(kind));
}

const std::set<int32_t>* FilterSelectedCard::setOf(ERewardItemType kind) const {
    switch (kind) {
    case ERewardItemType::Card: return &m_cards;
    case ERewardItemType::Hero: return &m_heroes;
    default: return nullptr;
    }
}

bool FilterSelectedCard::isMixMatInstId(ERewardItemType kind, int32_t id) const {
    const auto* ids = setOf(kind);
    return ids && ids->contains(id);
}

bool FilterSelectedCard::setMixMatInstId(ERewardItemType kind, int32_t id) {
    if (isMixMatInstId(kind, id))
        return false;
    if (auto* ids = setOf(kind))
        ids->insert(id);
    // True means that the id was not picked yet; a kind without a set also ends here, with nothing
    // stored.
    return true;
}

void FilterSelectedCard::eraseMixMatInstId(ERewardItemType kind, int32_t id) {
    if (auto* ids = setOf(kind))
        ids->erase(id);
}

void FilterSelectedCard::filterMixMatInstId(ERewardItemType kind, std::vector<int32_t>& out,
                                            const std::vector<int32_t>& in) const {
    for (const int32_t id : in) {
        if (!isMixMatInstId(kind, id))
            out.push_back(id);
    }
}

void FilterSelectedCard::clearMixMatInstId() {
    m_cards.clear();
    m_heroes.clear();
}

} // namespace qf
