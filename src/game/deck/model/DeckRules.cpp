/*
 * Loads the records behind a deck's ids, adds up their figures, judges the totals and packs the
 * deck into a record. The loaded records feed sum, and its totals feed the checks. Since
 * checkForSave does not work out totals itself, the caller must pass those of the same deck,
 * computed after its last edit.
 */
#include "game/deck/model/DeckRules.h"

#include "base/StringBuilder.h"
#include "protocol/records/Collection.h"

#include <functional>
#include <numeric>

namespace qf {
namespace {

// std::invoke takes member functions and lambdas alike, so one helper serves every figure. An
// empty list adds up to 0.
int sumOf(const std::vector<CardData>& items, const auto& figure) {
    return std::transform_reduce(items.begin(), items.end(), 0, std::plus(),
                                 [&](const CardData& item) { return std::invoke(figure, item); });
}

} // namespace

std::vector<CardData> DeckRules::loadCards(const Ids& ids, INSTANCE_SRC source, DECK_USAGE usage) {
    std::vector<CardData> cards;
    for (const int64_t id : ids) {
        // An id that fails to load is dropped without a gap, so positions in the result can differ
        // from those in `ids`.
        if (CardData card; card.initWithCardInsId(id, true, source, usage))
            cards.push_back(std::move(card));
    }
    return cards;
}

std::optional<HeroData> DeckRules::loadHero(int heroId, int level, INSTANCE_SRC source) {
    // Both marks for a missing hero are turned away before any lookup is tried.
    if (heroId == DeckDraft::kNoHero || heroId == DeckDraft::kNoHeroEither)
        return std::nullopt;
    if (HeroData hero; hero.initWithHeroInstId(heroId, level, true, source))
        return hero;
    return std::nullopt;
}

DeckTotals DeckRules::sum(const std::vector<CardData>& cards, const std::vector<CardData>& artifacts,
                          const HeroData* hero) {
    DeckTotals totals;
    totals.power = sumOf(cards, &CardData::calcPower) + sumOf(artifacts, &CardData::calcPower);
    totals.attack = sumOf(cards, [](const CardData& card) { return card.m_iAtk; });
    totals.hp = sumOf(cards, [](const CardData& card) { return card.m_iHp; });
    totals.cardCost = sumOf(cards, &CardData::getCost);
    totals.artifactCost = sumOf(artifacts, &CardData::getCost);
    if (hero) {
        totals.power += hero->calcPower();
        totals.hp += hero->m_nHp;
    }
    return totals;
}

DeckFault DeckRules::checkCosts(const DeckTotals& totals, int costLimit) {
    // Cards are judged first, so a deck over the limit on both counts reports CardCostOver. At a
    // limit of 30, costs of 30 and 31 give ArtifactCostOver.
    if (totals.cardCost > costLimit)
        return DeckFault::CardCostOver;
    if (totals.artifactCost > costLimit)
        return DeckFault::ArtifactCostOver;
    return DeckFault::None;
}

DeckFault DeckRules::checkForSave(const DeckDraft& deck, const DeckTotals& totals, int costLimit) {
    if (deck.getCards().empty())
        return DeckFault::NoCards;
    if (!deck.hasHero())
        return DeckFault::NoHero;
    return checkCosts(totals, costLimit);
}

std::string DeckRules::getCostString(int value, int limit) {
    // A value equal to the limit stays plain: 30 of 30 gives "30/30", while 31 of 30 puts the 31
    // in the coloured part.
    if (limit < value)
        return formatText("<font color=\"cs_Redtxt\">#0</font><font>/#1</font>", value, limit);
    return formatText("#0/#1", value, limit);
}

CARDGROUP_INFO DeckRules::toRecord(const DeckDraft& deck, int cardSlots, int heroSlots) {
    CARDGROUP_INFO record;
    // A group id has to lie within 0 to 255 to be stored unchanged.
    record.groupId = static_cast<uint8_t>(deck.getGroupId());
    record.cardSlots = static_cast<int16_t>(cardSlots);
    record.heroSlots = static_cast<int16_t>(heroSlots);
    // Card ids are narrowed to 32 bits one by one, while the artifact ids below are assigned as a
    // whole list.
    for (const int64_t id : deck.getCards())
        record.cardIds.push_back(static_cast<int32_t>(id));
    // The list has one entry even for a deck without a hero, which then holds 0 or -1.
    record.heroIds = {deck.getHero()};
    record.artifactIds = deck.getArtifacts();
    return record;
}

} // namespace qf
