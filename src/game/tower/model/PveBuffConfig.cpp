/*
 * Reads buff types and their levels from two XML tables into maps ordered by id, turning fractions
 * into whole hundredths and text keys into translated texts. The types come first, and if they
 * cannot be loaded the levels are not read. Searches by modifier, or by type and level, walk the
 * maps in id order, so the first match has the lowest id.
 */
#include "game/tower/model/PveBuffConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"

#include <algorithm>

namespace qf {
namespace {

constexpr float kHundredths = 100.0F;

// Indexed by Modifier, so the order must follow that enum: 1 is the card HP text and 5 the initial
// rage text. The empty first entry fills index 0, which no modifier uses.
constexpr std::string_view kModifierTexts[] = {
    "",
    "WAR_ROUTE_ITEM_C_INC_CARDHP_#0",
    "WAR_ROUTE_ITEM_C_INC_CARDATK_#0",
    "WAR_ROUTE_ITEM_C_INC_HEROHP_#0",
    "WAR_ROUTE_ITEM_C_INC_RAGERATE_#0",
    "WAR_ROUTE_ITEM_C_INC_RAGEINITVALUE_#0",
};

// The cast drops what is left after scaling: 0.25 gives 25, and 0.125 gives 12. A level-up rate of
// 1.0 becomes 100, which is kCertainLevelUp.
int32_t hundredths(const XmlRow& row, const char* name) {
    return static_cast<int32_t>(row.field(name).toFloat() * kHundredths);
}

std::string translated(const XmlRow& row, const char* name) {
    std::string key;
    row.field(name).read(key);
    // An empty key is returned as it is and never reaches tr, so a row without the text keeps an
    // empty one.
    return key.empty() ? key : tr(key);
}

std::string modifierTextOf(int32_t modifier) {
    // The sign is tested before the cast, which would turn a negative modifier into a huge index.
    // With six entries, 5 is the last valid value; 0 and 6 both give an empty text.
    if (modifier <= 0 || static_cast<size_t>(modifier) >= std::size(kModifierTexts))
        return {};
    return tr(kModifierTexts[modifier]);
}

} // namespace

bool PveBuffConfig::initialize() {
    return readTypes("configs/BuffTypeDef.xml") && readLevels("configs/BuffDef.xml");
}

bool PveBuffConfig::readTypes(std::string_view path) {
    const XmlTable table(
        path, TableLog{.readFailed = "load BuffTypeDef.xml failed", .parseFailed = "parse BuffTypeDef.xml failed"});
    if (!table)
        return false;
    // Cleared only once the new table has loaded, so a failed read leaves the earlier types in
    // place.
    m_types.clear();
    for (const XmlRow& row : table.rows("Data")) {
        PveBuffTypeInfo_tag type;
        if (!row.field("m_iID").read(type.id))
            break;
        row.readFields("m_eModifier1", type.modifier, "m_iDuration", type.duration, "m_iSortOrder", type.sortOrder,
                       "m_iBuyCost", type.buyCost, "m_bShowAsPercent", type.showAsPercent, "m_iClientResID", type.icon);
        type.minValue = hundredths(row, "m_fMinValue");
        type.maxValue = hundredths(row, "m_fMaxValue");
        type.displayName = translated(row, "m_sDisplayName");
        type.gameName = translated(row, "m_sGameName");
        type.desc = translated(row, "m_sDesc");
        type.modifierText = modifierTextOf(type.modifier);
        m_types.try_emplace(type.id, std::move(type));
    }
    return true;
}

bool PveBuffConfig::readLevels(std::string_view path) {
    const XmlTable table(path,
                         TableLog{.readFailed = "load BuffDef.xml failed", .parseFailed = "parse BuffDef.xml failed"});
    if (!table)
        return false;
    for (const XmlRow& row : table.rows("Data")) {
        PveBuffLevUpInfo_tag level;
        // Stopping here is not a failure: the levels read so far stay and the result is still
        // true.
        if (!row.field("m_iID").read(level.id))
            break;
        row.readFields("m_iBuffType", level.buffType, "m_iLvl", level.level, "m_iLevelUpCost", level.levelUpCost);
        level.rangeMin = hundredths(row, "m_fRangeMin");
        level.rangeMax = hundredths(row, "m_fRangeMax");
        level.levelUpRate = hundredths(row, "m_fLevelUpRate");
        level.displayName = translated(row, "m_sDisplayName");
        m_levels.try_emplace(level.id, std::move(level));
    }
    return true;
}

const PveBuffConfig::PveBuffTypeInfo_tag* PveBuffConfig::getPveBuffByType(int modifier) const {
    // The map's key is the type's id, not its modifier, so the rows have to be searched.
    const auto found = std::ranges::find(m_types, modifier, [](const auto& row) { return row.second.modifier; });
    return found == m_types.end() ? nullptr : &found->second;
}

const PveBuffConfig::PveBuffLevUpInfo_tag* PveBuffConfig::getPveBuffLevUpInfo(int buffType, int level) const {
    const auto found = std::ranges::find_if(
        m_levels, [&](const auto& row) { return row.second.buffType == buffType && row.second.level == level; });
    return found == m_levels.end() ? nullptr : &found->second;
}

} // namespace qf
