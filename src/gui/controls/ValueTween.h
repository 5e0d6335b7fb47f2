#pragma once

#include "base/TweenUtil.h"
#include "base/events/Callback.h"
#include "gui/actions/ActionEvent.h"

namespace qf {

/// One number of a control that is tweened, one tween at a time. Values travel through the event queue, so one can
/// still be on its way when its tween is cancelled: that one is dropped.
class ValueTween {
public:
    struct Options {
        float from = 0;
        float to = 0;
        float duration = 0;
        /// It eases out.
        TweenUtil::TWEEN_TYPE curve = TweenUtil::TWEEN_TYPE::Linear;
        Callback<float> onValue;
        Callback<> onStarted;
        Callback<> onStopped;
        Callback<> onAborted;
    };

    /// The tween is a member of its owner.
    explicit ValueTween(IEventDispatcher& owner) : m_owner(owner) {}

    /// Cancels the tween before it.
    void run(const Options& options);
    void cancel();
    bool isRunning() const;

private:
    IEventDispatcher& m_owner;
    ActionId m_actionId = kNoAction;
};

} // namespace qf
