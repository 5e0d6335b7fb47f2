#pragma once

namespace qf {

/// What the peak arena's handler and the lower modules ask of its views; at start-up.
void connectSuperPvpViews();
/// The peak arena's panel of the result box, once the boxes are there.
void supplySuperPvpResults();

} // namespace qf
