#pragma once

namespace qf {

class Sandbox;

/// Moves the player's seven days into their reward period, with a free day named, as a test wants before entering.
void placeSevenDaysInRewardPeriod(Sandbox& sandbox);
/// Back to the second day of the tasks, where a new player's event stands.
void placeSevenDaysInTaskPeriod(Sandbox& sandbox);

} // namespace qf
