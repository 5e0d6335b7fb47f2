#pragma once

namespace qf {

/// The real-time arena's boxes in its battles: the pre-fight box once the loading box has closed, and the settings
/// box in place of the auto button; at start-up.
void connectArenaViews();

} // namespace qf
