#pragma once

#include <string>

namespace qf {

/// The lobby's entry of the board game: while the event runs or pays its rewards.
bool isMonoPolyOffered();
/// Its caption: the time to the reward phase while the event runs, and then to its end.
std::string monoPolyCaption();
/// The rank and floor rewards that may be claimed now.
int monoPolyBadge();

/// The ticket purchase box's figures and the common reward list's claims of the board game.
void connectMonoPolyLobbyViews();

} // namespace qf
