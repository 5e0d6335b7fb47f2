#pragma once

namespace qf {

class LegionNewWar;

/// What the stronghold war's handler starts in its views: the player-info box that shows a troop's deck, and the
/// military screen that a join offer leads to.
void connectNewWarViews(LegionNewWar& war);

} // namespace qf
