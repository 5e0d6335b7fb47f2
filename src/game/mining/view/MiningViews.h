#pragma once

#include "base/events/IEvent.h"

#include <string>

namespace qf {

/// What the dig rooms' views do for their handler: the room keeps the queue of boxes closed while it changes, and
/// a question left open closes when its bidding phase ends.
void connectDigBombViews();

/// Closes the common question box if `asker` asked what it shows; another module's question stays.
void closeQuestionAskedBy(DispatcherId asker);

/// The hub's caption of the dig rooms: the time left to play, or to claim.
std::string digBombCaption();

/// The portal menu's caption of the mine: the double score's time left, while it runs.
std::string mineCaption();

} // namespace qf
