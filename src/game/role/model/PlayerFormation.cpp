/*
 * Turns two kinds of server record into the same set of hero, cards and artifacts, so that power
 * can be summed in one way for both. Each conversion first works out the side's equipment bonus
 * once and then hands it to the cards it builds. Empty places are left out of the result.
 */
#include "game/role/model/PlayerFormation.h"

#include "game/equip/model/HandlerEquip.h"
#include "protocol/records/Formation.h"
#include "protocol/records/GuildWar.h"

namespace qf {

CardData PlayerFormation::artifactOf(int defId) {
    CardData artifact;
    artifact.initWithCardDefId(defId, true, nullptr, GameDefine::DECK_USAGE::Artifact);
    return artifact;
}

CardData PlayerFormation::cardAt(const PlayerCombatDataEx4& side, size_t place, const EquipBonus& bonus) {
    const CardInput input = side.cards.ItemAt(place);
    const auto gems = side.cardGemDefIds.ItemAt(place);
    CardData card;
    card.initWithCardDefId(input.cardDefId);
    card.m_iEvolveSkill = input.extraSkillId;
    // The list of skills may be shorter than the list of cards; a card beyond its end keeps what
    // initWithCardDefId gave it.
    if (place < side.cardSkills.size())
        card.setSkillDefIds(side.cardSkills.ItemAt(place).skillIds);
    card.loadGems({gems.begin(), gems.end()});
    card.loadEquips(bonus.attrs, bonus.skills);
    return card;
}

PlayerFormation PlayerFormation::of(const PlayerCombatDataEx4& side) {
    const EquipBonus bonus = HandlerEquip::findEquipAttrAndSkill(side.equipModifiers, side.equipSkillIds);
    PlayerFormation formation;
    formation.hero.initWithPlayerCombatData(side, side.level);
    for (size_t place = 0; place < side.cards.size(); ++place) {
        // Skipping empty places closes the gaps: card ids 101, 0, 103 give two cards, and the one
        // from place 2 ends up at index 1. An index into the result is therefore not a place in
        // the side's list.
        if (side.cards.ItemAt(place).cardDefId != 0)
            formation.cards.push_back(cardAt(side, place, bonus));
    }
    for (const int defId : side.artifactDefIds) {
        if (defId != 0)
            formation.artifacts.push_back(artifactOf(defId));
    }
    return formation;
}

PlayerFormation PlayerFormation::of(const MirroCardGroup& troop) {
    const EquipBonus bonus = HandlerEquip::findEquipAttrAndSkill(troop.equipModifiers, troop.equipSkills);
    PlayerFormation formation;
    formation.hero.initWithMirroBatterHero(troop.hero, bonus.attrs, bonus.skills);
    for (const MirroBattleCard& card : troop.cards) {
        if (card.cardDefId != 0)
            formation.cards.emplace_back().initWithMirroCardGroup(card, bonus.attrs, bonus.skills);
    }
    for (const auto& [instanceId, defId] : troop.artifacts) {
        // An empty artifact place can be marked in two ways here, by 0 or by kNoDefinition. Both
        // are tested before the id is narrowed to int.
        if (defId != 0 && defId != kNoDefinition)
            formation.artifacts.push_back(artifactOf(static_cast<int>(defId)));
    }
    return formation;
}

// A plain sum without weights; with no cards or artifacts it is the hero's power alone.
int PlayerFormation::calcPower() const {
    int power = hero.calcPower();
    for (const CardData& card : cards)
        power += card.calcPower();
    for (const CardData& artifact : artifacts)
        power += artifact.calcPower();
    return power;
}

// Only the cards contribute; the hero and the artifacts are not asked.
int PlayerFormation::getTowerAddition() const {
    int addition = 0;
    for (const CardData& card : cards)
        addition += card.m_iTowerAddition;
    return addition;
}

} // namespace qf
