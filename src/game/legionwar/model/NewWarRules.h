#pragma once

#include "game/legionwar/model/NewWarState.h"

namespace qf {

class LegionConfig;

/// The stronghold war's rules over what the client knows: stages, the map, and whether an action may be asked for.
/// Each is a pure function of the war's state, the asker and the tables.
namespace NewWarRules {

/// The map is drawn with the server's (0, 0) at this point of the panel.
inline constexpr int32_t kMapOriginX = 1440;
inline constexpr int32_t kMapOriginY = 1080;
inline constexpr int32_t kHoldTouchSize = 60;
inline constexpr int32_t kPlacedRoad = 2;

E_NEWWAR_STAGE stageAt(const NewWarState& war, int64_t now);
bool isEnabled(const NewWarState& war, int64_t guildId, int64_t now);

/// Lays out the strongholds of `holdPos` that have a type row, and places the roads between them.
void buildMap(NewWarState& war, const LegionConfig& config, std::string_view monsterOwner);

bool isNearHold(const NewWarState& war, int32_t holdA, int32_t holdB);
/// Some road of the stronghold joins two strongholds of the map, one of them the guild's.
bool isShipHold(const NewWarState& war, int64_t guildId, int32_t holdId);
/// The guild's strongholds in map order; unless `ownedOnly`, for the player's guild also those where its troops or
/// calls are engaged.
std::vector<int32_t> getGuildHold(const NewWarState& war, int64_t guildId, bool ownedOnly, int64_t playerGuild);

bool isDeadTroop(const NewWarState& war, const LegionConfig& config, int32_t troopId, int64_t now);
/// 0 when the guild (0: the player's) may send troops to the stronghold now, else the refusal.
E_GUILD_WAR_RESPONSE canDispatchTroops(const NewWarState& war, const LegionConfig& config, const NewWarAsker& asker,
                                       int32_t holdId, int64_t guildId);
/// 0 when the action may be asked for now, else the refusal. For the cards and heroes' options `troopId` is the
/// copy's local id.
E_GUILD_WAR_RESPONSE canOption(const NewWarState& war, const LegionConfig& config, const NewWarAsker& asker,
                               E_NEWWAR_OPT_TYPE opt, int32_t troopId, int32_t holdId, int32_t gatherId);

/// What curing costs: gold first, and for what the gold does not cover, cash at the table's rate, rounded up.
CarePrice recoverCost(int64_t cost, int64_t gold, int32_t cashToMoney);
/// The copies offered when building that troop (-1: one that is in no troop yet).
std::vector<int32_t> offeredInstances(const NewWarState& war, int32_t troopId, bool cards);
/// The seconds that the call gathers for; 0 for a call or a duration that is not known.
int32_t gatherDuration(const NewWarState& war, const LegionConfig& config, int32_t gatherId);

/// A stronghold's bonuses as its troops show them: (kind, percent), hit points (0) first. A loss of attack shows
/// only while the hit points are not lost too.
std::vector<std::pair<int32_t, int32_t>> holdBuffs(int32_t hpPercent, int32_t atkPercent);

/// What a row of the player's own troops offers, by the state that it shows.
struct TroopRowButtons {
    bool edit = false;
    bool deck = false;
    bool reject = false;
    bool dismiss = false;
    bool select = false;
    bool fighting = false; ///< The description in place of the progress.
};
/// `shownState` is the troop's state in the fight and 0 in any other stage; a target is a stronghold (> 0) or a
/// reinforcement (> 0) that the row may send its troop to.
TroopRowButtons troopRowButtons(int32_t shownState, bool fightStage, int32_t holdTarget, int32_t gatherTarget,
                                int32_t troopHold);

} // namespace NewWarRules

} // namespace qf
