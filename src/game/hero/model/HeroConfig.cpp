/*
 * Loads the hero tables and answers lookups in them: types, definitions, awakenings, talents,
 * evolution costs and baptize bands. initialize has to run before the lookups, and it also
 * registers the functions through which rewards and server texts find a hero's name or icon.
 * Definitions are stored by id, with an index by type and level built over them once they are all
 * read. Many lookups return pointers into the stored tables, null when there is no such row.
 * setHeroAddition later rewrites one field of the definitions in place.
 */
#include "game/hero/model/HeroConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/ServerTextNames.h"
#include "gamedef/TableFile.h"

#include <algorithm>

namespace qf {
namespace {

// Builds the picture's name from family, size and the type id padded to three digits: "hero_", 7
// and size 0 give "hero_small_portrait_007". The list follows the order of CARD_SIZE, so a new
// size must take its place in both. Size 2 adds no kind, which gives "hero_007", and a size beyond
// the list gives an empty name.
std::string portraitKey(std::string_view family, int typeId, GameDefine::CARD_SIZE size) {
    constexpr std::string_view kKindsBySize[] = {
        "small_portrait_", "half_portrait_", "", "blend_portrait_", "combat_portrait_", "loading_portrait_",
    };
    const auto index = static_cast<size_t>(size);
    if (index >= std::size(kKindsBySize))
        return {};
    return StringBuilder("#0#1#2").add(family).add(kKindsBySize[index]).add(typeId, "%03d").build();
}

// A definition whose type is not in the type table counts as unknown, so neither its name nor its
// icon is given out.
const HeroConfig::HERO_DEF_tag* findWithType(int defId) {
    const HeroConfig& config = *HeroConfig::getInstance();
    const auto* def = config.getHeroDef(defId);
    return def && config.getHeroType(def->typeId) ? def : nullptr;
}

void supplyNames() {
    // Stays optional so that server texts can tell an unknown hero from one with an empty name;
    // the rewards below turn the missing name into an empty string.
    const auto nameOf = [](int defId) {
        const auto* def = findWithType(defId);
        return def ? std::optional(def->displayName) : std::nullopt;
    };
    const auto iconOf = [](int defId) {
        const auto* def = findWithType(defId);
        return def ? HeroConfig::getPieceId(def->typeId, GameDefine::CARD_SIZE::Small) : "";
    };
    using enum ERewardItemType;
    RewardKinds::getInstance()->supply({Hero, HeroVariant, HeroPiece},
                                       {.name = [nameOf](int id) { return nameOf(id).value_or(""); }, .icon = iconOf});
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::Hero, nameOf);
}

} // namespace

bool HeroConfig::initialize() {
    // Can come before the tables are read, because the functions it registers look the hero up
    // only when they are called.
    supplyNames();
    readAwakenings();
    // The chain stops at the first table that fails and leaves the later ones unread. The
    // awakenings are not part of it: readAwakenings returns nothing, so they cannot make the
    // loading fail.
    return readHeroTypeConfig() && readHeroDefConfig() && readTalentTypes() && readTalentPools() &&
           readEvolutionCosts() && readBaptizeLevels();
}

void HeroConfig::readAwakenings() {
    const XmlTable table("configs/HeroAwaken.xml");
    HeroSkillLv = table.section("Global").field("HeroSkillLv").toInt(kDefaultHeroSkillLv);
    // Reading again replaces the steps instead of adding to them. Pointers that getHeroAwaken
    // returned earlier end here.
    m_awakenings.clear();
    for (const XmlRow& row : table.rows("Awaken")) {
        HERO_AWAKEN_tag& step = m_awakenings.emplace_back();
        row.readFields("AwakenID", step.AwakenID, "HeroDef", step.HeroDef, "AwakenLv", step.AwakenLv, "CostPieces",
                       step.CostPieces, "AddHP", step.AddHP, "Skill1", step.Skill1, "Skill2", step.Skill2);
    }
}

