#pragma once

#include "gui/actions/IAction.h"
#include "timeline/ProxyTimeLine.h"

namespace qf {

/// Plays one action on the timeline's clock, not ActionMgr's, and completes when that stops. Ended early, it aborts it.
class ActionTimeLine : public ProxyTimeLine {
public:
    /// Without an action it completes at its first update.
    ActionTimeLine(ActionRef action, IEventDispatcher* proxy, std::string name);

protected:
    void onStart() override;
    void onRepeat() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override;
    void onInternalAbort() override;

private:
    ActionRef m_pAction;
};

/// A step that only plays an action.
std::unique_ptr<ActionTimeLine> actionStep(std::string name, ActionRef action);

} // namespace qf
