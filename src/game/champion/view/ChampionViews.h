#pragma once

namespace qf {

/// Gives the tournament's handler the views it starts.
void connectChampionViews();

} // namespace qf
