#pragma once

#include "game/quests/model/AssistantRecords.h"

namespace qf {

/// Takes the player to where the daily task is done; most tasks leave the present screen first.
void goToDailyTask(E_DailyTaskType id);

} // namespace qf
