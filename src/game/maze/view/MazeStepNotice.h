#pragma once

#include "game/maze/model/MazeRecords.h"

namespace qf {

/// Announces a step that is only a message or a gain, in the reward box. False for any other step.
bool announceMazeStep(const MOVMENT_INFO_tag& step);
/// Reveals a step's card or piece, in the card reward box. False for any other step.
bool revealMazeCard(const MOVMENT_INFO_tag& step);

} // namespace qf
