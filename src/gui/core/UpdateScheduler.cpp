/*
 * Runs a list of countdown timers and calls the handlers whose time has run out. Unscheduling only
 * marks entries, and clearing only empties their handlers; the entries themselves leave the list
 * at the start of dispatchSchedule, so indices hold still while handlers run.
 */
#include "gui/core/UpdateScheduler.h"

#include "base/Log.h"

#include <algorithm>

namespace qf {

void UpdateScheduler::schedule(float interval, Handler handler, int count) {
    if (isScheduled(handler))
        logError("duplicate schedule update");
    else
        m_entries.push_back(
            {.remaining = interval, .interval = interval, .handler = std::move(handler), .count = count});
}

void UpdateScheduler::unschedule(const Handler& handler) {
    for (Entry& entry : m_entries)
        entry.removed |= entry.handler == handler;
}

void UpdateScheduler::unscheduleAll(DispatcherId receiverId) {
    for (Entry& entry : m_entries)
        entry.removed |= entry.handler.getReceiverId() == receiverId;
}

bool UpdateScheduler::isScheduled(const Handler& handler) const {
    return std::ranges::any_of(m_entries,
                               [&](const Entry& entry) { return !entry.removed && entry.handler == handler; });
}

void UpdateScheduler::clear() {
    // The entries stay until the next update, since a handler may be running.
    for (Entry& entry : m_entries)
        entry.handler = {};
}

void UpdateScheduler::dispatchSchedule(float dt, DispatcherId senderId) {
    std::erase_if(m_entries, [](const Entry& entry) { return entry.removed || !entry.handler.isAlive(); });

    SystemEvent event;
    event.setOrigin(SystemEvent::SCHEDULE_UPDATE, senderId);
    // By index, because handlers add entries.
    for (size_t index = 0; index < m_entries.size(); ++index) {
        // With interval 1.0, remaining 0.3 and dt 0.5, remaining becomes -0.2, the handler is told
        // 1.2 elapsed, and the next wait is 0.8.
        if ((m_entries[index].remaining -= dt) > 0)
            continue;
        event.elapsed = m_entries[index].interval - m_entries[index].remaining;
        m_entries[index].handler(event);

        // Taken only now, because a handler that schedules a timer may move the vector's storage.
        Entry& entry = m_entries[index];
        // A negative count never reaches zero, so such a timer repeats until it is removed.
        if (entry.count > 0)
            --entry.count;
        entry.removed |= entry.count == 0;
        // An overrun of more than one interval is cut to zero, so missed firings are not made up
        // one by one.
        entry.remaining = std::max(entry.remaining + entry.interval, 0.0f);
    }
}

} // namespace qf
