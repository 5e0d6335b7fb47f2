#pragma once

#include "base/events/EventDispatcherMgr.h"

#include <algorithm>

namespace qf {

/// Who wants to hear of one request, passed as `{this, &Panel::onFileLoaded}` or `{this, lambda}`. It may be empty.
template <class E>
struct EventHandler {
    EventHandler() = default;
    template <class Receiver, HandlerOf<Receiver, E> Function>
    EventHandler(Receiver* receiver, Function function)
        : callback(IEventDispatcher::EVENT_HANDLER::narrowed<E&>(receiver, std::move(function))) {}

    explicit operator bool() const { return bool(callback); }

    IEventDispatcher::EVENT_HANDLER callback;
};

/// All who want to hear of one request, in the order in which they asked.
template <class E>
class EventHandlers {
public:
    EventHandlers() = default;
    explicit EventHandlers(const EventHandler<E>& first) { add(first); }

    void add(const EventHandler<E>& handler) {
        if (handler)
            m_callbacks.push_back(handler.callback);
    }

    void removeFirst(const EventHandler<E>& handler) {
        if (const auto found = std::ranges::find(m_callbacks, handler.callback); found != m_callbacks.end())
            m_callbacks.erase(found);
    }

    bool isEmpty() const { return m_callbacks.empty(); }

    /// For the next UI update.
    void dispatch(const EventName<E>& name, const IEventDispatcher& sender, E event) const {
        if (!isEmpty())
            EventDispatcherMgr::getInstance()->addDispatchEventInfo(
                {m_callbacks, clone(name, sender.getDispatcherId(), std::move(event))});
    }

    void invoke(const EventName<E>& name, const IEventDispatcher& sender, E event) const {
        event.setOrigin(name, sender.getDispatcherId());
        for (const auto& callback : m_callbacks)
            callback(event);
    }

private:
    std::vector<IEventDispatcher::EVENT_HANDLER> m_callbacks;
};

} // namespace qf
