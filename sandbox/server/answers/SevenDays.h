#pragma once

#include <cstdint>

namespace qf {

class Sandbox;

/// What a task of the seven days counts, by its type.
enum class SevenDayTask : int32_t {
    GoldCardDraw = 0, ///< A card drawn with gold.
    CashCardDraw = 5, ///< A card drawn with diamonds.
};

/// One more of what the task counts, on today's task of that type while the tasks run, up to its target; the client
/// sees it when it next asks for the player's seven days.
void countSevenDayTask(Sandbox& sandbox, SevenDayTask task);

/// Moves the player's seven days into their reward period, with a free day named, as a test wants before entering.
void placeSevenDaysInRewardPeriod(Sandbox& sandbox);
/// Back to the second day of the tasks, where a new player's event stands.
void placeSevenDaysInTaskPeriod(Sandbox& sandbox);

} // namespace qf
