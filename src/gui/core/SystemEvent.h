#pragma once

#include "base/events/Handle.h"

namespace qf {

/// The UI system's events: its timers, and what any control does, for listeners such as the sounds.
struct SystemEvent : Event<SystemEvent> {
    QF_EVENT(SCHEDULE_UPDATE);
    QF_EVENT(GLOBAL_BUTTON_TOUCH_BEGIN);
    QF_EVENT(GLOBAL_BUTTON_TOUCH_END);
    QF_EVENT(GLOBAL_BUTTON_CLICKED);
    QF_EVENT(GLOBAL_BUTTON_CHECKED);
    QF_EVENT(GLOBAL_LIST_SLIDE);
    QF_EVENT(GLOBAL_RICHLABEL_ELEMENT_CLICKED);

    /// The control that raised a global event, if it still exists.
    IEventDispatcher* getChildEventDispatcher() const { return findDispatcher(childId); }

    /// Seconds since a timer was last due.
    float elapsed = 0;
    DispatcherId childId = kNoDispatcher;
};

} // namespace qf
