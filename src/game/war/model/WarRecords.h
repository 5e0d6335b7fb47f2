#pragma once

#include "protocol/messages/FactionWarRewards.h"

#include <array>
#include <cstdint>
#include <string>

// The faction war's numbers and the records that its screens read.

namespace qf {

enum E_BATTLE_ZONE : int32_t { BATTLE_ZONE_EAST = 0, BATTLE_ZONE_WEST = 1, BATTLE_ZONE_NORTH = 2 };
inline constexpr int kBattleZones = 3;
inline constexpr bool isBattleZone(int zone) {
    return zone >= 0 && zone < kBattleZones;
}

enum E_BATTLE_CAMP : int32_t { BATTLE_CAMP_EMPIRE = 0, BATTLE_CAMP_UNION = 1 };
inline constexpr int kBattleCamps = 2;

enum E_BATTLE_LINE : int32_t { BATTLE_LINE_0 = 0, BATTLE_LINE_1 = 1, BATTLE_LINE_2 = 2, BATTLE_LINE_NONE = 3 };
inline constexpr int kBattleLines = 3;

/// What a zone's state says of it.
enum E_BATTLE_ZONE_STATE : int32_t {
    ZONE_STATE_UNKNOWN = -1,
    ZONE_STATE_EVEN = 0,
    ZONE_STATE_EMPIRE_AHEAD = 1,
    ZONE_STATE_UNION_AHEAD = 2,
    ZONE_STATE_EMPIRE_WON = 3,
    ZONE_STATE_UNION_WON = 4,
};

namespace BATTLE {

enum RANK_TYPE_TOKEN : int32_t { RANK_TYPE_EXPLOIT = 0, RANK_TYPE_CONSTRUCTION = 1 };
inline constexpr int kRankTypes = 2;

enum REWARD_CATEGORY_DEF : int32_t {
    REWARD_EXPLOIT_RANK = 0,
    REWARD_CONSTRUCTION_RANK = 1,
    REWARD_SCORE = 2,
    REWARD_QUEST = 3,
};

using E_QUEST_TASK_DEF = int32_t;

} // namespace BATTLE

/// The attributes that the server's card-group update changes.
enum class EBattleCardAttr : int32_t {
    Hp = 1,
    FallTime = 2,
    DefId = 3,
    Fourth = 4,
    Skill0 = 5,
    Skill1 = 6,
    Skill2 = 7,
    HeroValue = 8,
    Awakening = 9,
};

/// A fight report as the war's lists keep it: the server's record, and the opponent's name ready for rich text.
struct WarFight {
    BattleFightVideo video;
    std::string name;
};

} // namespace qf
