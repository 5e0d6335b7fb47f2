/*
 * Reads attribute value types, equipment types and definitions from two XML tables, and answers
 * lookups on them together with translated texts and the names of colours and image pieces.
 * Loading first registers callbacks that give rewards and server texts their names and faces;
 * these look up the definition when called, so they can be registered before the tables are read.
 * Lookups hand out pointers into the maps, which stay valid because loading only adds entries and
 * nothing here erases any.
 */
#include "game/equip/model/EquipConfig.h"

#include "base/Localization.h"
#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/RewardFaces.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/ServerTextNames.h"
#include "game/common/model/SkillConfig.h"
#include "platform/Json.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qf {
namespace {

/// The forge offers the advanced form only of types from this level on.
constexpr int kFirstAdvancedLevel = 4;
// A rate of 150 is shown as 150 / 100 = 1.50 percent. The constant is a double so that the
// division keeps the fraction.
constexpr double kRateUnitsAPercent = 100;

struct AttrKeys {
    std::string_view name;
    std::string_view line;
};

constexpr AttrKeys kUnknownAttr{"EQUIP_PROPERTY_ID_UNKOWN_#0", "EQUIP_PROPERTY_UNKOWN_#0"};
/// By E_EQUIPMENT_ATTRI_ID.
constexpr AttrKeys kAttrKeys[] = {
    {"EQUIP_PROPERTY_CRIT", "EQUIP_PROPERTY_CRIT_#0"},
    {"EQUIP_PROPERTY_TOUGHNESS", "EQUIP_PROPERTY_TOUGHNESS_#0"},
    {"EQUIP_PROPERTY_HIT", "EQUIP_PROPERTY_HIT_#0"},
    {"EQUIP_PROPERTY_DODGE", "EQUIP_PROPERTY_DODGE_#0"},
    {"EQUIP_PROPERTY_RESISTANCE", "EQUIP_PROPERTY_RESISTANCE_#0"},
    {"EQUIP_PROPERTY_CONTROL_CRIT", "EQUIP_PROPERTY_CONTROL_CRIT_#0"},
    {"EQUIP_PROPERTY_ATTACK", "EQUIP_PROPERTY_ATTACK_#0"},
    {"EQUIP_PROPERTY_HP", "EQUIP_PROPERTY_HP_#0"},
    {"EQUIP_PROPERTY_SKILL_PENETRATION", "EQUIP_PROPERTY_SKILL_PENETRATION_#0"},
    {"EQUIP_PROPERTY_SKILL_RESISTINCE", "EQUIP_PROPERTY_SKILL_RESISTINCE_#0"},
};

/// By E_EQUIPMENT_POS_TYPE_T.
constexpr std::string_view kPositionKeys[] = {
    "EQUIP_MOUNT_C_TITLE_WEAPON", "EQUIP_MOUNT_C_TITLE_ARMOR", "EQUIP_MOUNT_C_TITLE_BOOTS",
    "EQUIP_MOUNT_C_TITLE_HELMET", "EQUIP_MOUNT_C_TITLE_GLOVE", "EQUIP_MOUNT_C_TITLE_BELT",
};

// The defaults are the look of Quality::None, whose row is empty, and also of any number beyond
// the table, since rowAt then returns a default row.
struct QualityLook {
    std::string_view color = "cs_White";
    std::string_view background = "material_bg_black";
    std::string_view advanceBadge = "null";
};

/// By E_EQUIPMENT_QUALITY_TYPE.
constexpr QualityLook kQualityLooks[] = {
    {},
    {"cs_White", "material_bg_white", "formal_panel_a106"},
    {"cs_GreenTxt02", "material_bg_green", "formal_panel_a086"},
    {"cs_BlueTxt", "material_bg_blue", "formal_panel_a085"},
    {"cs_PurpleTxt", "material_bg_purple", "formal_panel_a088"},
    {"cs_yellowTxt02", "material_bg_orange", "formal_panel_a087"},
};

// The cast to an unsigned index turns a negative number into a huge one, so a single comparison
// rejects both ends of the range.
template <class Row, size_t Count>
Row rowAt(const Row (&rows)[Count], auto number, std::type_identity_t<Row> otherwise = {}) {
    const auto index = static_cast<size_t>(number);
    return index < Count ? rows[index] : otherwise;
}

/// The translations of a table's keys, and of the key for any other number, taken at the first call and kept while
/// the catalog is the one the process loaded.
template <class Row, size_t Count, class KeyOf>
class TranslatedRows {
public:
    // The rows are held by reference, so the table must outlive this object. The type_identity_t
    // keeps the fallback out of template deduction, which lets a plain string literal stand in for
    // a string_view row.
    TranslatedRows(const Row (&rows)[Count], std::type_identity_t<Row> otherwise, KeyOf keyOf)
        : m_rows(rows), m_otherwise(otherwise), m_keyOf(keyOf) {}

