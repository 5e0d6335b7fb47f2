#pragma once

#include "game/common/model/InstanceRecords.h"
#include "game/war/model/WarRecords.h"
#include "protocol/records/WarDeck.h"

#include <map>
#include <vector>

namespace qf {

/// The war's own copies of the player's cards and heroes: the war records with their health and fall times, and beside
/// each the player-model record under a local id, which the card and hero widgets read as instance source 5. Local ids
/// are issued once per instance id; the server speaks of instance ids only.
class WarCopies {
public:
    static constexpr int kNoLocalId = -1;
    static constexpr int kNoPrice = -1;

    /// Adds a card, or refreshes the one of that instance id.
    void insertCard(const BattleCard& card);
    void insertHero(const BattleHero& hero);
    void removeCard(int localId);
    void removeHero(int localId);
    void updateCardAttr(int localId, EBattleCardAttr attr, int value);
    void updateHeroAttr(int localId, EBattleCardAttr attr, int value);
    /// Each pair is a gem slot and its gem; a slot beyond the list is ignored.
    void updateCardGem(int localId, const std::vector<stTypeValue>& gems);
    void updateHeroGem(int localId, const std::vector<stTypeValue>& gems);

    const SC_CARDINFO_EX* getCardInfo(int localId) const;
    const SC_HEROINFO_EX* getHeroInfo(int localId) const;
    const BattleCard* getCardInfoByInsId(int localId) const;
    const BattleHero* getHeroInfoByInsId(int localId) const;
    /// 0 for a local id that matches nothing.
    int64_t getInstanceID64(int localId, bool card) const;
    /// kNoLocalId for an instance id that it does not hold.
    int getInstanceID32(int64_t insId, bool card) const;
    /// In ascending order of instance id.
    void getAllCard(std::vector<int>& ids) const;
    void getAllHero(std::vector<int>& ids) const;

    /// What reviving a fallen copy costs now, while its window lasts; kNoPrice otherwise.
    int getReliveCost(int localId, bool card, int64_t now) const;
    /// What curing a hurt, living copy costs; kNoPrice for one that is whole or fallen.
    int getRecoverCost(int localId, bool card) const;
    /// Both give the copy its full health back.
    void relive(int localId, bool card);
    void recover(int localId, bool card) { relive(localId, card); }

    bool empty() const { return m_cards.empty() && m_heroes.empty(); }
    void clear();

private:
    BattleCard* findCard(int localId);
    BattleHero* findHero(int localId);
    SC_CARDINFO_EX* findCardInfo(int localId);
    SC_HEROINFO_EX* findHeroInfo(int localId);
    /// The full health of the copy as the card and hero views compute it.
    static int fullHealth(int localId, bool card, int level);

    std::vector<BattleCard> m_cards;
    std::vector<BattleHero> m_heroes;
    std::vector<SC_CARDINFO_EX> m_cardInfos;
    std::vector<SC_HEROINFO_EX> m_heroInfos;
    std::map<int64_t, int> m_cardIds;
    std::map<int64_t, int> m_heroIds;
};

} // namespace qf
