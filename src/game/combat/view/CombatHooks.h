#pragma once

#include <functional>

namespace qf {

/// What the battle screen asks of other modules. Each fills in its own when it initialises.
struct CombatHooks {
    // TODO(pvp): fill in the arena's four. The end of its round is CombatMode::getEndTime.
    std::function<int()> getArenaThinkTime = [] { return 0; };
    std::function<int()> getArenaShowTime = [] { return 0; };
    std::function<void()> openArenaSettings = [] {};
    std::function<void()> closeArenaSettings = [] {};
    std::function<bool()> showsPveBuffs = [] { return false; }; // TODO(pve_buff): fill in
};

inline CombatHooks combatHooks;

} // namespace qf
