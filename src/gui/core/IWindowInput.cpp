// How touches, keys and text travel through a window tree. Any hook may destroy any window, so each step that
// follows a hook first makes sure that its window is still there.

#include "gui/controls/TipMgr.h"
#include "gui/core/IWindow.h"
#include "gui/core/UiSystem.h"

namespace qf {
namespace {

/// Takes the steps in order for as long as the window lives.
template <class... Steps>
void whileAlive(const Handle<IWindow>& window, Steps... steps) {
    ((window ? void(steps()) : void()), ...);
}

/// Asks the children, top-most first, until one has an answer for the point in its own frame.
template <class Question>
IWindow* askChildren(const IWindow& window, const Vector3& point, Question question) {
    const Vector3 content = point + window.getScrollPosition();
    for (int index = window.getChildCount() - 1; index >= 0; --index) {
        IWindow& child = *window.getChildren()[index];
        if (IWindow* answer = question(child, child.fromParent(content)))
            return answer;
    }
    return nullptr;
}

/// Ends the current touch for the UI system: no window began it or lies under it any more.
void letGoOfTouch() {
    UiSystem* ui = UiSystem::getInstance();
    ui->setTouchBeginWindow(nullptr);
    ui->setTouchedWindow(nullptr);
}

/// The child that a phase goes on to, given what the window's pre hook answered.
IWindow* nextInLine(const Handle<IWindow>& window, bool mayPass, const Vector3& point) {
    return window && mayPass ? window->findChildUnderPoint(point) : nullptr;
}

} // namespace

bool IWindow::isOnMe(const Vector3& point) const {
    return isVisible() && !hasWindowState(WINDOW_STATE_NO_TOUCH) && point.x >= 0 && point.x <= m_size.x &&
           point.y >= 0 && point.y <= m_size.y;
}

IWindow* IWindow::findChildUnderPoint(const Vector3& point) {
    if (!isOnMe(point) || !isEnabled())
        return nullptr;
    return askChildren(*this, point,
                       [](IWindow& child, const Vector3& at) { return child.isOnMe(at) ? &child : nullptr; });
}

IWindow* IWindow::findWindowUnderPoint(const Vector3& point) {
    if (!isOnMe(point))
        return nullptr;
    const auto question = [](IWindow& child, const Vector3& at) { return child.findWindowUnderPoint(at); };
    IWindow* found = isEnabled() ? askChildren(*this, point, question) : nullptr;
    return found ? found : this;
}

IWindow* IWindow::findVisibleWindowUnderPoint(const Vector3& point) {
    if (!isOnMe(point))
        return nullptr;
    const auto question = [](IWindow& child, const Vector3& at) {
        IWindow* answer = child.findWindowUnderPoint(at);
        return answer && answer->isVisible() ? answer : nullptr;
    };
    IWindow* found = isEnabled() ? askChildren(*this, point, question) : nullptr;
    return found ? found : this;
}

IWindow* IWindow::systemTouchBegin(const Vector3& point) {
    const Handle self(this);
    Handle handler(this);
    const Vector3 content = point + m_scrollPosition;
    const auto post = [&] { onPostTouchBegin(content, handler.get()); };
    const auto showTip = [&] { alignTip(false); };

    if (!isEnabled()) {
        whileAlive(self, post, showTip);
    } else if (IWindow* child = nextInLine(self, onPreTouchBegin(content), point)) {
        handler = child->systemTouchBegin(child->fromParent(content));
        whileAlive(self, post);
    } else {
        UiSystem* ui = UiSystem::getInstance();
        ui->setTouchBeginWindow(self.get());
        ui->setTouchedWindow(self.get());
        const auto enter = [&] { onTouchIn(); };
        const auto handle = [&] { onTouchBegin(content); };
        const auto announce = [&] { dispatchEvent(WindowEvent::TOUCH_EVENT_BEGIN); };
        whileAlive(self, enter, handle, showTip, announce, post);
    }
    if (self)
        dispatchEvent(WindowEvent::POST_TOUCH_EVENT_BEGIN);
    return handler.get();
}

IWindow* IWindow::systemTouchMove(const Vector3& point) {
    const Handle self(this);
    Handle handler(this);
    const Vector3 content = point + m_scrollPosition;

    // A disabled window only swallows the move: the touched window stays until the finger reaches another or lifts.
    if (isEnabled()) {
        if (IWindow* child = nextInLine(self, onPreTouchMove(content), point)) {
            handler = child->systemTouchMove(child->fromParent(content));
        } else {
            UiSystem::getInstance()->setTouchedWindow(self.get());
            whileAlive(self, [&] { onTouchMove(content); }, [&] { dispatchEvent(WindowEvent::TOUCH_EVENT_MOVE); });
        }
    }
    const auto post = [&] { onPostTouchMove(content, handler.get()); };
    whileAlive(self, post, [&] { dispatchEvent(WindowEvent::POST_TOUCH_EVENT_MOVE); });
    return handler.get();
}

IWindow* IWindow::systemTouchEnd(const Vector3& point) {
    const Handle self(this);
    Handle handler(this);
    const Vector3 content = point + m_scrollPosition;
    const auto post = [&] { onPostTouchEnd(content, handler.get()); };
    const auto showTip = [&] { alignTip(true); };
    const auto announce = [&] { dispatchEvent(WindowEvent::POST_TOUCH_EVENT_END); };

    if (!isEnabled()) {
        whileAlive(self, post, showTip, announce);
        // The touch is over all the same: the window that it began on must not take a later one's end as a click,
        // and a tip that the finger held up goes its time.
        letGoOfTouch();
        TipMgr::getInstance()->onTouchEnded(self.get());
    } else if (IWindow* child = nextInLine(self, onPreTouchEnd(content), point)) {
        handler = child->systemTouchEnd(child->fromParent(content));
        whileAlive(self, post, announce);
    } else {
        UiSystem* ui = UiSystem::getInstance();
        ui->setFocusedWindow(self.get());
        const auto handle = [&] { onTouchEnd(content); };
        const auto leave = [&] { onTouchOut(); };
        const auto click = [&] {
            if (ui->getTouchBeginWindow() == this)
                dispatchEvent(WindowEvent::WINDOW_CLICKED);
        };
        whileAlive(self, handle, leave, showTip, click, post, announce);
        letGoOfTouch();
        TipMgr::getInstance()->onTouchEnded(self.get());
    }
    return handler.get();
}

IWindow* IWindow::systemTouchCancelled(const Vector3& point) {
    const Handle self(this);
    Handle handler(this);
    const Vector3 content = point + m_scrollPosition;
    const auto post = [&] { onPostTouchCancelled(content, this); };
    const auto dropTip = [&] { hideTip(); };

    if (!isEnabled()) {
        whileAlive(self, post, dropTip);
        letGoOfTouch();
    } else if (IWindow* child = nextInLine(self, onPreTouchCancelled(content), point)) {
        handler = child->systemTouchCancelled(child->fromParent(content));
        whileAlive(self, post);
    } else {
        whileAlive(self, [&] { onTouchCancelled(point); }, [&] { onTouchOut(); }, dropTip, post);
        letGoOfTouch();
    }
    return handler.get();
}

bool IWindow::systemKeyPressed(KEY_CODE key) {
    if (!isVisible())
        return false;
    const Handle self(this);
    if (onKeyPressed(key) || !self)
        return true;
    for (const Handle<IWindow>& child : std::vector<Handle<IWindow>>(m_children.rbegin(), m_children.rend())) {
        if (child && child->systemKeyPressed(key))
            return true;
    }
    return false;
}

void IWindow::systemChar(std::string_view text) {
    if (isVisible() && isEnabled() && hasWindowState(WINDOW_STATE_FOCUSED))
        onChar(text);
}

void IWindow::alignTip(bool autoHide) {
    TipMgr::getInstance()->showTip(getTip(), this, autoHide);
}

void IWindow::hideTip() {
    TipMgr::getInstance()->hideTip(this);
}

} // namespace qf
