/*
 * Adds up the cost, strength and tower bonuses of the player's decks, working them out from the
 * role's data at each call and storing nothing. Most sums load the deck's instance ids into card
 * objects and read one figure from each, while health and attack go straight to the card
 * definitions. A missing deck becomes an empty list of ids, and what cannot be found adds 0, so
 * the sums need no error path.
 */
#include "game/role/model/DeckFigures.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/DefineConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"

#include <numeric>

namespace qf {
namespace {

/// Those that can be loaded.
std::vector<CardData> loadCards(std::span<const int> insIds) {
    // Keeps the order of the ids, but may be shorter than them, so a position here need not match
    // a place in the deck.
    std::vector<CardData> cards;
    for (const int insId : insIds) {
        if (CardData card; card.initWithCardInsId(insId))
            cards.push_back(std::move(card));
    }
    return cards;
}

std::span<const int> getCardIds(const CARDGROUP_INFO* deck) {
    return deck ? deck->cardIds : std::span<const int>();
}

/// Cards beyond the last place of a deck do not fight.
std::vector<CardData> loadFighters(const CARDGROUP_INFO* deck) {
    const auto ids = getCardIds(deck);
    // Taking more than a span holds is undefined, hence the smaller of the two sizes: a deck of 3
    // ids gives 3, and a longer one stops at kMaxCards.
    return loadCards(ids.first(std::min(ids.size(), CARDGROUP_INFO::kMaxCards)));
}

int sumOf(const auto& items, const auto& figure) {
    // bind_front turns a pointer to a member or method into something the algorithm can call, so
    // callers may pass those as well as lambdas. An empty range gives 0.
    return std::transform_reduce(items.begin(), items.end(), 0, std::plus(), std::bind_front(figure));
}

int getOfLeader(const HandlerRole& role, const auto& figure) {
    // The leader is the hero at index 0. If it cannot be loaded, it adds 0 to the sum.
    HeroData hero;
    return hero.initWithHeroInstId(role.getHeroInstIdByIndex(0), role.getLevel()) ? std::invoke(figure, hero) : 0;
}

int sumOfDefinitions(const HandlerRole& role, int CardConfig::CARD_DEF_tag::* figure) {
    return sumOf(getCardIds(role.getCurrGroup()), [&](int insId) {
        const SC_CARDINFO* card = role.getCardInfoByInsId(insId);
        const auto* def = card ? CardConfig::getInstance()->getCardDef(card->cardDefId) : nullptr;
        return def ? def->*figure : 0;
    });
}

} // namespace

int DeckFigures::getGroupCost(int groupId) const {
    return sumOf(loadCards(getCardIds(m_role.getCardGroup(groupId))), &CardData::getCost);
}

int DeckFigures::getCardsHp() const {
    return sumOfDefinitions(m_role, &CardConfig::CARD_DEF_tag::hp);
}

int DeckFigures::getAtk() const {
    return sumOfDefinitions(m_role, &CardConfig::CARD_DEF_tag::atk);
}

int DeckFigures::getCurrGroupPower() const {
    const CARDGROUP_INFO* deck = m_role.getCurrGroup();
    if (!deck)
        return 0;
    const int artifacts = sumOf(deck->artifactIds, [](int64_t insId) {
        const CardData* artifact = HandlerCardsInfo::getInstance()->getArtifactByInstId(insId);
        return artifact ? artifact->calcPower() : 0;
    });
    return sumOf(loadFighters(deck), &CardData::calcPower) + artifacts + getOfLeader(m_role, &HeroData::calcPower);
}

int DeckFigures::getCurrGroupAddition() const {
    return sumOf(loadFighters(m_role.getCurrGroup()), &CardData::m_iTowerAddition) +
           getOfLeader(m_role, &HeroData::m_nTowerAddition);
}

int DeckFigures::getCurrGroupGraceRate() const {
    // A card's negative bonus counts as 0 and takes nothing from the others. Cards of 6000, -200
    // and 3000 with a leader of 2000 make 11000, which the cap brings down to 10000.
    const int cards = sumOf(loadFighters(m_role.getCurrGroup()),
                            [](const CardData& card) { return std::max(card.m_iTowerBonus, 0); });
    return std::min(cards + getOfLeader(m_role, &HeroData::m_nTowerValue), kMaxGraceRate);
}

bool DeckFigures::isWithoutBetterWithinCard() const {
    const DefineConfig& defines = *DefineConfig::getInstance();
    // Both level limits are inclusive: a player exactly at either may still get the hint.
    if (m_role.getLevel() < defines.StarTipMinLevel || m_role.getLevel() > defines.StarTipMaxLevel)
        return false;

    // Starting from 0 means that no outside cards, or only starless ones, never give a hint. With
    // 3 and 5 stars outside the best is 5, so a deck of 5 and 4 gives true and one of 5 and 5
    // gives false.
    int bestOutside = 0;
    for (const CardData& card : loadCards(m_role.getWithoutEditorCard()))
        bestOutside = std::max(bestOutside, card.m_iStar);
    const CARDGROUP_INFO* deck = m_role.getCurrGroup();
    // Without a current deck there is nothing to compare, and one outside card with a star is
    // enough.
    if (!deck)
        return bestOutside > 0;
    return std::ranges::any_of(loadCards(deck->cardIds),
                               [&](const CardData& card) { return card.m_iStar < bestOutside; });
}

} // namespace qf
