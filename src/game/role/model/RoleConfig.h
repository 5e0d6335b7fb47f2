#pragma once

#include "game/common/model/ConfigTable.h"

#include <map>

namespace qf {

/// What each level of the player needs and allows.
class RoleConfig : public ConfigTable<RoleConfig> {
public:
    QF_RTTI(RoleConfig, IBaseConfig);

    static constexpr int kNoLevel = -1;

    struct ROLE_LEVEL_CONFIG_tag {
        int lv = 0;
        int exp = 0; ///< To pass the level.
        int hp = 0;
        int cost = 0;     ///< The most that a deck may cost.
        int maxGroup = 0; ///< Decks.
        int energ = 0;
        int maxCardSlot = 0;
        int maxRuneSlot = 0; ///< Heroes in a deck.
    };

    struct ROLE_FRIEND_COUNT_CFG_tag {
        int m_iID = 0; ///< The level.
        int m_iFriendCount = 0;
    };

    bool initialize() override { return readFriendCounts() && readLevels(); }

    const ROLE_LEVEL_CONFIG_tag* getLevelConfig(int level) const { return findRow(m_levels, level); }
    const ROLE_FRIEND_COUNT_CFG_tag* getFriendCountConfig(int level) const { return findRow(m_friendCounts, level); }
    int getMaxLevel() const { return m_levels.empty() ? kNoLevel : m_levels.rbegin()->first; }

    // The lowest level that has that many, or kNoLevel.
    int getLevelOfUnlockCardGroup(int count) const { return findLevelWith(&Level::maxGroup, count); }
    int getLevelOfUnlockCardSlot(int count) const { return findLevelWith(&Level::maxCardSlot, count); }
    int getLevelOfUnlockHeroSlot(int count) const { return findLevelWith(&Level::maxRuneSlot, count); }

private:
    using Level = ROLE_LEVEL_CONFIG_tag;

    bool readFriendCounts();
    bool readLevels();
    int findLevelWith(int Level::* column, int count) const;

    std::map<int, Level> m_levels;
    std::map<int, ROLE_FRIEND_COUNT_CFG_tag> m_friendCounts;
};

} // namespace qf
