/*
 * Loads two tables keyed by the player's level, one with the number of friends and one with the
 * other limits, and searches the latter for the level that unlocks something. Both readers stop at
 * the first row that lacks a field and report failure.
 */
#include "game/role/model/RoleConfig.h"

#include "base/Log.h"
#include "base/XmlTable.h"

namespace qf {

bool RoleConfig::readFriendCounts() {
    const XmlTable table("configs/FriendLvlCountDef.xml", {.readFailed = "read file FriendLvlCountDef.xml failed",
                                                           .parseFailed = "parse FriendLvlCountDef.xml failed"});
    for (const XmlRow& row : table.rows("Data")) {
        ROLE_FRIEND_COUNT_CFG_tag friends;
        if (!row.readFields("m_iID", friends.m_iID, "m_iFriendCount", friends.m_iFriendCount))
            return false;
        // The first row for a level stays; a later duplicate is ignored.
        m_friendCounts.try_emplace(friends.m_iID, friends);
    }
    return bool(table);
}

bool RoleConfig::readLevels() {
    const XmlTable table("configs/PlayerParam.xml", {.readFailed = "read file PlayerParam.xml failed",
                                                     .parseFailed = "parse PlayerParam.xml failed."});
    for (const XmlRow& row : table.rows("LvParam")) {
        Level level;
        if (!row.readFields("lv", level.lv, "exp", level.exp, "hp", level.hp, "cost", level.cost, "maxGroup",
                            level.maxGroup, "energ", level.energ, "maxCardSlot", level.maxCardSlot, "maxRuneSlot",
                            level.maxRuneSlot)) {
            logDebug("read data from PlayerParam.xml failed");
            return false;
        }
        // The map sorts by level whatever the order in the file, which findLevelWith and
        // getMaxLevel rely on.
        m_levels.try_emplace(level.lv, level);
    }
    return bool(table);
}

int RoleConfig::findLevelWith(int Level::* column, int count) const {
    // Levels are visited in ascending order, so the first match is the lowest. If levels 1, 2 and
    // 3 allow 1, 1 and 2 decks, a count of 2 gives 3, and a count of 3 gives kNoLevel.
    for (const auto& [number, level] : m_levels) {
        if (level.*column >= count)
            return number;
    }
    return kNoLevel;
}

} // namespace qf
