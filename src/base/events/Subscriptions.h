#pragma once

#include "base/events/IEventDispatcher.h"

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
