/*
 * Resets a card's present values to those it entered the battle with, and builds the general card
 * data from its definition and its state in battle.
 */
#include "game/combat/model/CombatCard.h"

#include "game/cards/model/CardData.h"

namespace qf {
namespace {

CardData::DECK_USAGE usageOf(const CombatCard& card) {
    return card.isArtifact ? CardData::DECK_USAGE::Artifact : CardData::DECK_USAGE::Card;
}

} // namespace

// The cool-down stays as it is.
void CombatCard::resetHpAtk() {
    hp = maxHp;
    atk = maxAtk;
}

void CombatCard::resetAll() {
    resetHpAtk();
    cd = maxCd;
}

int32_t CombatCard::getTypeId() const {
    CardData data;
    return data.initWithCardDefId(defId, true, nullptr, usageOf(*this)) ? data.m_iTypeID : 0;
}

CardData CombatCard::getCardData() const {
    const CardData::ExtraSkills skills{evolveSkill, extraSkill};
    CardData data;
    data.initWithCardDefId(defId, true, &skills, usageOf(*this));
    data.loadGems(gems);
    data.m_llInsId = id;
    data.m_eDeckUsage = usageOf(*this);
    // Set last, so that the battle's values stand whatever the definition and gems gave.
    data.m_iMaxHp = maxHp;
    data.m_iMaxAtk = maxAtk;
    data.m_iHp = hp;
    data.m_iAtk = atk;
    data.m_iCoolDown = cd;
    return data;
}

} // namespace qf
