/*
 * Builds gem values from GemConfig and answers questions about their levels, skills and bonuses.
 * The builders all end in initWithDef, which sets def and type together, and the queries follow
 * these pointers instead of searching by id again.
 */
#include "game/gem/model/Gem.h"

#include "protocol/messages/Gems.h"

#include <algorithm>

namespace qf {

bool Gem::initWithGemDefId(int id, bool resetFirst) {
    return initWithDef(GemConfig::getInstance()->getGemDef(id), resetFirst);
}

bool Gem::initWithGemType(int typeId, int level, bool resetFirst) {
    return initWithDef(GemConfig::getInstance()->getGemDef(typeId, level), resetFirst);
}

bool Gem::initWithDef(const GemConfig::GemDef* definition, bool resetFirst) {
    // The reset comes before the lookup: an unknown definition leaves a blank gem with resetFirst,
    // and an untouched one without it.
    if (resetFirst)
        reset();
    const auto* itsType = definition ? GemConfig::getInstance()->getGemType(definition->type) : nullptr;
    if (!itsType)
        return false;
    def = definition;
    type = itsType;
    return true;
}

bool Gem::initWithGemItem(const PlayerGemItem& item, bool resetFirst) {
    if (!initWithGemDefId(item.gemDefId, resetFirst))
        return false;
    // The player's own data is copied after the definition was found, so a failed build never
    // carries an owner's id.
    insId = item.gemId;
    defId = item.gemDefId;
    exp = item.exp;
    obtainOrder = item.sortKey;
    equipped = item.equipped;
    locked = item.locked;
    return true;
}

const GemConfig::GemType& Gem::getType() const {
    static const GemConfig::GemType none;
    return type ? *type : none;
}

bool Gem::canUpgrade() const {
    return def && GemConfig::getInstance()->getGemDef(def->type, def->Lvl + 1);
}

bool Gem::hasUpgrade() const {
    // A gem without a definition has level 0, which keeps def from being read. At level 2 with no
    // exp, a level 1 of the same type makes this true.
    return exp > 0 || (getLevel() > 0 && GemConfig::getInstance()->getGemDef(def->type, def->Lvl - 1));
}

bool Gem::relatesTo(int skillTypeId) const {
    return std::ranges::count(getType().m_vRelateSkillType, skillTypeId) > 0;
}

bool Gem::chkSkills(std::span<const int> skillTypeIds) const {
    return getType().m_vRelateSkillType.empty() ||
           std::ranges::any_of(skillTypeIds, [this](int id) { return relatesTo(id); });
}

std::vector<Gem> gemsOfDefIds(std::span<const int> defIds) {
    std::vector<Gem> gems;
    for (const int id : defIds) {
        if (Gem gem; gem.initWithGemDefId(id))
            gems.push_back(gem);
    }
    return gems;
}

int sumGemBonus(std::span<const Gem> gems, int GemConfig::GemDef::* bonus) {
    int sum = 0;
    for (const Gem& gem : gems)
        sum += gem.def ? gem.def->*bonus : 0;
    return sum;
}

float sumGemPower(std::span<const Gem> gems) {
    float sum = 0;
    for (const Gem& gem : gems)
        sum += static_cast<float>(gem.getType().m_iStar * gem.getLevel()) * gem.getType().m_iCombatPowerParam;
    return sum;
}

} // namespace qf
