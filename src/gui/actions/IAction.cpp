/*
 * Keeps the running state of an action and announces its changes as events. A start rewinds the
 * action, systemUpdate then steps it, and the subclass calls stop when it is done. Events carry
 * the tree and run last stamped by setRun.
 */
#include "gui/actions/IAction.h"

#include "gui/core/IWindow.h"

namespace qf {

IWindow* ActionEvent::getTargetWindow() const {
    return target.get();
}

IAction::IAction(IWindow* window, ActionId id) : m_id(id), m_target(window) {}

void IAction::start() {
    if (!setRunning(true))
        return;
    reset();
    raise(ActionEvent::ACTION_STARTED);
}

void IAction::restart() {
    // Unlike start, this also rewinds a running action, and it raises no stop event for the run it
    // cuts short.
    m_running = false;
    reset();
    m_running = true;
    raise(ActionEvent::ACTION_STARTED);
}

void IAction::stop() {
    if (setRunning(false))
        raise(ActionEvent::ACTION_STOPPED);
}

void IAction::abort() {
    internalAbort();
    m_running = false;
    raise(ActionEvent::ACTION_ABORTED);
}

void IAction::systemUpdate(float dt) {
    if (m_running)
        update(dt);
    // Raised for an idle action too. In the last step it follows ACTION_STOPPED, which update has
    // already raised.
    raise(ActionEvent::ACTION_UPDATE);
}

bool IAction::setRunning(bool running) {
    return std::exchange(m_running, running) != running;
}

IWindow* IAction::getTargetWindow() const {
    return m_target.get();
}

void IAction::setTargetWindow(IWindow* window) {
    m_target = window;
}

void IAction::setTween(TWEEN_TYPE family, EASE_TYPE ease) {
    m_tweenType = family;
    m_easeType = ease;
}

bool IAction::setActionFlag(uint32_t bits, bool on) {
    return setBits(m_flags, bits, on);
}

void IAction::setRun(ActionId tree, uint64_t run) {
    m_tree = tree;
    m_run = run;
    setChildrenRun(tree, run);
}

void IAction::raise(const ActionEvent::Name& name, std::string_view key) {
    // Without listeners, no event is built and no key is copied.
    if (hasListeners(name))
        dispatchEvent(name,
                      {.actionId = m_id, .tree = m_tree, .run = m_run, .key = std::string(key), .target = m_target});
}

} // namespace qf
