#pragma once

#include "base/events/IEventDispatcher.h"

namespace qf {

/// Raised on a window that held the touches (`UiSystem::captureMouseEvent`) when the UI takes them from it: a box
/// showed or closed, or the screen changed. A window that lets go by itself is not told.
struct CaptureEvent : Event<CaptureEvent> {
    QF_EVENT(CAPTURE_LOST);
};

} // namespace qf
