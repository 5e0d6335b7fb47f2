/*
 * Gathers the picture paths that a battle needs by walking the config tables from ids down to file
 * names. Card and hero definitions lead to their types, which name the portraits; skill ids lead
 * to skill definitions, whose actions name the sprites. Results go into the caller's set, so calls
 * for several cards and players can share one. An id missing from the tables ends its own branch,
 * and the rest carries on.
 */
#include "game/combat/model/BattleFiles.h"

#include "game/cards/model/CardConfig.h"
#include "game/combat/model/CombatPlayer.h"
#include "game/common/model/SkillConfig.h"
#include "game/hero/model/HeroConfig.h"

namespace qf {
namespace {

// Portraits go in without an extension, unlike sprites: "knight" becomes "cards/knight".
void collectPortrait(FileSet& files, const std::string& name) {
    if (!name.empty())
        files.insert("cards/" + name);
}

void collectFilesBySkill(FileSet& files, const Skill& skill) {
    for (const std::string& name :
         {skill.sprite_caster, skill.sprite_target, skill.sprite_caster_sync, skill.sprite_target_sync}) {
        // Both an empty name and "0" stand for no sprite; without the second test the set would
        // gain "sprites/0.png".
        if (!name.empty() && name != "0")
            files.insert("sprites/" + name + ".png");
    }
}

} // namespace

void collectFilesBySkillDefId(FileSet& files, int32_t skillId) {
    const SkillConfig& skills = *SkillConfig::getInstance();
    const SkillConfig::SKILL_DEF_tag* def = skillId != 0 ? skills.getSkillDef(skillId) : nullptr;
    if (!def)
        return;
    // An action id that is 0 or unknown skips only itself, not the actions after it.
    for (const int32_t actionId : def->actionIds) {
        if (const Skill* skill = actionId != 0 ? skills.getSkillById(actionId) : nullptr)
            collectFilesBySkill(files, *skill);
    }
}

void collectFilesByCardTypeId(FileSet& files, int32_t typeId) {
    if (const auto* type = CardConfig::getInstance()->getCardType(typeId)) {
        collectPortrait(files, type->m_sCardFile);
        for (const auto& skill : type->m_vSkill)
            collectFilesBySkillDefId(files, skill.skillId);
    }
}

void collectFilesByCardDefId(FileSet& files, int32_t defId) {
    if (const auto* def = CardConfig::getInstance()->getCardDef(defId))
        collectFilesByCardTypeId(files, def->typeId);
}

void collectFilesByHeroTypeId(FileSet& files, int32_t typeId) {
    if (const auto* type = HeroConfig::getInstance()->getHeroType(typeId))
        collectPortrait(files, type->PicID);
}

// A hero's skills hang on the definition; collectFilesByHeroTypeId() alone yields just the
// portrait.
void collectFilesByHeroDefId(FileSet& files, int32_t defId) {
    const auto* def = HeroConfig::getInstance()->getHeroDef(defId);
    if (!def)
        return;
    collectFilesByHeroTypeId(files, def->typeId);
    collectFilesBySkillDefId(files, def->skillID1);
    collectFilesBySkillDefId(files, def->skillID2);
    for (const int32_t skillId : def->innateSkills)
        collectFilesBySkillDefId(files, skillId);
}

void collectFilesByPlayer(FileSet& files, const CombatPlayer& player) {
    for (const int32_t id : player.getCardIds(CardContainer::All))
        collectFilesByCardTypeId(files, player.getCardById(id)->getTypeId());
    collectFilesByHeroTypeId(files, player.type);
    collectFilesBySkillDefId(files, player.s1);
    // These ids are not skill ids: each is looked up first, and the ReactorID found there leads to
    // the skill.
    for (const int32_t innateId : player.innate) {
        if (const auto* innate = SkillConfig::getInstance()->getInnateDef(innateId))
            collectFilesBySkillDefId(files, innate->ReactorID);
    }
}

} // namespace qf
