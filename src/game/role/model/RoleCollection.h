#pragma once

#include "game/common/model/InstanceRecords.h"
#include "game/common/model/InstanceSources.h"
#include "game/role/model/OwnedList.h"

namespace qf {

/// The player's cards and heroes: a part of HandlerRole. A record is valid until its list next changes.
class RoleCollection {
public:
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;
    using Cards = OwnedList<SC_CARDINFO_EX, &SC_CARDINFO::cardId>;
    using Heroes = OwnedList<SC_HEROINFO_EX, &SC_HEROINFO::heroId>;

    const Cards& getCards() const { return m_cards; }
    const SC_CARDINFO_EX* getCardInfoByInsId(int insId) const { return m_cards.find(insId); }
    int getCurrCardNum() const { return static_cast<int>(m_cards.all().size()); }
    bool getCardIsLock(int insId) const;
    bool hasCardInfoByTypeId(int typeId) const;
    /// It raises no event.
    void evolveCardSuccess(int insId, int evolveSkillId);

    const Heroes& getHeroes() const { return m_heroes; }
    const SC_HEROINFO_EX* getHeroInfoByInsId(int insId) const { return m_heroes.find(insId); }
    int getCurrHeroNum() const { return static_cast<int>(m_heroes.all().size()); }
    bool getHeroIsLock(int insId) const;
    bool hasHeroInfoByTypeId(int typeId) const;
    /// The newest; 0 for none.
    int getHeroInsIdByDefId(int defId) const;
    int getHeroNumByDefId(int defId) const;
    /// The experience that it yields as material.
    int getHeroAddExp(int insId) const;
    /// Whether a skill or a talent of it has been improved.
    bool isHeroUpdatedByInsId(int insId) const;
    /// Whether one of them is too good to be sold without a warning.
    bool isHeroNeedPrompt(const std::vector<int>& insIds) const;

    // The player's own, or a mode's copy.
    static const SC_CARDINFO_EX* getCardInfo(int insId, INSTANCE_SRC source);
    static const SC_HEROINFO_EX* getHeroInfo(int insId, INSTANCE_SRC source);
    static bool isCardLocked(int insId, INSTANCE_SRC source);
    static bool isHeroLocked(int insId, INSTANCE_SRC source);

protected:
    void forgetCollection() { *this = {}; }

    Cards m_cards;
    Heroes m_heroes;
};

} // namespace qf
