#pragma once

// What the client knows of the stronghold war: its schedule, the map of strongholds and roads, the troops, the war
// copies and the calls for reinforcements. Plain data, so that the rules over it can be tried without a handler.

#include "game/legionwar/model/NewWarPool.h"
#include "protocol/messages/GuildWarHolds.h"
#include "protocol/messages/GuildWarTroops.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qf {

enum E_NEWWAR_STAGE : int32_t {
    NEWWAR_STAGE_CLOSED = 0,
    NEWWAR_STAGE_SIGNUP = 1,
    NEWWAR_STAGE_FIGHT = 2,
    NEWWAR_STAGE_REWARD = 3,
    NEWWAR_STAGE_OVER = 4,
};

/// Bits of a stronghold's `flags`.
enum E_HOLD_STATE : int32_t {
    HOLD_STATE_MONSTER = 1,
    HOLD_STATE_CAPTURED = 2, ///< Just taken from the monsters by the player's guild, until the map has shown it.
    HOLD_STATE_GUILD = 4,
    HOLD_STATE_BATTLE = 8,
    HOLD_STATE_PROTECTED = 16,
};

/// The request kinds that wait between two sends.
enum E_REQ_TYPE : int32_t {
    REQ_MY_TROOPS = 1,
    REQ_GUILD_TROOPS = 2,
    REQ_GATHER_LIST = 4,
    REQ_MAIN = 8,
    REQ_COUNTDOWN = 16,
    REQ_WAR_CARDS = 32,
};

/// What the player asks to do; canOption says whether it may be done now.
enum E_NEWWAR_OPT_TYPE : int32_t {
    NEWWAR_OPT_NONE = -1,
    NEWWAR_OPT_ADD_TROOP = 0,
    NEWWAR_OPT_EDIT_TROOP = 1,
    NEWWAR_OPT_DELETE_TROOP = 2,
    NEWWAR_OPT_RECALL_FROM_HOLD = 3,
    NEWWAR_OPT_RECALL_FROM_GATHER = 4,
    NEWWAR_OPT_DISPATCH = 5,
    NEWWAR_OPT_JOIN_GATHER = 6,
    NEWWAR_OPT_CALL_GATHER = 7,
    NEWWAR_OPT_DISMISS_GATHER = 8,
    NEWWAR_OPT_BACK_GATHER = 9,
    NEWWAR_OPT_SIGNUP = 10,
    NEWWAR_OPT_CANCEL_SIGNUP = 11,
    NEWWAR_OPT_ADD_PROTECT = 12,
    NEWWAR_OPT_RAISE_DEFENCE = 13,
    NEWWAR_OPT_ABANDON_HOLD = 14,
    NEWWAR_OPT_RELIVE_CARD = 15,
    NEWWAR_OPT_CURE_CARD = 16,
    NEWWAR_OPT_RELIVE_HERO = 17,
    NEWWAR_OPT_CURE_HERO = 18,
};

/// A troop's state, as the server reports it.
namespace TroopState {
inline constexpr int32_t Empty = -1; ///< Only of a slot without a troop.
inline constexpr int32_t Home = 0;
inline constexpr int32_t Marching = 1;
inline constexpr int32_t Returning = 2;
inline constexpr int32_t Waiting = 3;
inline constexpr int32_t Fighting = 4;
inline constexpr int32_t Gathering = 5;
inline constexpr int32_t MarchingToGather = 6;
} // namespace TroopState

/// A troop's side; any value but these two is defence as well.
enum E_GUILDWAR_TROOP_TYPE : int32_t {
    GUILDWAR_TROOP_NONE = -1,
    GUILDWAR_TROOP_ATTACK = 0,
    GUILDWAR_TROOP_DEFENCE = 1,
};

/// The troop id of an empty slot of the player's own list.
inline constexpr int32_t kEmptyTroopId = -1;

