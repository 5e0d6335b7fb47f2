/*
 * Loads the types and definitions of cards and artifacts into two catalogs, and the stages that
 * give cards into a third map. initialize registers the name and icon callbacks, reads five tables
 * in turn and then indexes the definitions by type and level. The lookups pick a catalog by usage
 * and hand out pointers into its maps, which gain rows only while loading. After that,
 * setCardAddition changes just the tower bonus of the card definitions.
 */
#include "game/cards/model/CardConfig.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/TableLog.h"
#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/ServerTextNames.h"
#include "gamedef/TableFile.h"

#include <tinyxml.h>

#include <cstdio>

namespace qf {
namespace {

using GameDefine::CARD_SIZE;
using GameDefine::DECK_USAGE;

// Type rows have skill columns for the first three GAIN_SKILL_LEVELS (0, 5 and 10); the slot at 15
// is not filled here.
constexpr size_t kTypeSkillCount = 3;
constexpr int kMaterialCount = 4;

/// Whether a text holds no element at all: nothing, or only a declaration, comments and spaces.
bool holdsNoElement(const std::string& text) {
    TiXmlDocument xml;
    xml.Parse(text.c_str());
    // TinyXML reports a text with nothing in it as the error DOCUMENT_EMPTY, while a lone
    // declaration or comment parses without error and merely has no root. Both count as empty;
    // broken markup does not.
    return !xml.RootElement() && (!xml.Error() || xml.ErrorId() == TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY);
}

/// Whether a table was read. A file that holds no element at all is a table without records; any other failure is
/// logged as "load <file> failed" or "parse <file> failed".
bool tableRead(const XmlTable& table, std::string_view path) {
    if (table)
        return true;
    // A false table does not tell an unreadable file from one without elements, so the file is
    // read once more as plain text to find out which it is.
    const std::string name = StringUtil::getFileNameWithExt(path);
    std::string text;
    if (!IFileUtil::getInstance()->readFileIntoString(text, path)) {
        logDebug("load %s failed", name.c_str());
        return false;
    }
    if (holdsNoElement(text))
        return true;
    logDebug("parse %s failed", name.c_str());
    return false;
}

std::vector<int> readVectorStr(const XmlRow& row, const char* key) {
    return DropSourceConfig::parseIds(row.field(key).toString());
}

/// The columns that card and artifact types share.
bool readCommonColumns(const XmlRow& row, CardConfig::CARD_TYPE_tag& type) {
    // These columns are required: if one cannot be read, the caller gives up the whole table, not
    // just the row.
    if (!row.readFields("m_iID", type.m_iID, "m_sDisplayName", type.m_sDisplayName, "m_iCost", type.m_iCost,
                        "m_iCoolDown", type.m_iCoolDown, "m_iStar", type.m_iStar, "m_iLibraryIndex",
                        type.m_iLibraryIndex, "m_eUsage", type.m_eUsage))
        return false;
    type.m_sDisplayName = tr(type.m_sDisplayName);
    // The description is optional; a row without it keeps an empty text.
    if (const XmlField description = row.field("m_sDesc"))
        type.m_sDesc = tr(description.toString());
    type.m_vSource = readVectorStr(row, "m_vSource");
    return true;
}

bool readSkillsAndMaterials(const XmlRow& row, CardConfig::CARD_TYPE_tag& type) {
    for (size_t slot = 0; slot < kTypeSkillCount; ++slot) {
        auto& skill = type.m_vSkill.emplace_back(CardConfig::GAIN_SKILL_LEVELS[slot]);
        // The column is named after the level that opens the slot, not after the slot's number:
        // m_iSkill0, m_iSkill5, m_iSkill10.
        if (!row.field(formatText("m_iSkill#0", skill.level).c_str()).read(skill.skillId))
            return false;
    }
    // Material columns are numbered from 1 to 4, and all four pairs of id and count must be
    // readable, even for a type that needs fewer.
    for (int number = 1; number <= kMaterialCount; ++number) {
        auto& material = type.m_vMaterial.emplace_back();
        if (!row.field(formatText("m_iMaterial#0", number).c_str()).read(material.id) ||
            !row.field(formatText("m_iMaterialNum#0", number).c_str()).read(material.count))
            return false;
    }
    return true;
}

// Joins prefix, size name and the type id padded to three digits. With the prefix "card_" and type
// 7, index 0 gives "card_small_portrait_007" and index 2, whose name is empty, gives "card_007". A
// longer id such as 1234 keeps all its digits. The names stand in the order of CARD_SIZE's values,
// so a change to that enum must be made here too.
std::string formatPieceId(std::string_view prefix, int typeId, CARD_SIZE size) {
    static constexpr std::array kSizeNames{"small_portrait_", "half_portrait_",   "",
                                           "blend_portrait_", "combat_portrait_", "loading_portrait_"};
    // A negative value turns into a huge index, so the one comparison below rejects both ends.
    const auto index = static_cast<size_t>(size);
    if (index >= kSizeNames.size())
        return {};
    std::array<char, sizeof "-2147483648"> digits{};
    std::snprintf(digits.data(), digits.size(), "%03d", typeId);
    return std::string(prefix) + kSizeNames[index] + digits.data();
}

/// Lets rewards and the server's notices name and picture the definitions of one table.
void supplyNames(DECK_USAGE usage, std::initializer_list<ERewardItemType> rewards, ServerTextNames::Kind textKind) {
    // The lambdas look the configuration up when they are called, so they can be registered before
    // the tables are read. They capture by value because they outlive this function.
    const auto typeOf = [usage](int defId) { return CardConfig::getInstance()->getCardTypeOfDef(defId, usage); };
    const auto nameOf = [typeOf](int defId) {
        const auto* type = typeOf(defId);
        return type ? std::optional(type->m_sDisplayName) : std::nullopt;
    };
    const auto iconOf = [typeOf](int defId) {
        const auto* type = typeOf(defId);
        return type ? CardConfig::getPieceId(type->m_iID, CARD_SIZE::Small) : std::string();
    };
    // Rewards get an empty name for an unknown id, while the notices below get nullopt and can
    // tell that there is none.
    RewardKinds::getInstance()->supply(rewards,
                                       {.name = [nameOf](int id) { return nameOf(id).value_or(""); }, .icon = iconOf});
    ServerTextNames::getInstance()->supply(textKind, nameOf, [usage](int defId) {
        return CardConfig::getInstance()->getCardDef(defId, usage) != nullptr;
    });
}

} // namespace

bool CardConfig::initialize() {
    using enum ERewardItemType;
    supplyNames(DECK_USAGE::Card, {Card, CardVariant, CardPiece}, ServerTextNames::Kind::Card);
    supplyNames(DECK_USAGE::Artifact, {Artifact, ArtifactPiece}, ServerTextNames::Kind::Artifact);

    // The chain stops at the first table that fails, so the tables after it stay empty.
    const bool isLoaded =
        readCardTypes() && readCardDefConfig() && readCardSources() && readArtifactTypes() && readArtifactDefs();
    // The indexes are built even after a failure, so that the definitions read until then can be
    // found by type and level.
    m_cards.indexDefs();
    m_artifacts.indexDefs();
    return isLoaded;
}

// Keys each definition by its type and level: type 12 at level 3 is found under (12, 3).
// Definitions added later are not in the index until it is built again.
void CardConfig::Catalog::indexDefs() {
    defIdsByTypeAndLevel.build(
        defs, [](const CARD_DEF_tag& def) { return std::pair(def.typeId, def.level); }, LowestIdWins{});
}

bool CardConfig::readCardTypes() {
    constexpr std::string_view kPath = "configs/CardType.xml";
    const XmlTable table(kPath, TableLog{});
    if (!tableRead(table, kPath))
        return false;
    for (const XmlRow& row : table.rows("Data")) {
        CARD_TYPE_tag type;
        if (!readCommonColumns(row, type) ||
            !row.readFields("m_eRace", type.m_eRace, "m_sCardFile", type.m_sCardFile, "m_iNewCost", type.m_iNewCost,
                            "m_iEvoluteCostCoin", type.m_iEvoluteCostCoin) ||
            !readSkillsAndMaterials(row, type))
            return false;
        type.m_vInheritSkillPool = readVectorStr(row, "m_vInheritSkillPool");
        // The first row of an id stays; try_emplace ignores a later one with the same id. The
        // other tables here follow the same rule.
        m_cards.types.try_emplace(type.m_iID, std::move(type));
    }
    return true;
}

bool CardConfig::readCardDefConfig() {
    ArenaTable<GameDef::CardDefMsgTable> table;
    if (!readTableFile(*table, "configs/CardDef.xml.proto",
                       {.readFailed = "the card definitions CardDef.xml.proto did not load"}))
        return false;
    for (const GameDef::CardDefMsg& row : table->item()) {
        // The accessor is typeid_ because protobuf adds an underscore to names that are C++
        // keywords. The fields for artifacts only keep their zeros.
        m_cards.defs.try_emplace(row.id(), CARD_DEF_tag{.id = row.id(),
                                                        .typeId = row.typeid_(),
                                                        .level = row.lvl(),
                                                        .atk = row.atk(),
                                                        .hp = row.hp(),
                                                        .expToNextLvl = row.exptonextlvl(),
                                                        .expUsed = row.expused(),
                                                        .towerAddition = row.toweraddition()});
    }
    return true;
}

bool CardConfig::readCardSources() {
    constexpr std::string_view kPath = "configs/CardFrom.xml";
    const XmlTable table(kPath, TableLog{});
    if (!tableRead(table, kPath))
        return false;
    for (const XmlRow& card : table.rows("card")) {
        std::vector<CARD_FROM_tag> places;
        for (const XmlRow& from : card.rows("from"))
            places.push_back({from.attribute("map").toInt(), from.attribute("area").toInt()});
        // A card listed without any place still gets an empty list, so getCardFrom returns null
        // only for a type that the table leaves out.
        m_sources.try_emplace(card.attribute("typeid").toInt(), std::move(places));
    }
    return true;
}

bool CardConfig::readArtifactTypes() {
    constexpr std::string_view kPath = "configs/ArtifactType.xml";
    const XmlTable table(kPath, TableLog{});
    if (!tableRead(table, kPath))
        return false;
    for (const XmlRow& row : table.rows("Data")) {
        // The race is the fixed kArtifactRace; the row's own m_eRace column goes to
        // m_eArtifactRace below.
        CARD_TYPE_tag type{.m_eRace = kArtifactRace, .m_eDeckUsage = DECK_USAGE::Artifact};
        if (!readCommonColumns(row, type) ||
            !row.readFields("m_eRace", type.m_eArtifactRace, "m_sPicFile", type.m_sCardFile, "m_iGroupMax",
                            type.m_iGroupMax, "m_iIconID", type.m_iIconID))
            return false;
        // Artifact types get the slot levels with skill id 0, since an artifact's skill is read
        // for each definition, into artifactSkill.
        for (size_t slot = 0; slot < kTypeSkillCount; ++slot)
            type.m_vSkill.push_back({.level = GAIN_SKILL_LEVELS[slot]});
        m_artifacts.types.try_emplace(type.m_iID, std::move(type));
    }
    return true;
}

bool CardConfig::readArtifactDefs() {
    constexpr std::string_view kPath = "configs/ArtifactDef.xml";
    const XmlTable table(kPath, TableLog{});
    if (!tableRead(table, kPath))
        return false;
    for (const XmlRow& row : table.rows("Data")) {
        // The table's hp is not read, so every artifact definition has 1.
        CARD_DEF_tag def{.hp = 1};
        if (!row.readFields("m_iID", def.id, "m_iTypeID", def.typeId, "m_iLvl", def.level, "m_iAtkPower", def.atkPower,
                            "m_iPieceToNextLvl", def.pieceToNextLvl, "m_iCoinToNextLvl", def.coinToNextLvl, "m_iSkill0",
                            def.artifactSkill, "m_eTarget", def.target))
            return false;
        // The result is ignored on purpose: a row whose selling values cannot be read is still
        // kept.
        row.readFields("m_iSellCoin", def.sellCoin, "m_iSellPiece", def.sellPiece);
        m_artifacts.defs.try_emplace(def.id, def);
    }
    return true;
}

const CardConfig::CARD_TYPE_tag* CardConfig::getCardType(int typeId, DECK_USAGE usage) const {
    const CARD_TYPE_tag* type = findRow(catalogOf(usage).types, typeId);
    // An id found in both tables gives the card when cards are asked for. The reverse does not
    // hold: asking for an artifact never finds a card.
    return type ? type : findRow(m_artifacts.types, typeId);
}

const CardConfig::CARD_DEF_tag* CardConfig::getCardDef(int defId, DECK_USAGE usage) const {
    return findRow(catalogOf(usage).defs, defId);
}

const CardConfig::CARD_DEF_tag* CardConfig::getCardDefFromTypeId(int typeId, int level, DECK_USAGE usage) const {
    const Catalog& catalog = catalogOf(usage);
    return catalog.defIdsByTypeAndLevel.findIn(catalog.defs, std::pair(typeId, level));
}

const CardConfig::CARD_TYPE_tag* CardConfig::getCardTypeOfDef(int defId, DECK_USAGE usage) const {
    const CARD_DEF_tag* def = getCardDef(defId, usage);
    // Null for an unknown definition, and also for a known one whose type is in neither table
    // searched.
    return def ? getCardType(def->typeId, usage) : nullptr;
}

const std::map<int, CardConfig::CARD_TYPE_tag>& CardConfig::getCardTypeMap(DECK_USAGE usage) const {
    return catalogOf(usage).types;
}

const std::vector<CardConfig::CARD_FROM_tag>* CardConfig::getCardFrom(int typeId, DECK_USAGE usage) const {
    // The stage table covers cards only, so artifacts always get null.
    return usage == DECK_USAGE::Card ? findRow(m_sources, typeId) : nullptr;
}

std::vector<DropSourceConfig::DROP_SOURCE_tag> CardConfig::getDropSource(int typeId, DECK_USAGE usage) const {
    std::vector<DropSourceConfig::DROP_SOURCE_tag> sources;
    if (const CARD_TYPE_tag* type = getCardType(typeId, usage)) {
        for (const int id : type->m_vSource) {
            // Ids without a drop source are skipped, so the result may be shorter than m_vSource
            // but keeps its order.
            if (const auto* source = DropSourceConfig::getInstance()->getDropSource(id))
                sources.push_back(*source);
        }
    }
    return sources;
}

std::string CardConfig::getPieceId(int typeId, CARD_SIZE size) {
    return formatPieceId("card_", typeId, size);
}

std::string CardConfig::getPieceIdHd(int typeId, CARD_SIZE size) {
    return formatPieceId("card_hd_", typeId, size);
}

// Overwrites the bonus of every card definition, including the one read from the table. With {12:
// 500}, type 12 gets 500, or 5 percent, at each of its levels and all other types get 0; an empty
// map clears them all.
void CardConfig::setCardAddition(const std::map<int, int>& additions) {
    for (auto& [id, def] : m_cards.defs) {
        const int* addition = findRow(additions, def.typeId);
        def.towerAddition = addition ? *addition : 0;
    }
}

} // namespace qf
