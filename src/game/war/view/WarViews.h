#pragma once

namespace qf {

/// Connects what the war's handler and the lower modules ask of the war's views: the screens it moves between, its
/// notices of success, and its rank rewards among the common rewards.
void connectWarViews();

} // namespace qf