/// A stronghold on the map, in the map panel's pixels.
struct HoldPointCfg {
    int32_t id = 0;
    std::string name; ///< The type's name, the id and the server's coordinates.
    std::string icon;
    int32_t typeId = 0;
    int32_t kind = 0; ///< 1 to 7.
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t dropId = 0; ///< Not 0: it pays rewards from time to time.
    int32_t guildPoint = 0;
    int32_t level = 0;
    int32_t personalPoint = 0; ///< Not 0: it pays points from time to time.
    int32_t state = 0;         ///< The server's: 1 battle, 2 protected.
    std::string ownerName;     ///< Escaped for rich text.
    int64_t ownerId = 0;       ///< 0: the monsters'.
    std::string ownerBanner;   ///< A picture, or "null".
    int64_t stateEndTime = 0;
    int64_t pointTime = 0;
    int64_t rewardTime = 0;
    int32_t atkShown = 0;
    int32_t defShown = 0;
    int32_t defCap = 0;
    int32_t atkCap = 0;
    int32_t atkWaiting = 0;
    int32_t defWaiting = 0;
    int32_t atkBonus = 0;
    int32_t hpBonus = 0;
    int32_t defLevel = 0;
    int32_t nextLevelCost = 0;
    int32_t nextDefCap = 0;
    int32_t flags = 0; ///< E_HOLD_STATE bits.

    bool operator<(const HoldPointCfg& other) const { return y < other.y; }
};

/// A road between two strongholds; once placed, `holdA` is the end lower on the map.
struct HoldShipCfg {
    int32_t holdA = 0;
    int32_t holdB = 0;
    int32_t length = 0;
    int32_t thickness = 1; ///< 2 once placed.
    float angle = 0;
    float x = 0;
    float y = 0;

    bool operator<(const HoldShipCfg& other) const { return y < other.y; }
};

/// Everything the server last said of the war; `reset` makes a new one.
struct NewWarState {
    int32_t m_newWarId = 0;
    int64_t m_newWarSignUpStart = 0;
    int64_t m_newWarSignUpEnd = 0;
    int64_t m_newWarFightEnd = 0;
    int64_t m_newWarEnd = 0;
    bool m_newWarSignedUp = false;
    int32_t m_newWarSignUpCount = 0;
    int32_t m_newWarCallsUsed = 0;
    int32_t m_newWarGuildPoints = 0;
    bool m_newWarStarted = false; ///< A summary came after the sign-up began: the main information replaces it.
    std::vector<HoldPos> m_newWarHoldPos;
    std::vector<HoldPointCfg> m_newWarHolds; ///< Ascending by y.
    std::vector<HoldShipCfg> m_newWarRoads;  ///< Ascending by y.
    std::map<E_REQ_TYPE, int64_t> m_newWarRequestTimes;
    int64_t m_newWarTickCount = 0;
    int64_t lastTick = 0; ///< The server time of the countdown's last run.

    std::vector<GuildWar_Troop_Summary> myTroops; ///< Never shorter than the troop slots.
    std::vector<GuildWar_Troop_Summary> guildTroops;
    std::map<int32_t, MirroCardGroup> troopGroups;
    MirroCardGroup viewedGroup;
    NewWarPool pool;
    std::vector<GuildWar_Reinforcements> m_newWarGathers;
    /// The garrison of the stronghold asked last.
    std::vector<GuildWar_Troop_Summary> m_newWarAtkTroops;
    std::vector<GuildWar_Troop_Summary> m_newWarDefTroops;
    std::vector<GuildWar_Troop_Summary> m_newWarMonsterTroops;

    const HoldPointCfg* findHold(int32_t holdId) const;
    HoldPointCfg* findHold(int32_t holdId);
    /// Of the own list; 0 never matches, -1 finds the first empty slot.
    const GuildWar_Troop_Summary* findMyTroop(int32_t troopId) const;
    const MirroCardGroup* findGroup(int32_t troopId) const;
    const GuildWar_Reinforcements* findGather(int32_t gatherId) const;
    const GuildWar_Reinforcements* findGatherByHold(int32_t holdId) const;
    const GuildWar_Reinforcements* findGatherByUser(int64_t userId) const;
};

/// Who asks and when: what the rules need beside the war's own state.
struct NewWarAsker {
    int64_t now = 0;
    int64_t playerId = 0;
    int64_t guildId = 0; ///< 0 or less: none.
    int32_t level = 0;
    bool isManager = false;
    int32_t guildActivity = 0;
};

} // namespace qf
