#pragma once

#include "base/Rtti.h"
#include "base/events/Callback.h"
#include "base/events/IEvent.h"

#include <vector>

namespace qf {

/// A function that can handle an `E`: it takes the event, one of its bases, or nothing.
template <class Function, class Receiver, class E>
concept HandlerOf = (std::is_member_function_pointer_v<Function> &&
                     (std::is_invocable_v<Function, Receiver&, E&> || std::is_invocable_v<Function, Receiver&>)) ||
                    (!std::is_member_function_pointer_v<Function> &&
                     (std::is_invocable_v<Function&, E&> || std::is_invocable_v<Function&>));

/// The base of everything that raises or receives events. Receivers are held by id, so nobody has to
/// unregister before dying, and a handler may destroy its receiver or the sender. Main thread only.
class IEventDispatcher {
public:
    QF_RTTI_ROOT(IEventDispatcher);

    using EVENT_HANDLER = Callback<IEvent&>;

    IEventDispatcher();
    /// The copy has an id of its own and the same listeners.
    IEventDispatcher(const IEventDispatcher& other);
    IEventDispatcher& operator=(const IEventDispatcher&) = delete;
    virtual ~IEventDispatcher();

    DispatcherId getDispatcherId() const { return m_dispatcherId; }

    /// Called on the sender. `function` is a member function of the receiver, or a lambda that lasts as
    /// long as the receiver does. Handlers run in the order of their registration.
    template <class E, class Receiver, HandlerOf<Receiver, E> Function>
    void registerEvent(const EventName<E>& name, Receiver* receiver, Function function) {
        addHandler(name, makeHandler(name, receiver, std::move(function)));
    }

    template <class E, class Receiver, HandlerOf<Receiver, E> Method>
    bool findRegisterEvent(const EventName<E>& name, Receiver* receiver, Method method) const {
        if constexpr (std::is_member_function_pointer_v<Method>) {
            // Compared in place: a handler made only to be compared would be allocated and freed again.
            if (!receiver || !method)
                return false;
            const DispatcherId receiverId = receiver->getDispatcherId();
            for (const Registration& registration : m_registrations) {
                if (registration.name == name && registration.handler.template callsMethod<E&>(receiverId, method))
                    return true;
            }
            return false;
        } else {
            return hasHandler(name, makeHandler(name, receiver, method));
        }
    }

    template <class E, class Receiver, HandlerOf<Receiver, E> Method>
    void unregisterEvent(const EventName<E>& name, Receiver* receiver, Method method) {
        if constexpr (std::is_member_function_pointer_v<Method>) {
            if (!receiver || !method)
                return;
            const DispatcherId receiverId = receiver->getDispatcherId();
            std::erase_if(m_registrations, [&](const Registration& registration) {
                return registration.name == name && registration.handler.template callsMethod<E&>(receiverId, method);
            });
        } else {
            removeHandler(name, makeHandler(name, receiver, method));
        }
    }

    /// Removes every registration of the receiver, under any name.
    void unregisterEvent(const IEventDispatcher* receiver);
    void clearAllEvents();

    /// Calls the listeners now; they see the caller's own event. Returns whether there were any.
    template <class E>
    bool invokeEvent(const EventName<E>& name, std::type_identity_t<E>& event) {
        return deliver(name, event);
    }

    template <class E>
    bool invokeEvent(const EventName<E>& name, std::type_identity_t<E>&& event = {}) {
        return deliver(name, event);
    }

    /// Queues a copy of the event for those who listen now; the next UI update delivers it.
    /// Returns whether there were any.
    template <class E>
    bool dispatchEvent(const EventName<E>& name, std::type_identity_t<E> event = {}) {
        if (!hasListeners(name))
            return false;
        enqueue(name, clone(name, m_dispatcherId, std::move(event)));
        return true;
    }

    bool hasListeners(const EventKey& name) const;

    /// A handler to keep for later. It must only ever be given events of the name's class.
    template <class E, class Receiver, HandlerOf<Receiver, E> Function>
    static EVENT_HANDLER makeHandler(const EventName<E>&, Receiver* receiver, Function function) {
        return EVENT_HANDLER::narrowed<E&>(receiver, std::move(function));
    }

private:
    friend class Subscriptions;

    struct Registration {
        EventKey name;
        EVENT_HANDLER handler;

        bool operator==(const Registration&) const = default;
    };

    bool addHandler(const EventKey& name, const EVENT_HANDLER& handler);
    bool hasHandler(const EventKey& name, const EVENT_HANDLER& handler) const;
    void removeHandler(const EventKey& name, const EVENT_HANDLER& handler);
    std::vector<EVENT_HANDLER> collectHandlers(const EventKey& name) const;
    bool deliver(const EventKey& name, IEvent& event);
    void enqueue(const EventKey& name, OwnedEvent event);

    std::vector<Registration> m_registrations;
    const DispatcherId m_dispatcherId;
};

} // namespace qf
