#pragma once

#include "base/events/IEventDispatcher.h"

#include <initializer_list>
#include <vector>

namespace qf {

/// Registrations of one receiver that end together: on `clear`, or when the set is destroyed.
class Subscriptions {
public:
    explicit Subscriptions(IEventDispatcher& receiver) : m_receiver(receiver) {}
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { clear(); }

    /// `function` is a member function of the receiver, or a lambda.
    template <class E, class Function>
    void listen(IEventDispatcher& sender, const EventName<E>& name, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            auto* receiver = dynamic_cast<typename MemberOf<Function>::Type*>(&m_receiver);
            add(sender, name, IEventDispatcher::makeHandler(name, receiver, function));
        } else {
            add(sender, name, IEventDispatcher::makeHandler(name, &m_receiver, std::move(function)));
        }
    }

    /// The same function for each of several events of one sender:
    ///     listen(role, {HandlerRoleEvent::ROLE_INFO_UPDATE, HandlerRoleEvent::ROLE_LEVEL_UP}, &PanelX::refresh);
    template <class E, class Function>
    void listen(IEventDispatcher& sender, std::initializer_list<EventName<E>> names, const Function& function) {
        for (const EventName<E>& name : names)
            listen(sender, name, function);
    }

    void clear();
    bool empty() const { return m_entries.empty(); }

private:
    struct Entry {
        Handle<IEventDispatcher> sender;
        EventKey name;
        IEventDispatcher::EVENT_HANDLER handler;
    };

    void add(IEventDispatcher& sender, const EventKey& name, const IEventDispatcher::EVENT_HANDLER& handler);

    IEventDispatcher& m_receiver;
    std::vector<Entry> m_entries;
};

} // namespace qf