bool HeroConfig::readHeroTypeConfig() {
    ArenaTable<GameDef::HeroCardTypeMsgTable> table;
    if (!readTableFile(*table, "configs/HeroCardType.xml.proto",
                       {.readFailed = "read HeroCardType.xml.proto failed",
                        .parseFailed = "parse HeroCardType.xml.proto failed",
                        .level = LogLevel::Error}))
        return false;
    for (const GameDef::HeroCardTypeMsg& row : table->item()) {
        HERO_TYPE_tag type{
            .id = row.id(),
            .Name = tr(row.name()),
            .Race = GameDefine::RACE_TYPE{row.race()},
            .Star = row.star(),
            .PicID = row.picid(),
            .Desc = tr(row.desc()),
            .DropSource = DropSourceConfig::parseIds(row.dropsource()),
            .InitHp = row.inithp(),
            .GrowHp = row.growhp(),
            .SellPrice = row.sellprice(),
            .LibraryIndex = row.libraryindex(),
            .Usage = row.usage(),
        };
        // The first row with an id wins; a later duplicate is dropped.
        m_types.try_emplace(row.id(), std::move(type));
    }
    return true;
}

bool HeroConfig::readHeroDefConfig() {
    ArenaTable<GameDef::HeroCardDefMsgTable> table;
    if (!readTableFile(*table, "configs/HeroCardDef.xml.proto"))
        return false;
    for (const GameDef::HeroCardDefMsg& row : table->item()) {
        HERO_DEF_tag def{
            .id = row.id(),
            .typeId = row.typeid_(),
            .displayName = tr(row.displayname()),
            .iLvl = row.ilvl(),
            .expToNextLvl = row.exptonextlvl(),
            .expUsed = row.expused(),
            .combatPower = row.combatpower(),
            .resolveNum = row.resolvenum(),
            .innateSkills = {row.innateskill1(), row.innateskill2(), row.innateskill3(), row.innateskill4()},
            .skillID1 = row.skillid1(),
            .skillID2 = row.skillid2(),
            .sp1 = row.sp1(),
            .sp2 = row.sp2(),
            .towerAddition = row.toweraddition(),
        };
        m_defs.try_emplace(row.id(), std::move(def));
    }
    // Has to follow the loop, since it indexes only the definitions present now. When two share a
    // type and level, the lower id is found: of 40 and 41 it is 40.
    m_defIdsByTypeAndLevel.build(
        m_defs, [](const HERO_DEF_tag& def) { return std::pair(def.typeId, def.iLvl); }, LowestIdWins{});
    return true;
}

bool HeroConfig::readTalentTypes() {
    const XmlTable table("configs/RandTalentType.xml");
    for (const XmlRow& row : table.rows("talent")) {
        RANDTALENTTYPE_tag talent;
        row.readAttributes("id", talent.id, "minLevel", talent.minLevel, "maxLevel", talent.maxLevel,
                           "InnateSkillDefId", talent.InnateSkillDefId);
        // Without the attribute the talent keeps its default name, and tr is not asked for an
        // empty key.
        if (const XmlField name = row.attribute("name"))
            talent.name = tr(name.toString());
        m_talentTypes.try_emplace(talent.id, talent);
    }
    return bool(table);
}

bool HeroConfig::readTalentPools() {
    const XmlTable table("configs/RandTalent.xml");
    for (const XmlRow& hero : table.rows("hero")) {
        for (const XmlRow& slot : hero.rows("talent")) {
            // The pools are keyed by hero type and slot: hero 7, slot 2 with the types 3 and 4
            // gives {7, 2} the list 3, 4. Further rows for the same pair add to the list, and a
            // slot without types gets no entry.
            for (const int talentType : slot.attribute("RandTalentType").toInts())
                m_talentPools[{hero.attribute("typeId").toInt(), slot.attribute("index").toInt()}].push_back(
                    talentType);
        }
    }
    return bool(table);
}

bool HeroConfig::readEvolutionCosts() {
    const XmlTable table("configs/HeroEvolutCfg.xml");
    for (const XmlRow& row : table.rows("HeroEvolut")) {
        HERO_UPGRADE_CONFIG_tag cost;
        int defId = 0;
        int count = 0;
        // An incomplete row fails the whole loading; the rows before it stay stored.
        if (!row.readFields("EvolutCost", cost.EvolutCost, "HeroNumNeed", cost.HeroNumNeed, "HeroDefId", defId,
                            "EvolutCount", count))
            return false;
        m_evolutionCosts[defId].try_emplace(count, cost);
    }
    return bool(table);
}

