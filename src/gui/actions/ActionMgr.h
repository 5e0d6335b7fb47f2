#pragma once

#include "gui/actions/IAction.h"

#include <unordered_map>

namespace qf {

/// Advances the running actions once a frame, in the order in which they were run. One that has ended stays in the
/// list until the next frame, so the listeners of its last events still find it.
class ActionMgr : public IEventDispatcher {
public:
    QF_RTTI(ActionMgr, IEventDispatcher);

    /// Never destroyed, so that it outlives windows of static duration.
    static ActionMgr* getInstance();
    /// An id that has never been given out before.
    static ActionId genId() { return m_nNextActId++; }

    bool initialize() { return true; }
    /// Drops every action without aborting it.
    void terminate();
    void systemUpdate(float dt);

    /// Starts the action. False for null, and for one that is still in the list.
    bool runAction(ActionRef action);
    /// Plays a borrowed action from its start, whether it has never run, still runs, or was removed or ended since
    /// the last update and still waits in the list to be dropped.
    void playFromStart(IAction& action);
    /// Runs the action file that the window's layout names, or the given one. Returns the action's id, a fresh one
    /// unless one is given, or kNoAction if there is nothing to run.
    ActionId runWindowAction(IWindow* window, ActionId id = kNoAction);
    ActionId runWindowAction(IWindow* window, std::string_view name, ActionId id = kNoAction);

    // Removing aborts. Each tells whether it found anything.
    bool removeAction(const IAction* action);
    bool removeActionById(ActionId id);
    bool removeActionByWindow(const IWindow* window);
    void removeAllActions();

    bool isActionRunning(ActionId id) const;
    /// Whether nothing else has been run under the id of the event's tree since the run that raised it. Its listeners
    /// hear it at the next update, when another may have taken its place: a stop or a key heard late is not the
    /// current run's.
    bool isLatest(const ActionEvent& event) const;
    /// Whether every running action is steady (IAction::isSteady): nothing runs that will end by itself. Those run
    /// under `apartFrom` are not asked.
    bool isSteady(ActionId apartFrom = kNoAction) const;
    /// Also true in the frame in which the window's last action ended.
    bool isActionRunningByWindow(const IWindow* window) const;

    /// Speeds up or slows down every action; 0 freezes them.
    float m_fTimeScale = 1;

private:
    struct Entry {
        ActionRef action;
        bool finished = false;

        bool isLive(ActionId id) const { return !finished && id != kNoAction && action && action->getId() == id; }
        bool targets(const IWindow* window) const { return window && action && action->getTargetWindow() == window; }
    };

    ActionMgr() = default;

    ActionId runLoaded(ActionPtr action);
    /// Marks a new run of the action, which isLatest tells from its earlier ones.
    void stamp(IAction& action);
    void dropFinished();
    template <class Predicate>
    bool abortIf(Predicate matches);

    /// The first id that genId hands out; none is 0.
    static constexpr ActionId kFirstGeneratedId = 10001;
    static inline ActionId m_nNextActId = kFirstGeneratedId;

    std::vector<Entry> m_entries;
    uint64_t m_runs = 0;
    std::unordered_map<ActionId, uint64_t> m_latestRuns;
};

} // namespace qf