    const std::string& at(auto number) {
        const uint32_t catalog = Localization::getInstance()->getTranslator().getVersion();
        // An empty m_catalog equals no version, so the first call fills the texts as well. A later
        // refill overwrites them in place, so a caller that needs to keep a text must copy it.
        if (m_catalog != catalog) {
            for (size_t index = 0; index < Count; ++index)
                m_texts[index] = tr(m_keyOf(m_rows[index]));
            // The extra last slot holds the fallback. With the ten attribute rows it is slot 10,
            // which both attribute 12 and attribute -1 read.
            m_texts[Count] = tr(m_keyOf(m_otherwise));
            m_catalog = catalog;
        }
        const auto index = static_cast<size_t>(number);
        return m_texts[index < Count ? index : Count];
    }

private:
    const Row (&m_rows)[Count];
    Row m_otherwise;
    KeyOf m_keyOf;
    std::optional<uint32_t> m_catalog;
    std::array<std::string, Count + 1> m_texts;
};

std::optional<EquipType> readType(const XmlRow& row) {
    EquipType type;
    std::string forgeMateria;
    std::string advanceMateria;
    // The two material columns are read as text first, because each holds a JSON list of numbers.
    if (!row.readFields("TypeID", type.typeId, "Position", type.position, "Level", type.level, "MaterialTypeID",
                        forgeMateria, "MaterialAdvanceTypeId", advanceMateria))
        return std::nullopt;
    type.forgeMateriaTypes = parseJsonInts(forgeMateria);
    type.advanceMateriaTypes = parseJsonInts(advanceMateria);
    return type;
}

/// Each is written [attribute, lowest, highest].
std::vector<EquipDef::AttrRange> readRanges(const XmlRow& row, const char* name) {
    std::vector<EquipDef::AttrRange> ranges;
    for (const XmlRow& range : row.rows(name)) {
        // A range that does not have exactly three numbers is left out without failing its
        // definition. [7,10,20] becomes attribute 7, from 10 to 20.
        if (const std::vector<int> numbers = parseJsonInts(range.text().toString()); numbers.size() == 3)
            ranges.push_back({numbers[0], numbers[1], numbers[2]});
    }
    return ranges;
}

std::optional<EquipDef> readDef(const XmlRow& row) {
    EquipDef def;
    if (!row.readFields("ID", def.id, "TypeID", def.typeId, "Advance", def.advance, "Quality", def.quality,
                        "Attri2Rate", def.extraAttrRate, "Score", def.score, "Name", def.name, "Icon", def.icon))
        return std::nullopt;
    // The column holds a translation key. It is translated once, while loading, and the definition
    // keeps that text.
    def.name = tr(def.name);
    def.mainAttrs = readRanges(row, "Attri1");
    def.extraAttrs = readRanges(row, "Attri2");

    const XmlRow skills = row.section("Skills");
    // The Skills section may be absent, which leaves skillScore at 0; but if it is there, its
    // score is required, and so are both fields of each skill in it.
    if (skills && !skills.readFields("SkillScore", def.skillScore))
        return std::nullopt;
    for (const XmlRow& skillRow : skills.rows("Skill")) {
        EquipDef::Skill& skill = def.skills.emplace_back();
        if (!skillRow.readFields("SkillDefID", skill.skillDefId, "Weight", skill.weight))
            return std::nullopt;
    }
    return def;
}

// An unknown id gives no face; the name callback registered in initialize then uses the name of a
// default RewardFace.
std::optional<RewardFace> faceOf(int defId) {
    const EquipDef* def = EquipConfig::getInstance()->getDef(defId);
    if (!def)
        return std::nullopt;
    return RewardFace{
        .name = def->name,
        .icon = def->icon,
        .qualityFrame = std::string(EquipConfig::getQualityPieceId(def->quality)),
        .badge = std::string(EquipConfig::getAdvancePieceId(def->advance, def->quality)),
        .quality = static_cast<int>(def->quality),
    };
}

} // namespace

