#pragma once

#include "base/events/Callback.h"
#include "gui/core/SystemEvent.h"

#include <vector>

namespace qf {

/// The UI system's timers. A timer fires at most once a frame, and ends with its receiver.
class UpdateScheduler {
public:
    using Handler = Callback<SystemEvent&>;

    void schedule(float interval, Handler handler, int count);
    void unschedule(const Handler& handler);
    void unscheduleAll(DispatcherId receiverId);
    /// Whether the handler has a timer that is still to fire.
    bool isScheduled(const Handler& handler) const;
    void clear();

    /// A timer that a handler adds is reached in the same call. One that it removes still fires if it is due.
    void dispatchSchedule(float dt, DispatcherId senderId);

private:
    struct Entry {
        float remaining;
        float interval;
        Handler handler;
        int count;
        bool removed = false;
    };

    std::vector<Entry> m_entries;
};

} // namespace qf
