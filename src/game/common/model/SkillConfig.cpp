/*
 * Loads the skill tables into maps keyed by id and answers lookups from them. The texts come
 * first, because definitions and innate skills copy their name and description out of m_texts
 * while they are read. A definition then leads to its type through typeId and to its actions
 * through actionIds, both resolved only when somebody asks. In the maps filled with try_emplace,
 * the first row with an id stays and later ones are dropped.
 */
#include "game/common/model/SkillConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"
#include "gamedef/TableFile.h"

namespace qf {

// Looks the type up through the shared instance at the time of the call, because definitions are
// read before the types. An unknown type gives an empty icon.
std::string SkillConfig::SKILL_DEF_tag::strPieceId() const {
    const SKILL_TYPE_tag* type = getInstance()->getSkillType(typeId);
    return type ? type->m_sClientIcon : "";
}

// The chain stops at the first table that fails, and the tables after it are not read.
// initReactorDefDescConfig must stay ahead of initReactorDefConfig and initInnateSkillDefConfig,
// or their names and descriptions would stay empty.
bool SkillConfig::initialize() {
    return initReactorDefDescConfig() && initReactorDefConfig() && readActions() && initInnateSkillDefConfig() &&
           readTypes() && readBuffs();
}

bool SkillConfig::initReactorDefDescConfig() {
    ArenaTable<GameDef::ReactorDefStringTable> table;
    if (!readTableFile(*table, "configs/ReactorDefString.xml.proto"))
        return false;
    for (const GameDef::ReactorDefStringMsg& row : table->item()) {
        // Level and values go in as arguments of the translation, so m_texts holds finished
        // sentences and needs no formatting later.
        m_texts.try_emplace(
            row.m_ireactorid(), tr(row.displayname(), row.m_ilvel()),
            tr(row.m_sdesc(), row.value_0(), row.value_1(), row.value_2(), row.value_3(), row.value_4()));
    }
    return true;
}

// Fills a map that lives only while initReactorDefConfig runs: definitions name affections, but
// keep the action ids behind them.
bool SkillConfig::initAffectionConfig(std::map<int, int>& actionIds) {
    ArenaTable<GameDef::AffectionMsgTable> table;
    if (!readTableFile(*table, "configs/Affection.xml.proto"))
        return false;
    for (const GameDef::AffectionMsg& row : table->item())
        actionIds[row.id()] = row.actionid();
    return true;
}

bool SkillConfig::initReactorDefConfig() {
    std::map<int, int> actionIds;
    ArenaTable<GameDef::ReactorDefMsgTable> table;
    if (!initAffectionConfig(actionIds) || !readTableFile(*table, "configs/ReactorDef.xml.proto",
                                                          {.readFailed = "read file ReactorDef.xml failed",
                                                           .parseFailed = "parse file ReactorDef.xml failed",
                                                           .level = LogLevel::Error}))
        return false;
    std::vector<int> readIds;
    for (const GameDef::ReactorDefMsg& row : table->item()) {
        // An affection that the map lacks, including an unused slot, yields action id 0, since
        // operator[] adds a zero entry.
        SKILL_DEF_tag def{
            .id = row.id(),
            .typeId = row.typeid_(),
            .expToNextLvl = row.exptonextlvl(),
            .level = row.level(),
            .actionIds = {actionIds[row.affection1()], actionIds[row.affection2()], actionIds[row.affection3()]},
            .constHn = row.consthn(),
            .inheritRate = row.inheritrate(),
            .inheritCostCoin = row.inheritcostcoin(),
            .inheritCostCash = row.inheritcostcash(),
        };
        // Must come before the escaping below, which works on the copies in def; m_texts itself
        // stays plain text.
        findSkillNameAndDescById(def.name, def.desc, def.id);
        def.name = escapeMarkup(def.name);
        def.desc = escapeMarkup(def.desc);
        // m_defs is sorted by id, so only this list still knows the order of the file. The index
        // needs it when two definitions share a type and level.
        readIds.push_back(def.id);
        m_defs.try_emplace(def.id, std::move(def));
    }
    m_defIdsByTypeAndLevel.build(
        m_defs, [](const SKILL_DEF_tag& def) { return std::pair(def.typeId, def.level); }, LastReadWins{readIds});
    return true;
}

bool SkillConfig::initInnateSkillDefConfig() {
    ArenaTable<GameDef::InnateSkillDefMsgTable> table;
    if (!readTableFile(*table, "configs/InnateSkillDef.xml.proto"))
        return false;
    for (const GameDef::InnateSkillDefMsg& row : table->item()) {
        INNATE_DEF_tag def{.id = row.id(),
                           .maxCastCount = row.maxcastcount(),
                           .condition = tr(row.conditondesc()),
                           .Pic = row.pic(),
                           .Pic2 = row.pic2(),
                           .ReactorID = row.reactorid()};
        // The texts belong to the skill that is cast, so the lookup uses ReactorID and not the
        // innate skill's own id. They are stored here as plain text, unlike those of
        // SKILL_DEF_tag.
        findSkillNameAndDescById(def.name, def.desc, def.ReactorID);
        m_innates.try_emplace(def.id, std::move(def));
    }
    return true;
}

bool SkillConfig::readActions() {
    const XmlTable table("configs/Skill.xml");
    for (const XmlRow& row : table.rows("Skill")) {
        Skill action;
        row.readFields("id", action.id, "split", action.split, "sync_loc", action.sync_loc);
        row.readFields("sprite_caster", action.sprite_caster, "sound_caster", action.sound_caster, "ani_src_caster",
                       action.ani_src_caster, "ani_dest_caster", action.ani_dest_caster, "sprite_caster_sync",
                       action.sprite_caster_sync);
        row.readFields("sprite_target", action.sprite_target, "sound_target", action.sound_target, "ani_src_target",
                       action.ani_src_target, "ani_dest_target", action.ani_dest_target, "sprite_target_sync",
                       action.sprite_target_sync);
        m_actions.try_emplace(action.id, std::move(action));
    }
    return bool(table);
}

bool SkillConfig::readTypes() {
    const XmlTable table("configs/ReactorTypeDef.xml");
    for (const XmlRow& row : table.rows("Data")) {
        SKILL_TYPE_tag type;
        row.readFields("m_iID", type.m_iID, "m_sClientIcon", type.m_sClientIcon, "m_iMaxLvl", type.m_iMaxLvl);
        // Only a field that is present gets translated; otherwise the text stays empty.
        if (const XmlField name = row.field("m_sDisplayName"))
            type.m_sDisplayName = tr(name.toString());
        if (const XmlField description = row.field("m_sDesc"))
            type.m_sDesc = tr(description.toString());
        m_types.try_emplace(type.m_iID, std::move(type));
    }
    return bool(table);
}

bool SkillConfig::readBuffs() {
    const XmlTable table("configs/Buff.xml");
    for (const XmlRow& row : table.rows("Buff")) {
        Buff buff;
        row.readFields("id", buff.id, "sprite", buff.sprite);
        m_buffs.try_emplace(buff.id, std::move(buff));
    }
    return bool(table);
}

// Goes through the index from type and level to an id, and from there to the row in m_defs.
const SkillConfig::SKILL_DEF_tag* SkillConfig::getSkillDef(int typeId, int level) const {
    return m_defIdsByTypeAndLevel.findIn(m_defs, std::pair(typeId, level));
}

// For a definition of type 12 at level 3 this looks up type 12 at level 4. Null means an unknown
// id or no definition one level up; m_iMaxLvl is not consulted.
const SkillConfig::SKILL_DEF_tag* SkillConfig::getNextLvlSkillDef(int id) const {
    const SKILL_DEF_tag* def = getSkillDef(id);
    return def ? getSkillDef(def->typeId, def->level + 1) : nullptr;
}

std::string SkillConfig::getSkillName(int id) const {
    const SKILL_DEF_tag* def = getSkillDef(id);
    return def ? def->name : "";
}

std::string SkillConfig::getSkillDesc(int id) const {
    const SKILL_DEF_tag* def = getSkillDef(id);
    std::string description = def ? def->desc : "";
    // The bars vanish without a replacement: "a|b" becomes "ab".
    std::erase(description, '|');
    return description;
}

std::string SkillConfig::getSkillIcon(int id) const {
    const SKILL_DEF_tag* def = getSkillDef(id);
    return def ? def->strPieceId() : "";
}

// Id 0 stands for no skill and is not even looked up. Callers should set their own defaults first,
// since nothing is written when there are no texts.
void SkillConfig::findSkillNameAndDescById(std::string& name, std::string& desc, int id) const {
    if (const SKILL_INFO_tag* texts = id != 0 ? findRow(m_texts, id) : nullptr) {
        name = texts->name;
        desc = texts->desc;
    }
}

std::string SkillConfig::getSkillSound(std::string_view name) {
    return formatText("sound/skill/#0.mp3", name);
}

} // namespace qf
