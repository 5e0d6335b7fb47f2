/*
 * Drives an action through the phases of a timeline. Each phase runs the base class first, so a
 * proxy's function is called before the action changes state.
 */
#include "timeline/ActionTimeLine.h"

namespace qf {

ActionTimeLine::ActionTimeLine(ActionRef action, IEventDispatcher* proxy, std::string name)
    : ProxyTimeLine(std::move(name), proxy), m_pAction(std::move(action)) {}

void ActionTimeLine::onStart() {
    ProxyTimeLine::onStart();
    if (m_pAction)
        m_pAction->start();
}

void ActionTimeLine::onRepeat() {
    ProxyTimeLine::onRepeat();
    if (m_pAction)
        m_pAction->systemReset();
}

bool ActionTimeLine::onInternalUpdate(float dt) {
    ProxyTimeLine::onInternalUpdate(dt);
    if (m_pAction)
        m_pAction->systemUpdate(dt);
    // The base class's answer is dropped, so neither its time limit nor its update function
    // decides when this step completes.
    return m_pAction.isRunning();
}

void ActionTimeLine::onInternalStop() {
    ProxyTimeLine::onInternalStop();
    // An action that has already ended is not stopped again.
    if (m_pAction.isRunning())
        m_pAction->stop();
}

void ActionTimeLine::onInternalAbort() {
    ProxyTimeLine::onInternalAbort();
    if (m_pAction.isRunning())
        m_pAction->abort();
}

std::unique_ptr<ActionTimeLine> actionStep(std::string name, ActionRef action) {
    return std::make_unique<ActionTimeLine>(std::move(action), nullptr, std::move(name));
}

} // namespace qf
