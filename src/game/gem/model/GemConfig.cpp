/*
 * Loads gem types and gem definitions from two tables and builds the indexes that find them by
 * skill type or by type and level. Types are read first, because the definitions take the star in
 * their names from them. It also supplies gem names and icons to the shared reward and server text
 * registries, whose callbacks look the gem up when they are called.
 */
#include "game/gem/model/GemConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/RewardFaces.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/ServerTextNames.h"
#include "gamedef/TableFile.h"
#include "platform/Json.h"

namespace qf {
namespace {

std::string starText(int star) {
    // Star 3 reads kKeys[2]. A star outside the range yields an empty text, so the name is still
    // built.
    constexpr std::string_view kKeys[GemConfig::kMaxStar] = {"GEM_TYPE_STAR1", "GEM_TYPE_STAR2", "GEM_TYPE_STAR3",
                                                             "GEM_TYPE_STAR4", "GEM_TYPE_STAR5"};
    return star >= 1 && star <= GemConfig::kMaxStar ? tr(kKeys[star - 1]) : "";
}

std::string shortestText(float number) {
    // The %g format drops trailing zeros: 2.5 becomes "2.5" and 3.0 becomes "3".
    return StringBuilder::strformat("%g", number);
}

std::optional<std::string> nameOf(int defId) {
    const auto* def = GemConfig::getInstance()->getGemDef(defId);
    return def ? std::optional(def->displayName) : std::nullopt;
}

std::optional<RewardFace> faceOf(int defId) {
    const GemConfig& config = *GemConfig::getInstance();
    // A valid gem has both a definition and a known type, so neither pointer below can be null.
    if (!config.isValid(defId))
        return std::nullopt;
    const GemConfig::GemDef& def = *config.getGemDef(defId);
    return RewardFace{.name = def.displayName, .iconStyle = config.getGemType(def.type)->m_sClientRes};
}

} // namespace

bool GemConfig::initialize() {
    RewardKinds::getInstance()->supply({ERewardItemType::Gem, ERewardItemType::GemPiece},
                                       {.name = [](int defId) { return nameOf(defId).value_or(""); }});
    RewardFaces::getInstance()->supply({ERewardItemType::Gem, ERewardItemType::GemPiece}, faceOf);
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::Gem, nameOf);
    // The definitions are not read if the types failed. The suppliers above stay registered either
    // way.
    return readTypes() && readGemDefConfig();
}

bool GemConfig::readTypes() {
    const XmlTable table("configs/GemType.xml");
    // Holds the ids in the order of the rows, which LastReadWins is given to decide between gem
    // types that name the same skill type.
    std::vector<int> readIds;
    bool isComplete = true;
    for (const XmlRow& row : table.rows("Data")) {
        GemType type;
        std::string nameKey;
        std::string descKey;
        std::string skillTypes;
        isComplete = row.readFields("m_iID", type.m_iID, "m_sDisplayName", nameKey, "m_iStar", type.m_iStar,
                                    "m_sClientRes", type.m_sClientRes, "m_bHeroGem", type.m_bHeroGem, "m_bGemChip",
                                    type.m_bGemChip, "m_vRelateSkillType", skillTypes, "m_sDesc", descKey,
                                    "m_iLibraryIndex", type.m_iLibraryIndex, "m_iGemCategory", type.m_iGemCategory,
                                    "m_iCombatPowerParam", type.m_iCombatPowerParam);
        if (!isComplete)
            break;
        type.m_sDisplayName = tr(nameKey, starText(type.m_iStar));
        type.m_sDesc = tr(descKey);
        type.m_vRelateSkillType = parseJsonInts(skillTypes);
        readIds.push_back(type.m_iID);
        // A repeated id keeps its first row, as try_emplace does not overwrite.
        m_types.try_emplace(type.m_iID, std::move(type));
    }
    // The types read before an incomplete row stay, and so do their skill types.
    m_typeIdsBySkillType.build(
        m_types, [](const GemType& type) -> const auto& { return type.m_vRelateSkillType; }, LastReadWins{readIds});
    // With no rows at all isComplete is still true, so the state of the table itself is checked as
    // well.
    return isComplete && bool(table);
}

bool GemConfig::readGemDefConfig() {
    ArenaTable<GameDef::GemDefMsgTable> table;
    if (!readTableFile(*table, "configs/GemDef.xml.proto",
                       {.readFailed = "the gem definitions GemDef.xml.proto did not load"}))
        return false;
    for (const GameDef::GemDefMsg& row : table->item()) {
        // A definition whose type is unknown is kept, with a name built without star and level.
        // isValid turns it down, and so does Gem when it is built from it.
        const GemType* type = getGemType(row.type());
        GemDef def{
            .id = row.id(),
            .type = row.type(),
            .displayName = type ? tr(row.displayname(), starText(type->m_iStar), row.lvl()) : tr(row.displayname()),
            .Lvl = row.lvl(),
            .EatExp = row.eatexp(),
            .ExpToNextLvl = row.exptonextlvl(),
            .desc = tr(row.desc(), shortestText(row.clientparam0()), shortestText(row.clientparam1())),
            .hpAdd = row.hpadd(),
            .atkAdd = row.atkadd(),
            .rageAdd = row.rageadd(),
            .iSellPrice = row.isellprice(),
            .clientparam0 = row.clientparam0(),
            .clientparam1 = row.clientparam1(),
        };
        m_defs.try_emplace(row.id(), std::move(def));
    }
    // The index is built once all definitions are in. A gem of type 7 at level 2 is found under
    // the pair (7, 2); if several share a pair, the lowest id is taken.
    m_defIdsByTypeAndLevel.build(
        m_defs, [](const GemDef& def) { return std::pair(def.type, def.Lvl); }, LowestIdWins{});
    return true;
}

// Gives null when the type has no such level, which is how Gem::canUpgrade recognises the highest
// one.
const GemConfig::GemDef* GemConfig::getGemDef(int typeId, int level) const {
    return m_defIdsByTypeAndLevel.findIn(m_defs, std::pair(typeId, level));
}

bool GemConfig::isValid(int defId) const {
    const GemDef* def = getGemDef(defId);
    return def && hasGemType(def->type);
}

const GemConfig::GemType* GemConfig::getGemTypeBySkillId(int skillTypeId) const {
    return m_typeIdsBySkillType.findIn(m_types, skillTypeId);
}

// Both lists are replaced as a whole, so values from an earlier call do not linger.
void GemConfig::setGemSlotLevel(std::vector<int> cardLevels, std::vector<int> heroLevels) {
    cardSlotLevels = std::move(cardLevels);
    heroSlotLevels = std::move(heroLevels);
}

void GemConfig::setUnequipStarCost(std::vector<int> goldCosts, std::vector<int> cashCosts) {
    unequipCoinCost = std::move(goldCosts);
    unequipCashCost = std::move(cashCosts);
}

} // namespace qf
