#pragma once

#include "base/events/IEventDispatcher.h"

#include <array>
#include <memory>
#include <vector>

namespace qf {

/// Knows every live dispatcher by its id, and holds the events that wait for the next UI update.
class EventDispatcherMgr final {
public:
    static constexpr Rtti RTTI{"EventDispatcherMgr", nullptr};

    /// One queued event and those who get it, in order.
    struct DISPATCH_INFO_tag {
        std::vector<IEventDispatcher::EVENT_HANDLER> handlers;
        OwnedEvent event;
    };

    /// Never destroyed, so that it outlives dispatchers of static duration.
    static EventDispatcherMgr* getInstance();

    const Rtti* getRtti() const { return &RTTI; }

    bool initialize() { return true; }
    /// Drops the queued events undelivered, also from inside a handler.
    void terminate();

    IEventDispatcher* findDispatcher(DispatcherId id) const;
    /// For those who look for leaks: the live dispatchers, in the order of their ids.
    size_t getDispatcherCount() const { return m_dispatcherCount; }
    template <class Visit>
    void forEachDispatcher(Visit visit) const {
        for (const auto& page : m_pages) {
            for (size_t slot = 0; page && slot < kPageSize; ++slot) {
                if (page->dispatchers[slot])
                    visit(*page->dispatchers[slot]);
            }
        }
    }

    void addDispatchEventInfo(DISPATCH_INFO_tag entry);

    /// Queues an event for one handler, which need not be registered with the sender.
    template <class E, class Receiver, HandlerOf<Receiver, E> Function>
    void addDispatchEventInfo(Receiver* receiver, Function function, const IEventDispatcher* sender,
                              const EventName<E>& name, std::type_identity_t<E> event = {}) {
        const auto handler = IEventDispatcher::makeHandler(name, receiver, std::move(function));
        if (handler && sender)
            addDispatchEventInfo({{handler}, clone(name, sender->getDispatcherId(), std::move(event))});
    }

    /// Delivers what has been queued so far. Events that the handlers queue wait for the next call.
    void dispatchEvents();
    bool hasQueuedEvents() const { return !m_writeQueue.empty(); }

private:
    friend class IEventDispatcher;

    /// Ids are handed out in order, so the live dispatchers are kept by id in pages of this many: finding one is an
    /// index, joining one allocates once a page, and a page goes when its last dispatcher has died.
    static constexpr size_t kPageSize = 1024;
    struct Page {
        std::array<IEventDispatcher*, kPageSize> dispatchers{};
        size_t live = 0;
    };

    EventDispatcherMgr() = default;

    DispatcherId addDispatcher(IEventDispatcher& dispatcher);
    void removeDispatcher(const IEventDispatcher& dispatcher);

    std::vector<DISPATCH_INFO_tag> m_writeQueue;
    std::vector<DISPATCH_INFO_tag> m_readQueue;
    std::vector<std::unique_ptr<Page>> m_pages;
    size_t m_dispatcherCount = 0;
    DispatcherId m_nNextDispId = kNoDispatcher + 1;
    bool m_delivering = false;
};

} // namespace qf
