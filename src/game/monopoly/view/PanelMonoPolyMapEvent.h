#pragma once

#include "base/events/IEvent.h"

#include <cstdint>

namespace qf {

/// What the board map, its cells and its tokens tell the board screen. All arrive at the next UI update.
struct PanelMonoPolyMapEvent : Event<PanelMonoPolyMapEvent> {
    /// A cell was touched; raised by the cell on the map, and again by the map on itself.
    QF_EVENT(BLOCK_CLICKED);
    /// A token finished one step, on `blockIndex`.
    QF_EVENT(MOVMENT_STEP);
    /// A move finished, or there was nothing to move.
    QF_EVENT(MOVMENT_END);
    /// The map's part of the current board event finished.
    QF_EVENT(EVENT_STOP);
    /// Nothing raises it; the board screen listens for it all the same.
    QF_EVENT(EVENT_START);

    int32_t blockIndex = 0;
};

} // namespace qf
