/*
 * Keeps the cards of one side in a map and records where they are in ordered lists of ids. A card
 * that has been added stays in the map and in the list of All; moving or removing it changes only
 * the lists of the four places. Lookups search a list for the id and then take the card from the
 * map.
 */
#include "game/combat/model/CombatPlayer.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/hero/model/HeroData.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

constexpr CardContainer kPlaces[] = {CardContainer::Bag, CardContainer::Hand, CardContainer::Field,
                                     CardContainer::Dead};

// All has a list but is no place. Refusing it keeps that list complete.
bool isPlace(CardContainer container) {
    return std::ranges::find(kPlaces, container) != std::end(kPlaces);
}

} // namespace

bool CombatPlayer::addCard(CombatCard card, CardContainer container) {
    const int32_t cardId = card.id;
    // The place is checked first, so that a refused call leaves no card in the map without a list.
    if (!isPlace(container) || !m_cards.emplace(cardId, std::move(card)).second)
        return false;
    idsOf(CardContainer::All).push_back(cardId);
    idsOf(container).push_back(cardId);
    return true;
}

bool CombatPlayer::moveCard(int32_t cardId, CardContainer from, CardContainer to, bool remove) {
    // Equal places must be refused: moving 4 within 4, 7 would append it and then erase both
    // entries, leaving only 7.
    if (!isPlace(from) || !isPlace(to) || from == to || getCardIndex(from, cardId) < 0)
        return false;
    // With `remove` false the id ends up in both lists, and getCardContainer() then reports the
    // one that comes first in kPlaces.
    idsOf(to).push_back(cardId);
    if (remove)
        removeCard(cardId, from);
    logDebug("moveCard %d from %d to %d", cardId, static_cast<int>(from), static_cast<int>(to));
    return true;
}

bool CombatPlayer::removeCard(int32_t cardId, CardContainer from) {
    return isPlace(from) && std::erase(idsOf(from), cardId) > 0;
}

void CombatPlayer::sortCards(CardContainer container, const std::vector<int32_t>& cardIds) {
    if (!isPlace(container))
        return;
    std::vector<int32_t>& ids = idsOf(container);
    // Everything before this point is in its final order. Sorting 1, 2, 3, 4 by 4, 2 gives 4, 1,
    // 2, 3 and then 4, 2, 1, 3. An id that is missing or named twice is not found behind this
    // point and is skipped.
    auto unsorted = ids.begin();
    for (const int32_t id : cardIds) {
        if (const auto found = std::find(unsorted, ids.end(), id); found != ids.end())
            std::rotate(unsorted++, found, found + 1);
    }
}

const CombatCard* CombatPlayer::getCardById(int32_t cardId, CardContainer container) const {
    // An id in any list is also in the map, because addCard() fills both and nothing erases from
    // the map.
    return getCardIndex(container, cardId) < 0 ? nullptr : &m_cards.find(cardId)->second;
}

CombatCard* CombatPlayer::getCardById(int32_t cardId, CardContainer container) {
    return const_cast<CombatCard*>(std::as_const(*this).getCardById(cardId, container));
}

const CombatCard* CombatPlayer::getCardByIndex(CardContainer container, int32_t index) const {
    return getCardById(getCardIdByIndex(container, index));
}

int32_t CombatPlayer::getCardIdByIndex(CardContainer container, int32_t index) const {
    return index >= 0 && index < getNumCards(container) ? getCardIds(container)[index] : kNoCard;
}

int32_t CombatPlayer::getCardIndex(CardContainer container, int32_t cardId) const {
    const std::vector<int32_t>& ids = getCardIds(container);
    const auto found = std::ranges::find(ids, cardId);
    return found == ids.end() ? kNoPlace : static_cast<int32_t>(found - ids.begin());
}

CardContainer CombatPlayer::getCardContainer(int32_t cardId) const {
    for (const CardContainer place : kPlaces) {
        if (getCardIndex(place, cardId) >= 0)
            return place;
    }
    return CardContainer::All;
}

const std::vector<int32_t>& CombatPlayer::getCardIds(CardContainer container) const {
    // Gives the returned reference something lasting to refer to when the container has no list.
    static const std::vector<int32_t> none;
    const auto index = static_cast<size_t>(container);
    return index < kNumContainers ? m_containers[index] : none;
}

const CombatCard* CombatPlayer::getLastDeadCard() const {
    // With no dead cards the index is -1, which getCardIdByIndex() answers with kNoCard.
    return getCardByIndex(CardContainer::Dead, getNumCards(CardContainer::Dead) - 1);
}

HeroData CombatPlayer::getHeroData() const {
    HeroData hero;
    hero.initWithHeroDefId(def, lvl);
    hero.loadAwaken(ha);
    hero.m_nInstId = id;
    hero.m_nSkillId = s1;
    hero.m_aInnateSkill = {};
    std::ranges::copy(innate, hero.m_aInnateSkill.begin());
    hero.m_nHp = hp;
    hero.m_nMaxHp = hpmax;
    return hero;
}

std::string CombatPlayer::getPveBuffTip() const {
    std::string tip;
    for (const PveBuff& buff : pveBuffs) {
        if (!tip.empty())
            tip += "<br/>";
        tip += trMarkup("COMBAT_PVE_BUFF_#0_#1", tr(buff.nameKey), buff.percent);
    }
    return tip;
}

} // namespace qf
