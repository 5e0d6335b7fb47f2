#include "base/events/IEvent.h"

#include "base/events/Handle.h"

namespace qf {

IEventDispatcher* IEvent::getEventDispatcher() const {
    return findDispatcher(m_senderId);
}

} // namespace qf
