#include "base/events/Subscriptions.h"

#include "base/Log.h"

#include <algorithm>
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
    if (!handler) {
        logError("the handler of %.*s is not a member of %s", QF_SV(name.text), m_receiver.getRtti()->getClsName());
        return;
    }
    if (!sender.addHandler(name, handler))
        return;
    // Entries of senders that have gone end nothing any more: a receiver that listens to rows it builds again and
    // again keeps none of them. One that ends a registration by hand and makes it again keeps one entry for it.
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.sender; });
    const bool held = std::ranges::any_of(m_entries, [&](const Entry& entry) {
        return entry.sender.get() == &sender && entry.name == name && entry.handler == handler;
    });
    if (!held)
        m_entries.push_back({&sender, name, handler});
}

} // namespace qf
