#pragma once

#include "base/events/IEvent.h"

namespace qf {

/// A timeline's change of phase, delivered at once. The timeline is the sender.
struct TimeLineEvent : Event<TimeLineEvent> {
    QF_EVENT(TIME_LINE_BEGIN);
    QF_EVENT(TIME_LINE_START);
    QF_EVENT(TIME_LINE_STOP);
    QF_EVENT(TIME_LINE_ABORT);
    QF_EVENT(TIME_LINE_INTERNAL_STOP);
    QF_EVENT(TIME_LINE_INTERNAL_ABORT);
    QF_EVENT(TIME_LINE_SKIP_START);
    QF_EVENT(TIME_LINE_SKIP_BEGIN);
    QF_EVENT(TIME_LINE_REPEATE);
    QF_EVENT(TIME_LINE_END);
    QF_EVENT(TIME_LINE_PAUSE);
    QF_EVENT(TIME_LINE_RESUME);
    QF_EVENT(TIME_LINE_POST_UPDATE);
};

} // namespace qf