bool EquipConfig::initialize() {
    RewardFaces::getInstance()->supply({ERewardItemType::Equipment}, faceOf);
    RewardKinds::getInstance()->supply({ERewardItemType::Equipment},
                                       {.name = [](int defId) { return faceOf(defId).value_or(RewardFace()).name; }});
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::Equipment, [](int defId) {
        const EquipDef* def = getInstance()->getDef(defId);
        return def ? std::optional(getQualityName(def->quality) + def->name) : std::nullopt;
    });
    // The attribute table goes first, and if it fails the equipment tables are not read at all.
    return readAttrConfig() && readEquipConfig();
}

bool EquipConfig::readAttrConfig() {
    const XmlTable table("configs/EquipmentAttri.xml");
    const XmlRow attrs = table.section("EquipmentAttris");
    for (const XmlRow& row : attrs.rows("EquipmentAttri")) {
        int attrId = 0;
        EquipValueType valueType{};
        if (!row.readFields("AttriType", attrId, "ValType", valueType))
            return false;
        // The first row of an attribute id stands, and later ones with the same id are ignored.
        // Rows read before a faulty one stay in the map even though the load fails.
        m_valueTypes.try_emplace(attrId, valueType);
    }
    return bool(attrs);
}

bool EquipConfig::readEquipConfig() {
    const XmlTable table("configs/EquipmentDef.xml");
    const XmlRow types = table.section("EquipmentTypes");
    if (!types)
        return false;
    const XmlRow defs = table.section("EquipmentDefs");
    for (const XmlRow& row : types.rows("EquipmentType")) {
        const std::optional<EquipType> type = readType(row);
        if (!type)
            return false;
        // try_emplace leaves an entry that exists untouched, so a second load does not alter a
        // type or definition that others already point to.
        m_types.try_emplace(type->typeId, *type);
    }
    // A definition's TypeID is not checked against the types read above. That is why getDefByPos
    // and Equip::initEquip test the type before they use it.
    for (const XmlRow& row : defs.rows("EquipmentDef")) {
        const std::optional<EquipDef> def = readDef(row);
        if (!def)
            return false;
        m_defs.try_emplace(def->id, *def);
    }
    return bool(defs);
}

// Scans by ascending id and stops at the first match, so the lowest id wins if several definitions
// share type, form and quality.
const EquipDef* EquipConfig::getDef(int typeId, bool advance, Quality quality) const {
    for (const auto& [id, def] : m_defs) {
        if (def.typeId == typeId && def.advance == advance && def.quality == quality)
            return &def;
    }
    return nullptr;
}

std::map<EquipConfig::Quality, const EquipDef*> EquipConfig::getDef(int typeId, bool advance) const {
    std::map<Quality, const EquipDef*> byQuality;
    for (const auto& [id, def] : m_defs) {
        // A later match overwrites an earlier one, so here the highest id wins for a quality.
        // Quality::None is left out because it only stands for the type in the forge's list.
        if (def.typeId == typeId && def.advance == advance && def.quality != Quality::None)
            byQuality[def.quality] = &def;
    }
    return byQuality;
}

const EquipDef* EquipConfig::getNextDef(const EquipDef& def) const {
    // From Green (2) this looks for Blue (3). From Orange (5) it looks for 6, which the
    // enumeration lacks, and the result is null unless the table has such a row.
    return getDef(def.typeId, def.advance, Quality{static_cast<int>(def.quality) + 1});
}

