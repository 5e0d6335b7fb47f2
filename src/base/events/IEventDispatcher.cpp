#include "base/events/IEventDispatcher.h"

#include "base/Log.h"
#include "base/events/EventDispatcherMgr.h"

#include <algorithm>

namespace qf {
namespace {

/// Room made at a sender's first registration: most senders have a few listeners, and growing one at a time would
/// allocate again for each of the first of them.
constexpr size_t kFirstRegistrations = 4;

} // namespace

IEventDispatcher::IEventDispatcher() : m_dispatcherId(EventDispatcherMgr::getInstance()->addDispatcher(*this)) {}

IEventDispatcher::IEventDispatcher(const IEventDispatcher& other) : IEventDispatcher() {
    m_registrations = other.m_registrations;
}

IEventDispatcher::~IEventDispatcher() {
    EventDispatcherMgr::getInstance()->removeDispatcher(*this);
    clearAllEvents();
}

void IEventDispatcher::unregisterEvent(const IEventDispatcher* receiver) {
    if (!receiver)
        return;
    std::erase_if(m_registrations, [id = receiver->m_dispatcherId](const Registration& registration) {
        return registration.handler.getReceiverId() == id;
    });
}

void IEventDispatcher::clearAllEvents() {
    m_registrations.clear();
}

bool IEventDispatcher::hasListeners(const EventKey& name) const {
    return std::ranges::any_of(m_registrations,
                               [&](const Registration& registration) { return registration.name == name; });
}

bool IEventDispatcher::addHandler(const EventKey& name, const EVENT_HANDLER& handler) {
    if (!handler)
        return false;
    if (hasHandler(name, handler)) {
        logError("duplicate registe event of %.*s", QF_SV(name.text));
        return false;
    }
    if (m_registrations.capacity() == 0)
        m_registrations.reserve(kFirstRegistrations);
    m_registrations.push_back({name, handler});
    return true;
}

bool IEventDispatcher::hasHandler(const EventKey& name, const EVENT_HANDLER& handler) const {
    return std::ranges::find(m_registrations, Registration{name, handler}) != m_registrations.end();
}

void IEventDispatcher::removeHandler(const EventKey& name, const EVENT_HANDLER& handler) {
    std::erase(m_registrations, Registration{name, handler});
}

// Every registration of the name, also those whose receiver has died: a queued delivery to one of them is reported
// when the queue is drained.
std::vector<IEventDispatcher::EVENT_HANDLER> IEventDispatcher::collectHandlers(const EventKey& name) const {
    std::vector<EVENT_HANDLER> handlers;
    for (const Registration& registration : m_registrations) {
        if (registration.name == name)
            handlers.push_back(registration.handler);
    }
    return handlers;
}

bool IEventDispatcher::deliver(const EventKey& name, IEvent& event) {
    // Also the registrations of receivers that have died: the event is raised, and they are passed over silently.
    const std::vector<EVENT_HANDLER> handlers = collectHandlers(name);
    if (handlers.empty())
        return false;
    event.setOrigin(name, m_dispatcherId);
    // From here on `this` may be gone.
    for (const EVENT_HANDLER& handler : handlers)
        handler(event);
    return true;
}

void IEventDispatcher::enqueue(const EventKey& name, OwnedEvent event) {
    EventDispatcherMgr::getInstance()->addDispatchEventInfo({collectHandlers(name), std::move(event)});
}

} // namespace qf
