#pragma once

#include "game/combat/model/CombatCard.h"

#include <array>
#include <map>
#include <string>

namespace qf {

class HeroData;

/// One side of a battle: a player, their hero, and where each of their cards is.
class CombatPlayer {
public:
    using CARD_CONTAINER = CardContainer;

    static constexpr size_t kNumInnateSkills = 3;

    /// A bonus that the side has brought along.
    struct PveBuff {
        std::string nameKey;
        int32_t percent = 0;

        bool operator==(const PveBuff&) const = default;
    };

    bool operator==(const CombatPlayer&) const = default;

    /// Puts a new card at the end of a container. False if its id is taken.
    bool addCard(CombatCard card, CardContainer container);
    /// Appends the card to `to`. False if it is not in `from`, or the containers are not two of the four places.
    bool moveCard(int32_t cardId, CardContainer from, CardContainer to, bool remove = true);
    /// Takes the card out of the battle. Only CardContainer::All still has it.
    bool removeCard(int32_t cardId, CardContainer from);
    /// Cards that `cardIds` does not name follow the others, in their old order.
    void sortCards(CardContainer container, const std::vector<int32_t>& cardIds);

    /// A card stays at its address for the whole battle.
    const CombatCard* getCardById(int32_t cardId, CardContainer container = CardContainer::All) const;
    CombatCard* getCardById(int32_t cardId, CardContainer container = CardContainer::All);
    const CombatCard* getCardByIndex(CardContainer container, int32_t index) const;
    int32_t getCardIdByIndex(CardContainer container, int32_t index) const;
    /// kNoPlace if it is not there.
    int32_t getCardIndex(CardContainer container, int32_t cardId) const;
    /// CardContainer::All for a card that is in none of the four places.
    CardContainer getCardContainer(int32_t cardId) const;
    const std::vector<int32_t>& getCardIds(CardContainer container) const;
    std::vector<int32_t> copyCardList(CardContainer container) const { return getCardIds(container); }
    int32_t getNumCards(CardContainer container) const { return static_cast<int32_t>(getCardIds(container).size()); }
    /// The top of the graveyard, or null.
    const CombatCard* getLastDeadCard() const;

    /// With the side's number as its instance id, and the present hit points.
    HeroData getHeroData() const;
    int32_t getPveBuffCount() const { return static_cast<int32_t>(pveBuffs.size()); }
    /// Rich text, a line for each buff.
    std::string getPveBuffTip() const;

    int32_t id = 0; ///< Of its hero: heroIdOf(side).
    int32_t lvl = 1;
    int32_t icon = 0;
    std::string name; ///< Plain text; a monster's is translated already.
    int32_t userType = 0;
    int64_t userID = 0;
    std::vector<PveBuff> pveBuffs;

    // The hero
    int32_t type = 0;
    int32_t def = 0;
    int32_t ha = 0; ///< Its awakening level.
    int32_t s1 = 0; ///< Its skill.
    std::array<int32_t, kNumInnateSkills> innate{};
    int32_t hp = 0;
    int32_t hpmax = 0;
    int32_t rage = 0;

private:
    static constexpr size_t kNumContainers = static_cast<size_t>(CardContainer::All) + 1;

    std::vector<int32_t>& idsOf(CardContainer container) { return m_containers[static_cast<size_t>(container)]; }

    std::map<int32_t, CombatCard> m_cards;
    std::array<std::vector<int32_t>, kNumContainers> m_containers;
};

} // namespace qf
