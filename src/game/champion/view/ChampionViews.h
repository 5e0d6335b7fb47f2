#pragma once

namespace qf {

struct WQXFightRecord;

/// Gives the tournament's handler the views it starts.
void connectChampionViews();

/// Opens the replays of a tournament fight, one for each of its battles; a tapped one plays through the
/// tournament's own replay request.
void showFightReplays(const WQXFightRecord& fight);

} // namespace qf
