#pragma once

namespace qf {

/// What the arenas give the screens of the modules below them: the profile box's requests, the rating label, the
/// ticket box, the arena's rewards in the reward box, the daily tasks' refresh and the battle screen's arena turn.
void connectPvpViews();

} // namespace qf
