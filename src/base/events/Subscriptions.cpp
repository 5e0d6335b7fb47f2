#include "base/events/Subscriptions.h"

#include "base/Log.h"

#include <utility>

namespace qf {

// Ending a subscription removes its registrations as `unregisterEvent` does: what was queued before still reaches a
// receiver that lives.
void Subscriptions::clear() {
    for (const Entry& entry : std::exchange(m_entries, {})) {
        if (IEventDispatcher* sender = entry.sender.get())
            sender->removeHandler(entry.name, entry.handler);
    }
}

void Subscriptions::add(IEventDispatcher& sender, const EventKey& name,
                        const IEventDispatcher::EVENT_HANDLER& handler) {
    if (!handler)
        logError("the handler of %.*s is not a member of %s", QF_SV(name.text), m_receiver.getRtti()->getClsName());
    else if (sender.addHandler(name, handler))
        m_entries.push_back({&sender, name, handler});
}

} // namespace qf
