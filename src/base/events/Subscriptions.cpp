#include "base/events/Subscriptions.h"

#include "base/Log.h"
#include "base/events/EventDispatcherMgr.h"

#include <utility>

namespace qf {

void Subscriptions::clear() {
    for (const Entry& entry : std::exchange(m_entries, {})) {
        if (IEventDispatcher* sender = entry.sender.get())
            sender->removeHandler(entry.name, entry.handler);
        // A registration removed by hand still hears what was raised before; a subscription ends outright, also for
        // what a sender freed since (a pooled row, a box closed and freed in the frame) had raised.
        EventDispatcherMgr::getInstance()->forgetQueued(entry.sender.getId(), entry.name, entry.handler);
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
