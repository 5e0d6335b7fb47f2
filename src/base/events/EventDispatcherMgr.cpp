#include "base/events/EventDispatcherMgr.h"

#include "base/Log.h"

#include <algorithm>

namespace qf {

IEventDispatcher* findDispatcher(DispatcherId id) {
    return EventDispatcherMgr::getInstance()->findDispatcher(id);
}

EventDispatcherMgr* EventDispatcherMgr::getInstance() {
    static auto* const instance = new EventDispatcherMgr;
    return instance;
}

void EventDispatcherMgr::terminate() {
    m_writeQueue.clear();
    m_readQueue.clear();
}

IEventDispatcher* EventDispatcherMgr::findDispatcher(DispatcherId id) const {
    if (id <= kNoDispatcher)
        return nullptr;
    const auto index = static_cast<size_t>(id);
    const size_t page = index / kPageSize;
    return page < m_pages.size() && m_pages[page] ? m_pages[page]->dispatchers[index % kPageSize] : nullptr;
}

void EventDispatcherMgr::addDispatchEventInfo(DISPATCH_INFO_tag entry) {
    m_writeQueue.push_back(std::move(entry));
}

void EventDispatcherMgr::dispatchEvents() {
    if (m_delivering)
        return;
    m_delivering = true;
    m_readQueue.swap(m_writeQueue);
    // A handler may call terminate(), so each entry leaves the queue before it is delivered.
    for (size_t i = 0; i < m_readQueue.size(); ++i) {
        DISPATCH_INFO_tag entry = std::move(m_readQueue[i]);
        for (const IEventDispatcher::EVENT_HANDLER& handler : entry.handlers) {
            // A receiver that died with the event queued is passed over; the others of the entry still hear it.
            if (!handler(*entry.event))
                logError("can not find handler, id = %d", handler.getReceiverId());
        }
    }
    m_readQueue.clear();
    m_delivering = false;
}

DispatcherId EventDispatcherMgr::addDispatcher(IEventDispatcher& dispatcher) {
    const auto index = static_cast<size_t>(m_nNextDispId);
    const size_t page = index / kPageSize;
    if (page >= m_pages.size())
        m_pages.resize(page + 1);
    if (!m_pages[page])
        m_pages[page] = std::make_unique<Page>();
    m_pages[page]->dispatchers[index % kPageSize] = &dispatcher;
    ++m_pages[page]->live;
    ++m_dispatcherCount;
    return m_nNextDispId++;
}

void EventDispatcherMgr::removeDispatcher(const IEventDispatcher& dispatcher) {
    const auto index = static_cast<size_t>(dispatcher.getDispatcherId());
    const size_t page = index / kPageSize;
    if (page >= m_pages.size() || !m_pages[page])
        return;
    IEventDispatcher*& slot = m_pages[page]->dispatchers[index % kPageSize];
    if (slot != &dispatcher)
        return;
    slot = nullptr;
    --m_dispatcherCount;
    // The page that ids are still being handed out from stays, or each short-lived dispatcher would make it again.
    if (--m_pages[page]->live == 0 && page != static_cast<size_t>(m_nNextDispId) / kPageSize)
        m_pages[page].reset();
}

} // namespace qf