bool HeroConfig::readBaptizeLevels() {
    const XmlTable table("configs/Baptize.xml");
    for (const XmlRow& row : table.rows("Level")) {
        BAPTIZE_LEVEL_tag band;
        if (!row.readFields("times", band.times, "min", band.min, "max", band.max))
            return false;
        // Unlike the tables above, a repeated key overwrites here, so the last row wins.
        m_baptizeLevels[band.times] = band;
    }
    return bool(table);
}

const HeroConfig::HERO_DEF_tag* HeroConfig::getHeroDef(int typeId, int level) const {
    return m_defIdsByTypeAndLevel.findIn(m_defs, std::pair(typeId, level));
}

const HeroConfig::HERO_AWAKEN_tag* HeroConfig::getHeroAwaken(int heroDefId, int awakenLv) const {
    for (const HERO_AWAKEN_tag& step : m_awakenings) {
        if (step.HeroDef == heroDefId && step.AwakenLv == awakenLv)
            return &step;
    }
    return nullptr;
}

// Looks the step up under the type's level 1 definition: if that is 40 for type 7, the search is
// for definition 40 at the given awakening level. A type without a level 1 definition has no
// steps.
const HeroConfig::HERO_AWAKEN_tag* HeroConfig::getTypeAwaken(int typeId, int awakenLv) const {
    const HERO_DEF_tag* firstDef = getHeroDef(typeId, 1);
    return firstDef ? getHeroAwaken(firstDef->id, awakenLv) : nullptr;
}

std::vector<int> HeroConfig::getHeroAwakenList(int heroDefId) const {
    std::vector<int> ids;
    for (const HERO_AWAKEN_tag& step : m_awakenings) {
        if (step.HeroDef == heroDefId)
            ids.push_back(step.AwakenID);
    }
    // Highest awakening level first, so steps of level 1, 2 and 3 come out as 3, 2, 1. The
    // lookup's result can be used unchecked because the ids were just taken from the same table.
    std::ranges::sort(ids, std::ranges::greater(), [this](int id) { return getHeroAwaken(id)->AwakenLv; });
    return ids;
}

const HeroConfig::HERO_UPGRADE_CONFIG_tag* HeroConfig::getUpgradeConfig(int heroDefId, int evolutCount) const {
    const auto* costs = findRow(m_evolutionCosts, heroDefId);
    if (!costs)
        return nullptr;
    // Finds the first row whose count is not below the one asked for, and past the last row the
    // last one goes on applying. With rows for 1 and 3, a count of 2 gets row 3, and so does 5.
    // The last row exists, because a hero's map is created only together with its first entry.
    const auto row = costs->lower_bound(evolutCount);
    return row == costs->end() ? &costs->rbegin()->second : &row->second;
}

const HeroConfig::BAPTIZE_LEVEL_tag* HeroConfig::getBaptizeLevelConfig(int times) const {
    // A band's times is its upper end and no longer belongs to it: with bands 10 and 20, 9 falls
    // in the first, 10 already in the second, and 20 in none, which gives null.
    const auto band = m_baptizeLevels.upper_bound(times);
    return band == m_baptizeLevels.end() ? nullptr : &band->second;
}

std::vector<DropSourceConfig::DROP_SOURCE_tag> HeroConfig::getDropSource(int heroTypeId) const {
    std::vector<DropSourceConfig::DROP_SOURCE_tag> sources;
    if (const HERO_TYPE_tag* type = getHeroType(heroTypeId)) {
        for (const int id : type->DropSource) {
            // Ids without a source are left out, so the result can be shorter than the type's
            // list. An unknown type gives an empty one.
            if (const auto* source = DropSourceConfig::getInstance()->getDropSource(id))
                sources.push_back(*source);
        }
    }
    return sources;
}

// Sets the addition by type, so a type's definitions share it whatever their level. A type missing
// from the map goes to 0, which also replaces the value read from the table; the map therefore has
// to be complete, not just the changes.
void HeroConfig::setHeroAddition(const std::map<int, int>& additions) {
    for (auto& [id, def] : m_defs) {
        const int* addition = findRow(additions, def.typeId);
        def.towerAddition = addition ? *addition : 0;
    }
}

std::string HeroConfig::getPieceId(int typeId, GameDefine::CARD_SIZE size) {
    return portraitKey("hero_", typeId, size);
}

std::string HeroConfig::getPieceIdHd(int typeId, GameDefine::CARD_SIZE size) {
    return portraitKey("hero_hd_", typeId, size);
}

} // namespace qf
