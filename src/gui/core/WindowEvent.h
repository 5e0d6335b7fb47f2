#pragma once

#include "base/events/IEvent.h"

namespace qf {

class IWindow;

/// What a window tells about itself: the window is the sender.
struct WindowEvent : Event<WindowEvent> {
    QF_EVENT(ENUMLATE_CHILDREN);
    QF_EVENT(ENUMLATE_WINDOWS);
    QF_EVENT(PRE_ENTER_SCREEN);
    QF_EVENT(POST_ENTER_SCREEN);
    QF_EVENT(PRE_EXIT_SCREEN);
    QF_EVENT(POST_EXIT_SCREEN);
    QF_EVENT(TOUCH_EVENT_BEGIN);
    QF_EVENT(TOUCH_EVENT_MOVE);
    QF_EVENT(WINDOW_CLICKED);
    QF_EVENT(POST_TOUCH_EVENT_BEGIN);
    QF_EVENT(POST_TOUCH_EVENT_MOVE);
    QF_EVENT(POST_TOUCH_EVENT_END);
    QF_EVENT(SCROLL_CHANGE);

    /// Only the two enumerations fill these.
    IWindow* window = nullptr;
    void* user = nullptr;
};

} // namespace qf
