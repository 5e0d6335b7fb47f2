#include "gui/actions/ActionLerp.h"

#include "base/events/EventDispatcherMgr.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/IWindow.h"

namespace qf {

void ActionLerp::apply(float progress) {
    if (!m_handler.isAlive())
        return;
    ActionLerpEvent event;
    event.actionId = getId();
    event.tree = getTree();
    event.run = getRun();
    event.target = getTargetWindow();
    event.value = isLastStep() ? m_to : m_from + progress * (m_to - m_from);
    // A receiver that dies in mid-tween always has a value on its way. With the manager as receiver, that is no error.
    EventDispatcherMgr::getInstance()->addDispatchEventInfo(ActionMgr::getInstance(), m_handler, this,
                                                            ActionLerpEvent::ACTION_LEARP, std::move(event));
}

} // namespace qf