std::vector<const EquipDef*> EquipConfig::getDefByPos(E_EQUIPMENT_POS_TYPE_T position) const {
    std::vector<const EquipDef*> offered;
    for (const auto& [id, def] : m_defs) {
        const EquipType* type = getType(def.typeId);
        // Only the colourless definitions are listed, one entry for each form of a type. A type of
        // level 3 is offered plain only, one of level 4 in both forms.
        if (type && type->position == position && def.quality == Quality::None &&
            (!def.advance || type->level >= kFirstAdvancedLevel))
            offered.push_back(&def);
    }
    // True counts as greater than false, so at equal level the advanced form precedes the plain
    // one: (5, true), (5, false), (4, true). The type can be used without a test because the loop
    // above kept only definitions that have one.
    std::ranges::sort(offered, std::ranges::greater(),
                      [this](const EquipDef* def) { return std::pair(getType(def->typeId)->level, def->advance); });
    return offered;
}

EquipValueType EquipConfig::getAttrValType(int attrId) const {
    const EquipValueType* valueType = findRow(m_valueTypes, attrId);
    // An attribute missing from the table is Unlisted, and getAttrValueText then prints its value
    // as a plain amount.
    return valueType ? *valueType : EquipValueType::Unlisted;
}

std::string EquipConfig::getAttrName(int attrId) {
    static TranslatedRows names(kAttrKeys, kUnknownAttr, [](const AttrKeys& keys) { return keys.name; });
    return names.at(attrId);
}

std::string EquipConfig::getAttrDesc(int attrId, int value) const {
    static TranslatedRows lines(kAttrKeys, kUnknownAttr, [](const AttrKeys& keys) { return keys.line; });
    // The value is formatted first and then put into the translated line: 150 as a rate becomes
    // "1.50%", as an amount "150".
    return formatText(lines.at(attrId), getAttrValueText(attrId, value));
}

std::string EquipConfig::getAttrValueText(int attrId, int value) const {
    return getAttrValType(attrId) == EquipValueType::Rate
               ? StringBuilder("#0%").add(value / kRateUnitsAPercent, "%.2f").build()
               : std::to_string(value);
}

std::vector<std::string> EquipConfig::getAttrDescByAttrId(const std::vector<std::pair<int, int>>& attrs) const {
    std::vector<std::string> lines;
    for (const auto& [attrId, value] : attrs)
        lines.push_back(getAttrDesc(attrId, value));
    return lines;
}

std::vector<std::string> EquipConfig::getSkillDescByDefId(int defId) const {
    std::vector<std::string> lines;
    if (const EquipDef* def = getDef(defId)) {
        for (const EquipDef::Skill& skill : def->skills) {
            // A skill that SkillConfig lacks is skipped, so the lines may be fewer than the
            // definition's skills and must not be matched to them by index.
            if (const auto* skillDef = SkillConfig::getInstance()->getSkillDef(skill.skillDefId))
                lines.push_back(skillDef->desc);
        }
    }
    return lines;
}

std::string EquipConfig::getEquipPosName(E_EQUIPMENT_POS_TYPE_T position) {
    // The rows are the keys themselves, hence std::identity. Position::All is 6, one past the six
    // rows, and so gets the fallback title.
    static TranslatedRows titles(kPositionKeys, "EQUIP_MOUNT_U_TITLE", std::identity());
    return titles.at(position);
}

std::string EquipConfig::getQualityName(Quality quality) {
    // The key is built from the quality instead of taken from a table, so the text is looked up
    // anew at each call.
    return tr(formatText("EQUIP_QUALITY_#0", quality));
}

std::string_view EquipConfig::getQualityColor(Quality quality) {
    return rowAt(kQualityLooks, quality).color;
}

std::string_view EquipConfig::getQualityPieceId(Quality quality) {
    return rowAt(kQualityLooks, quality).background;
}

std::string_view EquipConfig::getAdvancePieceId(bool advance, Quality quality) {
    // A plain item is looked up as Quality::None, whose badge is "null", whatever its real
    // quality.
    return rowAt(kQualityLooks, advance ? quality : Quality::None).advanceBadge;
}

} // namespace qf
