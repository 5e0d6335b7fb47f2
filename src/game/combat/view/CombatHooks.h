#pragma once

#include <cstdint>
#include <functional>

namespace qf {

/// What the battle screen and its result ask of other modules. Each fills in its own when it initialises.
struct CombatHooks {
    // TODO(pvp): fill in the arena's four. The end of its round is CombatMode::getEndTime.
    std::function<int()> getArenaThinkTime = [] { return 0; };
    std::function<int()> getArenaShowTime = [] { return 0; };
    std::function<void()> openArenaSettings = [] {};
    std::function<void()> closeArenaSettings = [] {};
    std::function<bool()> showsPveBuffs = [] { return false; }; // TODO(tower): HandlerPveBuff fills it in
    // TODO(social): fill in these two, for a rival met in the maze. The request's second flag is false.
    std::function<bool(int64_t playerId)> isFriend = [](int64_t) { return false; };
    std::function<void(int64_t playerId)> requestFriend = [](int64_t) {};
};

inline CombatHooks combatHooks;

} // namespace qf
