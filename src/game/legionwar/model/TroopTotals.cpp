/*
 * Adds up a troop's strength by building a temporary data object for each card, artifact and hero
 * in its deck and reading the figures from it. A copy that cannot be built is left out, and the
 * rest still count.
 */
#include "game/legionwar/model/TroopTotals.h"

#include "game/cards/model/CardData.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/hero/model/HeroData.h"
#include "game/legionwar/model/LegionNewWar.h"

namespace qf {

TroopTotals TroopTotals::of(const LegionNewWar& war, int32_t troopId) {
    TroopTotals totals;
    const MirroCardGroup* group = war.getMyMirroCardGroup(troopId);
    if (!group)
        return totals;
    // Worked out once for the whole deck; only the fallback builds from the deck's own records are
    // given it.
    const EquipBonus bonus = HandlerEquip::findEquipAttrAndSkill(group->equipModifiers, group->equipSkills);
    for (const MirroBattleCard& copy : group->cards) {
        if (copy.cardDefId == 0)
            continue;
        CardData card;
        // The second build runs only when the first returns false, so a copy found by its instance
        // id never uses the deck's record.
        if (!card.initWithCardInsId(war.getInstanceID32(copy.cardInsId, true), true, LegionNewWar::kSource) &&
            !card.initWithMirroCardGroup(copy, bonus.attrs, bonus.skills))
            continue;
        totals.power += card.calcPower();
        totals.hp += card.m_iHp;
        totals.atk += card.m_iAtk;
    }
    // Artifacts add power only, and entries without a positive definition id are skipped.
    for (const auto& [instanceId, defId] : group->artifacts) {
        CardData artifact;
        if (defId > 0 &&
            artifact.initWithCardDefId(static_cast<int>(defId), true, nullptr, GameDefine::DECK_USAGE::Artifact))
            totals.power += artifact.calcPower();
    }
    HeroData hero;
    if (hero.initWithHeroInstId(war.getInstanceID32(group->hero.heroInsId, false), group->hero.level, true,
                                LegionNewWar::kSource) ||
        hero.initWithMirroBatterHero(group->hero, bonus.attrs, bonus.skills)) {
        totals.power += hero.calcPower();
        totals.hp += hero.m_nHp;
    }
    return totals;
}

} // namespace qf
