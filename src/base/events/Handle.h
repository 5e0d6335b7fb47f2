#pragma once

#include "base/events/IEvent.h"

namespace qf {

/// The live dispatcher with that id, or null.
IEventDispatcher* findDispatcher(DispatcherId id);

/// A pointer to a dispatcher that turns null when the dispatcher is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : m_id(target ? target->getDispatcherId() : kNoDispatcher) {}

    T* get() const { return static_cast<T*>(findDispatcher(m_id)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return findDispatcher(m_id) != nullptr; }

    DispatcherId getId() const { return m_id; }
    void reset() { m_id = kNoDispatcher; }

    bool operator==(const Handle&) const = default;
    bool operator==(const T* other) const { return get() == other; }

private:
    DispatcherId m_id = kNoDispatcher;
};

} // namespace qf
