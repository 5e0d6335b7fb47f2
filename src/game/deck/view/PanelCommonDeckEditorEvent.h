#pragma once

#include "base/events/IEvent.h"

#include <cstdint>
#include <vector>

namespace qf {

/// What a mode learns of its deck when the common deck editor closes.
struct PanelCommonDeckEditorEvent : Event<PanelCommonDeckEditorEvent> {
    QF_EVENT(MSGBOX_CLOSED);

    enum BUTTON_MASK : uint32_t {
        Closed = 0x1, ///< The player left without taking the deck.
        Taken = 0x2,
    };

    BUTTON_MASK button = Closed;
    /// Meant only for Taken.
    int hero = -1;
    std::vector<int64_t> cards;
    int totalPower = 0;
    std::vector<int64_t> artifacts;
};

} // namespace qf
