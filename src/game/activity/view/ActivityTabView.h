#pragma once

#include "game/activity/model/ActivityHubRules.h"

namespace qf {

/// What the activity hub asks of the view behind one of its tabs. A feature's panel derives from it beside its
/// window class; a tab whose layout names no such view is never shown.
class ActivityTabView {
public:
    using TAB_ID = ActivityHubRules::TAB_ID;

    virtual ~ActivityTabView() = default;

    /// The feature's own check beyond the server's state: its window, its stock, its claims.
    virtual bool isOffered() const { return true; }
    /// What waits for the player there.
    virtual int32_t getMarking() const { return 0; }
    /// The tab was chosen; a view shared by several tabs learns which.
    virtual void enterTab(TAB_ID /*tab*/) {}
    virtual void leaveTab() {}
    /// Once a second while its tab is chosen. False once its countdown has run out.
    virtual bool tick() { return true; }
    /// While it plays out an outcome the hub holds still: the player can neither leave nor change tabs.
    virtual bool isRunning() const { return false; }
};

} // namespace qf
