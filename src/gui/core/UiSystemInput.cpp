// How the UI system routes input, and which windows take part in the current touch.

#include "base/Log.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"

#include <algorithm>
#include <utility>

namespace qf {

void UiSystem::systemTouchBegin(const Vector3& point) {
    ++m_touchNumber;
    m_uncapturedDrags.clear();
    routeTouch(point, &IWindow::systemTouchBegin);
}

void UiSystem::systemTouchMove(const Vector3& point) {
    routeTouch(point, &IWindow::systemTouchMove);
}

void UiSystem::systemTouchEnd(const Vector3& point) {
    const IWindow* handler = routeTouch(point, &IWindow::systemTouchEnd);
    endUncapturedDrags(point, &IWindow::onPreTouchEnd);
    if (!handler)
        return;
    if (getInputWindow() != handler)
        setInputWindow(nullptr);
    logInfo("window touched %s (%s)", CoordinateUtil::getWindowPath(handler).c_str(), handler->getRtti()->getClsName());
}

void UiSystem::systemTouchCancelled(const Vector3& point) {
    routeTouch(point, &IWindow::systemTouchCancelled);
    endUncapturedDrags(point, &IWindow::onPreTouchCancelled);
}

void UiSystem::systemKeyPressed(KEY_CODE key) {
    if (IWindow* layer = getInputLayer(); layer && !isScreenChanging())
        layer->systemKeyPressed(key);
}

void UiSystem::systemChar(std::string_view text) {
    if (m_focusedWindow && !isScreenChanging())
        m_focusedWindow->systemChar(text);
}

IWindow* UiSystem::findTouchTarget(const Vector3& point) {
    IWindow* window = getTouchRoot();
    if (!window || isScreenChanging() || hasSystemState(SYSTEM_STATE_TOUCH_DISABLED))
        return nullptr;
    Vector3 local = toRootFrame(*window, point);
    while (IWindow* child = window->findChildUnderPoint(local)) {
        local = child->fromParent(local + window->getScrollPosition());
        window = child;
    }
    return window;
}

IWindow* UiSystem::findWindowUnderPoint(const Vector3& point) {
    IWindow* layer = getInputLayer();
    return layer ? layer->findWindowUnderPoint(point) : nullptr;
}

IWindow* UiSystem::getInputLayer() const {
    return isModalWindowShowing() ? m_modalScreen.get() : getCurrentScreen();
}

IWindow* UiSystem::getTouchRoot() const {
    return m_capturedWindow ? m_capturedWindow.get() : getInputLayer();
}

Vector3 UiSystem::toRootFrame(IWindow& root, const Vector3& point) const {
    const bool captured = &root == getCapturedWindow();
    return (captured ? point - CoordinateUtil::getScreenPosition(&root) : root.fromParent(point)) - m_offset;
}

IWindow* UiSystem::routeTouch(const Vector3& point, IWindow* (IWindow::*phase)(const Vector3&)) {
    if (hasSystemState(SYSTEM_STATE_TOUCH_DISABLED)) {
        logError("touch disabled");
        return nullptr;
    }
    if (isScreenChanging())
        return nullptr;
    m_touchPoint = point;
    IWindow* root = getTouchRoot();
    return root ? (root->*phase)(toRootFrame(*root, point)) : nullptr;
}

void UiSystem::endUncapturedDrags(const Vector3& point, bool (IWindow::*phase)(const Vector3&)) {
    // Each lets go of its place here as it ends.
    for (const Handle<IWindow>& drag : std::exchange(m_uncapturedDrags, {})) {
        if (IWindow* window = drag.get())
            (window->*phase)(point - CoordinateUtil::getScreenPosition(window) - m_offset +
                             window->getScrollPosition());
    }
}

void UiSystem::setTouchedWindow(IWindow* window) {
    IWindow* previous = getTouchedWindow();
    if (window == previous)
        return;
    const Handle next(window);
    if (previous && previous->setWindowState(WINDOW_STATE_TOUCHED, false))
        previous->onTouchOut();
    m_touchedWindow = next;
    if (next && next->setWindowState(WINDOW_STATE_TOUCHED, true))
        next->onTouchIn();
}

void UiSystem::setFocusedWindow(IWindow* window) {
    IWindow* previous = getFocusedWindow();
    if (window == previous)
        return;
    const Handle next(window);
    if (previous) {
        // Let go first: a hook that opens or closes a box comes back here.
        m_focusedWindow.reset();
        previous->setWindowState(WINDOW_STATE_FOCUSED, false);
        previous->onFocusOut();
    }
    m_focusedWindow = next;
    if (next) {
        next->setWindowState(WINDOW_STATE_FOCUSED, true);
        next->onFocusIn();
    }
}

bool UiSystem::captureMouseEvent(IWindow* window) {
    if (m_capturedWindow) {
        // A list inside a list that has taken the touch drags on too; once the finger leaves it, the touch-up goes by
        // it, and it would hold its drag, out of place, until the next one.
        if (window && window != m_capturedWindow.get() &&
            std::ranges::find(m_uncapturedDrags, Handle(window)) == m_uncapturedDrags.end())
            m_uncapturedDrags.emplace_back(window);
        return false;
    }
    m_capturedWindow = window;
    return true;
}

bool UiSystem::releaseMouseEvent(IWindow* window) {
    std::erase(m_uncapturedDrags, Handle(window));
    if (m_capturedWindow.getId() != Handle(window).getId())
        return false;
    m_capturedWindow.reset();
    return true;
}

bool UiSystem::holdsTouch(const IWindow& window) const {
    const auto holds = [&window](const IWindow* part) { return window.contains(part); };
    return std::ranges::any_of(std::initializer_list<const IWindow*>{getTouchBeginWindow(), getTouchedWindow(),
                                                                     getFocusedWindow(), getCapturedWindow()},
                               holds) ||
           std::ranges::any_of(m_uncapturedDrags, [&holds](const Handle<IWindow>& drag) { return holds(drag.get()); });
}

void UiSystem::forgetTouch() {
    setTouchBeginWindow(nullptr);
    setTouchedWindow(nullptr);
    setFocusedWindow(nullptr);
    // The window that held the touch, and those that dragged beside it, never see its end once a box or a screen has
    // taken the touches: their touch is cancelled here, so that a list in the middle of a drag settles back in place.
    // A window that closes itself then may come back here.
    if (m_capturedWindow)
        m_uncapturedDrags.push_back(std::exchange(m_capturedWindow, {}));
    endUncapturedDrags(m_touchPoint, &IWindow::onPreTouchCancelled);
}

} // namespace qf
