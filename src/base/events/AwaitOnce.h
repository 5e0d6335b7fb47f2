#pragma once

#include "base/events/Subscriptions.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace qf {

/// A receiver's wait for the one answer to a request it sends. The answer is heard once, and then nothing stays
/// registered; when the request could not be sent, nothing was. A new wait replaces one that is still going on.
///
///     AwaitOnce<PanelPvpRob> m_search{*this};
///     if (!m_search.send(pvp(), HandlerPvpEvent::PVP_ROB_SEARCH_RESULT, &PanelPvpRob::onRobSearchResult,
///                        [] { return pvp().requestSearchRobTarget(); }))
///         stopAnimation();
template <class Receiver>
class AwaitOnce {
public:
    explicit AwaitOnce(Receiver& receiver) : m_receiver(receiver), m_events(receiver) {}

    /// `onAnswer` is a member function of the receiver, with or without the event; `request` sends and says whether
    /// it could. Returns what `request` returned.
    template <class E, class Method, class Request>
    bool send(IEventDispatcher& sender, const EventName<E>& name, Method onAnswer, Request&& request) {
        m_events.clear();
        const uint64_t wait = ++m_waits;
        // An answer queued before the wait was given up or replaced is not this wait's.
        m_events.listen(sender, name, [this, onAnswer, wait](E& event) {
            if (wait != m_waits || m_events.empty())
                return;
            m_events.clear();
            if constexpr (std::is_invocable_v<Method, Receiver&, E&>)
                std::invoke(onAnswer, m_receiver, event);
            else
                std::invoke(onAnswer, m_receiver);
        });
        const bool isSent = std::forward<Request>(request)();
        if (!isSent)
            m_events.clear();
        return isSent;
    }

    bool isWaiting() const { return !m_events.empty(); }
    /// Gives the wait up: a later answer goes unheard.
    void cancel() { m_events.clear(); }

private:
    Receiver& m_receiver;
    Subscriptions m_events;
    uint64_t m_waits = 0;
};

} // namespace qf
