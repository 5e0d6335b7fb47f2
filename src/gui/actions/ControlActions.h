#pragma once

// The small steps between the tweens of a sequence.

#include "gui/actions/IAction.h"

#include <functional>

namespace qf {

/// Waits until more than the duration has passed.
class ActionDelay : public IAction {
public:
    QF_RTTI(ActionDelay, IAction);
    explicit ActionDelay(float duration, ActionId id = kNoAction) : IAction(nullptr, id), m_duration(duration) {}

protected:
    void reset() override { m_elapsed = 0; }
    void update(float dt) override;

private:
    float m_duration;
    float m_elapsed = 0;
};

/// Has a member function or a lambda called at the next UI update, and takes no time.
class ActionCallback : public IAction {
public:
    QF_RTTI(ActionCallback, IAction);

    template <class Receiver, HandlerOf<Receiver, ActionEvent> Function>
    ActionCallback(Receiver* receiver, Function function, ActionId id = kNoAction) : IAction(nullptr, id) {
        registerEvent(ActionEvent::ACTION_CALLBACK, receiver, std::move(function));
    }

protected:
    void reset() override {}
    void update(float dt) override;
};

/// Waits until a member function or a lambda answers true, or the receiver is gone. It asks once a step.
class ActionHangOn : public IAction {
public:
    QF_RTTI(ActionHangOn, IAction);

    template <class Receiver, class Condition>
    ActionHangOn(Receiver* receiver, Condition condition, ActionId id = kNoAction)
        : IAction(nullptr, id), m_receiver(receiver) {
        if constexpr (std::is_member_function_pointer_v<Condition>)
            m_condition = std::bind_front(condition, receiver);
        else
            m_condition = std::move(condition);
    }

    bool isSteady() const override { return true; }

protected:
    void reset() override {}
    void update(float dt) override;

private:
    Handle<IEventDispatcher> m_receiver;
    std::function<bool()> m_condition;
};

/// Shows or hides a window.
class ActionVisibleWindow : public IAction {
public:
    QF_RTTI(ActionVisibleWindow, IAction);
    ActionVisibleWindow(IWindow* window, bool visible, ActionId id = kNoAction)
        : IAction(window, id), m_visible(visible) {}

protected:
    void reset() override {}
    void update(float dt) override;

private:
    bool m_visible;
};

/// Centres a window on another, wherever that is by then.
class ActionCenterWindow : public IAction {
public:
    QF_RTTI(ActionCenterWindow, IAction);
    ActionCenterWindow(IWindow* window, IWindow* target, ActionId id = kNoAction);

protected:
    void reset() override {}
    void update(float dt) override;

private:
    Handle<IWindow> m_window;
    Handle<IWindow> m_center;
};

} // namespace qf
