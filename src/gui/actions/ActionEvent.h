#pragma once

#include "base/events/Handle.h"

#include <string>

namespace qf {

class IWindow;

/// Names one or more actions to ActionMgr, to stop them or ask after them.
using ActionId = uint32_t;
inline constexpr ActionId kNoAction = 0;

/// What an action tells its listeners. They hear of it at the next UI update.
struct ActionEvent : Event<ActionEvent> {
    QF_EVENT(ACTION_STARTED);
    /// After every step, so the last one comes after ACTION_STOPPED.
    QF_EVENT(ACTION_UPDATE);
    QF_EVENT(ACTION_STOPPED);
    QF_EVENT(ACTION_ABORTED);
    QF_EVENT(ACTION_CALLBACK);
    /// The action has passed the point named `key`.
    QF_EVENT(ACTION_KEY);

    /// Null if there was none, or it has been destroyed.
    IWindow* getTargetWindow() const;

    ActionId actionId = kNoAction;
    /// The id of the tree that it ran in, kNoAction for a tree run without one.
    ActionId tree = kNoAction;
    /// Which run of that tree raised it; see ActionMgr::isLatest.
    uint64_t run = 0;
    std::string key;
    Handle<IWindow> target;
};

} // namespace qf
