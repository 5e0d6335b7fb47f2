/*
 * Loads the stronghold war's settings from two XML files and turns raw kind and state numbers into
 * icon names and status texts. initialize() reads the global values first and the stronghold kinds
 * second, and a failure in either makes it return false. Global integers are filled through a
 * table pairing each XML key with the member it sets, while each stronghold row is built field by
 * field and appended to m_holdTypes. The two static lookups at the end use only the constant
 * tables above them, so they work without any file loaded.
 */
#include "game/legionwar/model/LegionConfig.h"

#include "base/Log.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/legionwar/model/NewWarState.h"

#include <array>
#include <cstdlib>

namespace qf {
namespace {

/// Reads like atoi: the leading digits, or 0. An absent or empty element leaves the value as it was.
void readInt(const XmlRow& row, const char* key, int32_t& value) {
    if (const XmlField field = row.field(key))
        value = std::atoi(field.toString().c_str());
}

/// "[1800,3600]" and "1800,3600" alike; a missing or empty list holds one entry, 0.
std::vector<int32_t> readList(const XmlRow& row, const char* key) {
    // Brackets are stripped first because atoi stops at the first character that is no digit:
    // "[1800" would read as 0.
    std::string text = row.field(key).toString();
    std::erase(text, '[');
    std::erase(text, ']');
    std::vector<int32_t> values;
    size_t begin = 0;
    while (true) {
        const size_t comma = text.find(',', begin);
        // On the last entry comma is npos, and substr cuts the oversized count at the end of the
        // text. "1800,3600" gives 1800 from positions 0 to 3, then 3600 from 5 on; a trailing
        // comma adds a final 0.
        values.push_back(std::atoi(text.substr(begin, comma - begin).c_str()));
        if (comma == std::string::npos)
            return values;
        begin = comma + 1;
    }
}

// Pairs an XML element with the member that receives it, so that one loop can read them all.
struct IntKey {
    const char* key;
    int32_t LegionConfig::* field;
};

// A new integer setting needs its member, a row here and the array size raised with it. A size
// larger than the number of rows would leave entries with a null key and a null member pointer.
constexpr std::array<IntKey, 26> kGlobalKeys{{
    {"m_nProtectTime", &LegionConfig::m_nProtectTime},
    {"m_nDispatchTroopsTime", &LegionConfig::m_nDispatchTroopsTime},
    {"m_nRetreatTroopsTime", &LegionConfig::m_nRetreatTroopsTime},
    {"m_nReliveHeroTime", &LegionConfig::m_nReliveHeroTime},
    {"m_nReliveCardTime", &LegionConfig::m_nReliveCardTime},
    {"m_nReliveHeroHpPercent", &LegionConfig::m_nReliveHeroHpPercent},
    {"m_nReliveCardHpPercent", &LegionConfig::m_nReliveCardHpPercent},
    {"m_nReliveHeroCostCash", &LegionConfig::m_nReliveHeroCostCash},
    {"m_nReliveCardCostCash", &LegionConfig::m_nReliveCardCostCash},
    {"m_nCureHeroCostMoney", &LegionConfig::m_nCureHeroCostMoney},
    {"m_nCureCardCostMoney", &LegionConfig::m_nCureCardCostMoney},
    {"m_nCureHeroTime", &LegionConfig::m_nCureHeroTime},
    {"m_nCureCardTime", &LegionConfig::m_nCureCardTime},
    {"m_nBattleIntervalTime", &LegionConfig::m_nBattleIntervalTime},
    {"m_nBattleStateCount", &LegionConfig::m_nBattleStateCount},
    {"m_nPointTax", &LegionConfig::m_nPointTax},
    {"m_nMaxHoldNum", &LegionConfig::m_nMaxHoldNum},
    {"m_nMaxTroopsNum", &LegionConfig::m_nMaxTroopsNum},
    {"m_nGuildLimit", &LegionConfig::m_nGuildLimit},
    {"m_nOpenLevel", &LegionConfig::m_nOpenLevel},
    {"m_nCashToMoney", &LegionConfig::m_nCashToMoney},
    {"m_nSupportNum", &LegionConfig::m_nSupportNum},
    {"m_nCheckCardsCostCash", &LegionConfig::m_nCheckCardsCostCash},
    {"m_nHoldProtectTime", &LegionConfig::m_nHoldProtectTime},
    {"m_nHoldProtectCostPoint", &LegionConfig::m_nHoldProtectCostPoint},
    {"m_nSupportTroopMax", &LegionConfig::m_nSupportTroopMax},
}};

// Ordered by stronghold kind, with kind 1 at index 0; reordering would change the pictures.
constexpr std::array<const char*, 7> kHoldIcons{"formal_icon_a5050", "formal_icon_a512", "formal_icon_a513",
                                                "formal_icon_a511",  "formal_icon_a509", "formal_icon_a510",
                                                "formal_icon_a506"};
constexpr const char* kNoPicture = "null";

/// The status keys by state: without a side, attacking, defending.
struct StatusKeys {
    const char* none;
    const char* attack;
    const char* defence;
};
// The index is the troop's state, so the order must follow the state numbers. "#0" marks where the
// remaining time goes. States 0, 2, 5 and 6 read the same for every side.
constexpr std::array<StatusKeys, 7> kStatusKeys{{
    {"LEGION_NEWWAR_GROUP_ITEM_C_EDIT", "LEGION_NEWWAR_GROUP_ITEM_C_EDIT", "LEGION_NEWWAR_GROUP_ITEM_C_EDIT"},
    {"LEGION_NEWWAR_GROUP_ITEM_C_TROOP_TYPE_NONE", "LEGION_NEWWAR_GROUP_ITEM_C_ATK_WALK_#0",
     "LEGION_NEWWAR_GROUP_ITEM_C_DEF_WALK_#0"},
    {"LEGION_NEWWAR_GROUP_ITEM_C_BACK_HOME_#0", "LEGION_NEWWAR_GROUP_ITEM_C_BACK_HOME_#0",
     "LEGION_NEWWAR_GROUP_ITEM_C_BACK_HOME_#0"},
    {"LEGION_NEWWAR_GROUP_ITEM_C_TROOP_TYPE_NONE", "LEGION_NEWWAR_GROUP_ITEM_C_ATK_WAIT_FIGHT",
     "LEGION_NEWWAR_GROUP_ITEM_C_DEF_WAIT_FIGHT"},
    {"LEGION_NEWWAR_GROUP_ITEM_C_TROOP_TYPE_NONE", "LEGION_NEWWAR_GROUP_ITEM_C_ATK_FIGHTING",
     "LEGION_NEWWAR_GROUP_ITEM_C_DEF_FIGHTING"},
    {"LEGION_NEWWAR_GROUP_ITEM_C_GATHER_#0", "LEGION_NEWWAR_GROUP_ITEM_C_GATHER_#0",
     "LEGION_NEWWAR_GROUP_ITEM_C_GATHER_#0"},
    {"LEGION_NEWWAR_GROUP_ITEM_C_GATHER_WALK_#0", "LEGION_NEWWAR_GROUP_ITEM_C_GATHER_WALK_#0",
     "LEGION_NEWWAR_GROUP_ITEM_C_GATHER_WALK_#0"},
}};

} // namespace

bool LegionConfig::initialize() {
    // The kinds are not read when the global values fail. When only the kinds fail, the global
    // values just read stay in place.
    return readNewWarConfig() && readNewWarHoldTypeConfig();
}

bool LegionConfig::readNewWarConfig() {
    const XmlTable table(kWarFile, {.readFailed = "read GuildWarCfg.xml failed",
                                    .parseFailed = "parse GuildWarCfg.xml failed",
                                    .level = LogLevel::Error});
    if (!table)
        return false;
    const XmlRow global = table.section("Global");
    if (!global) {
        logError("GuildWarCfg.xml has no Global");
        return false;
    }
    // An element missing from the file leaves its member at the value it already had, which is 0
    // before the first read.
    for (const IntKey& key : kGlobalKeys)
        readInt(global, key.key, this->*key.field);
    m_vSupportTime = readList(global, "m_vSupportTime");
    // Set to 0 first, so that a repeated read without this element gives 0 and not the earlier
    // duration.
    m_nNoticeDuration = 0;
    readInt(global, "m_nNoticeDuration", m_nNoticeDuration);
    return true;
}

bool LegionConfig::readNewWarHoldTypeConfig() {
    const XmlTable table(kHoldTypeFile, {.readFailed = "read StrongholdTypeCfg.xml failed",
                                         .parseFailed = "parse StrongholdTypeCfg.xml failed",
                                         .level = LogLevel::Error});
    if (!table)
        return false;
    // Cleared only once the file has parsed, so a failed read keeps the previous rows. From here
    // on, pointers to earlier rows are invalid.
    m_holdTypes.clear();
    for (const XmlRow& data : table.rows("Data")) {
        // A fresh row each time: a missing number stays 0 and is not carried over from the row
        // before.
        HoldTypeCfg row;
        readInt(data, "m_iID", row.m_iID);
        row.m_sDisplayName = tr(data.field("m_sDisplayName").toString());
        readInt(data, "m_iType", row.m_iType);
        readInt(data, "m_iLev", row.m_iLev);
        readInt(data, "m_iHoldNum", row.m_iHoldNum);
        readInt(data, "m_iDefGroupNum", row.m_iDefGroupNum);
        readInt(data, "m_iAtkGroupNum", row.m_iAtkGroupNum);
        // Neither list is ever empty: a missing one holds a single 0. Callers must still check the
        // level against the size.
        row.m_vAddCardNum = readList(data, "m_vAddCardNum");
        row.m_vCostPoint = readList(data, "m_vCostPoint");
        readInt(data, "m_iAddAtk", row.m_iAddAtk);
        readInt(data, "m_iAddHp", row.m_iAddHp);
        readInt(data, "m_iPointSingle", row.m_iPointSingle);
        readInt(data, "m_iPointGuild", row.m_iPointGuild);
        readInt(data, "m_iPointTime", row.m_iPointTime);
        readInt(data, "m_iExploit", row.m_iExploit);
        readInt(data, "m_iWinExploit", row.m_iWinExploit);
        readInt(data, "m_iLoseExploit", row.m_iLoseExploit);
        readInt(data, "m_iDropId", row.m_iDropId);
        readInt(data, "m_iRewardTime", row.m_iRewardTime);
        // Needs m_iType, so it comes after that is read; a row without a type gets "null".
        row.m_sIcon = holdIcon(row.m_iType);
        m_holdTypes.push_back(std::move(row));
    }
    return true;
}

const LegionConfig::HoldTypeCfg* LegionConfig::getNewWarHoldTypeCfg(int32_t typeId) const {
    return findRow(m_holdTypes, &HoldTypeCfg::m_iID, typeId);
}

std::string LegionConfig::holdIcon(int32_t kind) {
    // The range is checked before the shift to a zero-based index: kind 3 takes index 2,
    // "formal_icon_a513", while 0 and 8 give the text "null".
    return kind >= 1 && kind <= static_cast<int32_t>(kHoldIcons.size()) ? kHoldIcons[kind - 1] : kNoPicture;
}

std::string LegionConfig::getNewWarTroopStatus(int32_t state, int64_t secondsLeft, int32_t side) {
    // An unknown state gives an empty text and never reaches the table.
    if (state < 0 || state >= static_cast<int32_t>(kStatusKeys.size()))
        return {};
    const StatusKeys& keys = kStatusKeys[state];
    // Any side other than none or attack counts as defence. State 1 with side 0 picks
    // "LEGION_NEWWAR_GROUP_ITEM_C_ATK_WALK_#0".
    const char* key = side == GUILDWAR_TROOP_NONE     ? keys.none
                      : side == GUILDWAR_TROOP_ATTACK ? keys.attack
                                                      : keys.defence;
    // The duration is passed for every state, including those whose key has no "#0" for it.
    return tr(key, TimeUtil::getTimeDurationString(secondsLeft, false));
}

} // namespace qf
