/*
 * Short steps that wait, notify or change a window. The two that wait test their condition at each
 * update, while the others do their work in the first one and stop.
 */
#include "gui/actions/ControlActions.h"

#include "gui/core/CoordinateUtil.h"
#include "gui/core/IWindow.h"

namespace qf {

void ActionDelay::update(float dt) {
    m_elapsed += dt;
    // A delay of 0.5 that reaches 0.52 leaves 0.02 over.
    if (m_elapsed > m_duration) {
        setLeftOverTime(m_elapsed - m_duration);
        stop();
    }
}

void ActionCallback::update(float dt) {
    // The whole step is handed back, so the next child loses no time.
    setLeftOverTime(dt);
    raise(ActionEvent::ACTION_CALLBACK);
    stop();
}

void ActionHangOn::update(float /*dt*/) {
    // The receiver is tested first, because the condition may be bound to its plain pointer.
    if (!m_receiver || m_condition())
        stop();
}

void ActionVisibleWindow::update(float /*dt*/) {
    if (IWindow* window = getTargetWindow())
        window->setVisible(m_visible);
    stop();
}

ActionCenterWindow::ActionCenterWindow(IWindow* window, IWindow* target, ActionId id)
    : IAction(nullptr, id), m_window(window), m_center(target) {}

void ActionCenterWindow::update(float /*dt*/) {
    if (m_window && m_center)
        CoordinateUtil::centerToTarget(m_window.get(), m_center.get());
    stop();
}

} // namespace qf
