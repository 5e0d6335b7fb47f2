/*
 * Estimates what a forge order may yield, as rates in ten-thousandths. The materia put in, plus
 * half the score of the base item's own materia, make one score. That score is placed between two
 * neighbouring definitions of the ordered type, and gems then add a skill chance measured against
 * the higher of them.
 */
#include "game/equip/model/ForgeRates.h"

#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/EquipMateriaConfig.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

using Quality = E_EQUIPMENT_QUALITY_TYPE;

constexpr int64_t kCertain = ForgeRates::kCertain;
constexpr Quality kFirstQualityWithSkills = Quality::Blue;

int64_t scoreOf(const EquipMateriaConfig::EquipMateriaDef* materia) {
    return materia ? materia->score : 0;
}

int64_t scoreOf(const ForgeOrder& order) {
    const EquipMateriaConfig& materia = *EquipMateriaConfig::getInstance();
    int64_t putIn = 0;
    for (const int defId : order.materiaDefIds)
        putIn += scoreOf(materia.getEquipMateriaDef(defId));
    int64_t ofBase = 0;
    if (const Equip* base = order.base) {
        for (const int typeId : base->type->getMateriaTypes(base->def->advance))
            ofBase += scoreOf(materia.getDef(typeId, base->def->quality, base->def->advance));
    }
    return putIn + ofBase / 2;
}

void addSkillChance(ForgeRates& rates, int ownedGems) {
    const int64_t gemScore = scoreOf(EquipMateriaConfig::getInstance()->getGemMateria());
    if (rates.gems <= 0 || gemScore <= 0)
        return;
    const int64_t needed = rates.higher->skillScore;
    // Rounded up: with a gem score of 30 and 100 needed, 4 gems are enough, and their 120 points
    // give a rate of 12000.
    rates.gems = std::min({rates.gems, static_cast<int>((gemScore + needed - 1) / gemScore), ownedGems});
    if (rates.higher->quality >= kFirstQualityWithSkills && needed > 0)
        rates.skillRate = static_cast<int>(rates.gems * gemScore * kCertain / needed);
}

} // namespace

ForgeRates calcForgeRates(const ForgeOrder& order, int ownedGems) {
    ForgeRates rates{.gems = order.gems};
    const int64_t score = scoreOf(order);
    const EquipDef* lower = nullptr;
    const EquipDef* higher = nullptr;
    for (const auto& [quality, def] : EquipConfig::getInstance()->getDef(order.typeId, order.advance)) {
        // The pair slides up the definitions until one reaches the score; if none does, it rests
        // on the last ones.
        lower = std::exchange(higher, def);
        if (def->score >= score)
            break;
    }
    if (!higher || higher->score == 0)
        return rates;

    rates.higher = higher;
    if (!lower && higher->quality == Quality::White) {
        rates.lower = higher;
        rates.lowerRate = rates.higherRate = kCertain;
    } else {
        const int64_t surplus = score - (lower ? lower : higher)->score;
        rates.lower = lower;
        // With 250 points between scores of 200 and 400, the surplus of 50 over 400 gives 1250 and
        // leaves 8750 for the lower; the clamp stops a large surplus at kCertain.
        rates.higherRate = static_cast<int>(std::clamp<int64_t>(surplus * kCertain / higher->score, 0, kCertain));
        rates.lowerRate = ForgeRates::kCertain - rates.higherRate;
    }
    if (rates.lower)
        addSkillChance(rates, ownedGems);
    return rates;
}

} // namespace qf
