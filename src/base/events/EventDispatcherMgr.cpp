#include "base/events/EventDispatcherMgr.h"

#include "base/Log.h"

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
    const auto found = m_dispatchers.find(id);
    return found == m_dispatchers.end() ? nullptr : found->second;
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
        const DISPATCH_INFO_tag entry = std::move(m_readQueue[i]);
        for (const auto& handler : entry.handlers) {
            // A receiver that died with the event queued is passed over, as receivers are held by id for that.
            if (!handler(*entry.event))
                logDebug("can not find handler, id = %d", handler.getReceiverId());
        }
    }
    m_readQueue.clear();
    m_delivering = false;
}

DispatcherId EventDispatcherMgr::addDispatcher(IEventDispatcher& dispatcher) {
    m_dispatchers[m_nNextDispId] = &dispatcher;
    return m_nNextDispId++;
}

void EventDispatcherMgr::removeDispatcher(const IEventDispatcher& dispatcher) {
    m_dispatchers.erase(dispatcher.getDispatcherId());
}

} // namespace qf
