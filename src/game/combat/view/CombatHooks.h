#pragma once

#include "base/events/Hook.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace qf {

/// What the battle screen and its result ask of other modules. Each fills in its own when it initialises.
struct CombatHooks {
    /// The arena's think and show times; its settings box comes with its lobby. The end of a round is
    /// CombatMode::getEndTime.
    Hook<int()> getArenaThinkTime{"combatHooks.getArenaThinkTime"};
    Hook<int()> getArenaShowTime{"combatHooks.getArenaShowTime"};
    Hook<void()> openArenaSettings{"combatHooks.openArenaSettings"};
    Hook<void()> closeArenaSettings{"combatHooks.closeArenaSettings"};
    Hook<bool()> showsPveBuffs{"combatHooks.showsPveBuffs"}; ///< The daily buffs fill it in.
    /// For a rival met in the maze; the friends fill these in.
    Hook<bool(int64_t playerId)> isFriend{"combatHooks.isFriend"};
    Hook<void(int64_t playerId)> requestFriend{"combatHooks.requestFriend"};
    /// The campaign's boxes: how other players passed a level, and a map's guide; the campaign fills these in.
    Hook<void(int32_t map, int32_t area, int32_t stage)> showCampaignVideos{"combatHooks.showCampaignVideos"};
    Hook<void(int32_t map)> showMapGuide{"combatHooks.showMapGuide"};
    /// The last campaign area that the player has opened, which the loading box's tips follow.
    Hook<int32_t()> getLastOpenArea{"combatHooks.getLastOpenArea"};
};

inline CombatHooks combatHooks;

/// The class of the box that shows a battle's result. It reads the campaign's and the maze's results, and so stands
/// with the campaign's views; the battle opens it by name.
inline constexpr std::string_view kCombatResultBox = "MsgBoxCombatResult";

} // namespace qf
