#pragma once

#include "game/common/model/GameDefine.h"
#include "game/common/model/InstanceRecords.h"
#include "game/common/model/InstanceSources.h"
#include "protocol/messages/GuildWarTroops.h"

#include <cstdint>
#include <map>
#include <vector>

namespace qf {

/// The player's copies of the war, under the local ids that the deck screens use, and the server's changes to them.
struct NewWarPool {
    static constexpr GameDefine::INSTANCE_SRC kSource = GameDefine::INSTANCE_SRC_LEGION_NEW_WAR;
    /// Hit points that ask for what the tables give a risen or cured copy.
    static constexpr int32_t kTableHp = -1;

    std::vector<MirroBattleHero> heroes;
    std::vector<MirroBattleCard> cards;
    std::vector<SC_CARDINFO> cardRecords;
    std::vector<SC_HEROINFO_EX> heroRecords;
    std::map<int64_t, int32_t> cardIds; ///< Instance id to local id.
    std::map<int64_t, int32_t> heroIds;
    EquipBonus equipment;

    int32_t toLocal(int64_t instanceId, bool card) const;
    int64_t toInstance(int32_t localId, bool card) const;
    const MirroBattleCard* findCard(int32_t localId) const;
    const MirroBattleHero* findHero(int32_t localId) const;

    /// One part of the copies' list: the first starts a new pool. Each copy gets a fresh local id.
    void addPart(const MsgGetGuildWarCardsRes& part);
    /// A change notice: attributes, gems, or a copy gone. False only for kind 0, which tells nothing; a kind it does
    /// not know changes nothing but is still told.
    bool apply(const MsgGuildWarCardsUpdate& change);
    /// Sets a copy's hit points and, with `revive`, brings it back to life. `kTableHp` gives `percent` of its full
    /// hit points.
    void heal(int32_t localId, bool card, int32_t hp, int32_t percent, bool revive);

    void updateCardAttr(int32_t localId, int32_t attr, int32_t value);
    void updateHeroAttr(int32_t localId, int32_t attr, int32_t value);
    void updateGems(int32_t localId, bool card, const std::vector<stTypeValue>& slots);
    void remove(int32_t localId, bool card);
};

} // namespace qf
