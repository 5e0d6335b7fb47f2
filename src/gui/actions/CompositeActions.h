#pragma once

// Actions that run other actions. They start each child when its turn comes; aborting them aborts no child.
// Their window only lets ActionMgr find them by it.

#include "gui/actions/IAction.h"

namespace qf {

/// One child after another. Each begins a frame after its predecessor ended, with the time that that left over.
class ActionSequeue : public IAction {
public:
    QF_RTTI(ActionSequeue, IAction);
    using IAction::IAction;

    /// Null is ignored.
    void addAction(ActionRef action);
    /// As its present child is.
    bool isSteady() const override;

protected:
    void setChildrenRun(ActionId tree, uint64_t run) override;
    void reset() override;
    void update(float dt) override;

private:
    std::vector<ActionRef> m_children;
    size_t m_current = 0;
    float m_carriedTime = 0;
};

/// All children side by side, until the last has ended.
class ActionCombine : public IAction {
public:
    QF_RTTI(ActionCombine, IAction);
    using IAction::IAction;

    /// Null is ignored.
    void addAction(ActionRef action);
    /// When every child that has not ended is.
    bool isSteady() const override;

protected:
    void setChildrenRun(ActionId tree, uint64_t run) override;
    void reset() override;
    void update(float dt) override;

private:
    struct Child {
        ActionRef action;
        bool started = false;
    };

    std::vector<Child> m_children;
};

/// One child, a number of times.
class ActionLoop : public IAction {
public:
    QF_RTTI(ActionLoop, IAction);

    static constexpr int kForever = -1;

    ActionLoop(IWindow* window, ActionRef child, int repeat, ActionId id = kNoAction);

    bool isSteady() const override { return m_repeat == kForever; }

protected:
    void setChildrenRun(ActionId tree, uint64_t run) override;
    void reset() override;
    void update(float dt) override;

private:
    ActionRef m_child;
    int m_repeat;
    int m_remaining;
};

/// Runs a follow-up when another action passes a key, or else when that ends. It does not run the watched action,
/// which as a rule stands before it in an ActionCombine.
class ActionByKey : public IAction {
public:
    ActionByKey(IAction* watched, std::string_view key, ActionPtr followUp, ActionId id = kNoAction);

    /// Until the key it waits; then it is as its follow-up is.
    bool isSteady() const override;

protected:
    void setChildrenRun(ActionId tree, uint64_t run) override;
    void reset() override;
    void update(float dt) override;

private:
    void onWatchedEvent(const ActionEvent& event);
    void startFollowUp();

    std::string m_key;
    Handle<IAction> m_watched;
    ActionRef m_followUp;
    bool m_followUpStarted = false;
};

} // namespace qf
