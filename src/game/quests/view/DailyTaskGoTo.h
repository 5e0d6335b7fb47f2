#pragma once

#include "base/events/Hook.h"
#include "game/quests/model/AssistantRecords.h"

namespace qf {

/// The campaign and the maze stand above the quests in the modules' order, and connect these at start-up.
struct DailyTaskPlaces {
    /// Turns the campaign's world, which has just been opened, to the map.
    Hook<void(int32_t mapId)> showMap{"DailyTaskPlaces.showMap"};
    /// The map of the maze that was reset last; 0 for none.
    Hook<int32_t()> getLastResetMazeMap{"DailyTaskPlaces.getLastResetMazeMap"};
    /// Asks for the peak arena's decks, whose answer opens it, while the mode is offered.
    Hook<void()> openPeakArena{"DailyTaskPlaces.openPeakArena"};
    /// Asks for the player's God Ruins, whose answer opens them.
    Hook<void()> openGodRuins{"DailyTaskPlaces.openGodRuins"};

    static DailyTaskPlaces& hooks();
};

/// Takes the player to where the daily task is done; most tasks leave the present screen first.
void goToDailyTask(E_DailyTaskType id);

} // namespace qf
