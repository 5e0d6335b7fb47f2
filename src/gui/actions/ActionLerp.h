#pragma once

#include "gui/actions/TimedAction.h"

namespace qf {

struct ActionLerpEvent : Event<ActionLerpEvent, ActionEvent> {
    QF_EVENT(ACTION_LEARP);

    float value = 0;
};

/// Tweens a bare number and reports each value to a member function or a lambda. A value arrives at the next UI
/// update, so one may still come after the action was removed, or after another run under its id:
/// `ActionMgr::isLatest` tells.
class ActionLerp : public TimedAction {
public:
    QF_RTTI(ActionLerp, IAction);

    /// Without a handler it only runs its time.
    ActionLerp(float from, float to, float duration, ActionId id = kNoAction)
        : TimedAction(nullptr, duration, id), m_from(from), m_to(to) {}

    template <class Receiver, HandlerOf<Receiver, ActionLerpEvent> Function>
    ActionLerp(Receiver* receiver, Function function, float from, float to, float duration, ActionId id = kNoAction)
        : ActionLerp(from, to, duration, id) {
        resetEventHandler(receiver, std::move(function));
    }

    /// A null receiver keeps the present one.
    template <class Receiver, HandlerOf<Receiver, ActionLerpEvent> Function>
    void resetEventHandler(Receiver* receiver, Function function) {
        if (!receiver)
            receiver = dynamic_cast<Receiver*>(findDispatcher(m_handler.getReceiverId()));
        m_handler = {receiver, std::move(function)};
    }

protected:
    void apply(float progress) override;

private:
    Callback<ActionLerpEvent&> m_handler;
    float m_from;
    float m_to;
};

} // namespace qf
