/*
 * Runs a lerp action for a control and passes its values and life-cycle events to callbacks. Each
 * run gets a fresh action id, by which late values are told from current ones.
 */
#include "gui/controls/ValueTween.h"

#include "gui/actions/ActionLerp.h"
#include "gui/actions/ActionMgr.h"

#include <utility>

namespace qf {

void ValueTween::run(const Options& options) {
    cancel();
    m_actionId = ActionMgr::genId();
    const auto deliver = [this, onValue = options.onValue](const ActionLerpEvent& event) {
        // If a second run replaces id 7 with 8, a queued value of 7 no longer matches.
        if (event.actionId == m_actionId)
            onValue(float{event.value});
    };
    auto lerp = std::make_unique<ActionLerp>(&m_owner, deliver, options.from, options.to, options.duration, m_actionId);
    lerp->setTween(options.curve, EASE_TYPE::Out);

    // The manager listens on the owner's behalf, so that an owner may die with an event still in the queue.
    const auto relay = [&](const ActionEvent::Name& name, const Callback<>& callback) {
        // The callback is captured by copy, so it depends neither on the options nor on this
        // object. Listeners must be attached before runAction takes the lerp over.
        if (callback)
            lerp->registerEvent(name, ActionMgr::getInstance(), [callback] { callback(); });
    };
    relay(ActionEvent::ACTION_STARTED, options.onStarted);
    relay(ActionEvent::ACTION_STOPPED, options.onStopped);
    relay(ActionEvent::ACTION_ABORTED, options.onAborted);
    ActionMgr::getInstance()->runAction(std::move(lerp));
}

void ValueTween::cancel() {
    if (const ActionId id = std::exchange(m_actionId, kNoAction); id != kNoAction)
        ActionMgr::getInstance()->removeActionById(id);
}

bool ValueTween::isRunning() const {
    return ActionMgr::getInstance()->isActionRunning(m_actionId);
}

} // namespace qf
