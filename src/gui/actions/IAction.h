#pragma once

#include "base/TweenUtil.h"
#include "base/events/IEventDispatcher.h"
#include "gui/actions/ActionEvent.h"
#include "gui/core/DynamicAttribute.h"

namespace qf {

using TweenUtil::EASE_TYPE;
using TweenUtil::TWEEN_TYPE;

/// Something that takes time: it is given a time step each frame until it stops itself. Its window may be destroyed
/// at any moment, and the action then runs out its time without it.
class IAction : public IEventDispatcher {
public:
    QF_RTTI(IAction, IEventDispatcher);

    explicit IAction(IWindow* window = nullptr, ActionId id = kNoAction);
    IAction(const IAction&) = delete;

    /// Does nothing to a running action.
    void start();
    void restart();
    /// The regular end. It does nothing to an idle action.
    void stop();
    /// Leaves the window as the last step left it.
    void abort();
    void systemUpdate(float dt);
    void systemReset() { reset(); }

    bool isRunning() const { return m_running; }
    /// Whether all that is left of it repeats itself forever or waits on something outside it, such as a tap, so
    /// that it will not end by itself. A look that it holds is then the one the player goes on seeing.
    virtual bool isSteady() const { return false; }
    /// Raises no event. Tells whether anything changed.
    bool setRunning(bool running);
    /// The part of its last step that a finished action did not need. A sequence hands it to the next child.
    float getLeftOverTime() const { return m_leftOverTime; }

    ActionId getId() const { return m_id; }
    void setId(ActionId id) { m_id = id; }
    /// Stamped by ActionMgr on each run of a tree, on its root and every action under it, and carried by every event
    /// they raise: a key of a child, heard after the tree was played again, tells of the earlier run.
    void setRun(ActionId tree, uint64_t run);
    uint64_t getRun() const { return m_run; }
    ActionId getTree() const { return m_tree; }
    IWindow* getTargetWindow() const;
    void setTargetWindow(IWindow* window);

    void setTween(TWEEN_TYPE family, EASE_TYPE ease = EASE_TYPE::In);
    /// Eases a linear progress.
    float tweenUpdate(float progress) const { return TweenUtil::tween(progress, m_tweenType, m_easeType); }

    // The flags and the attributes are for the action's users.
    bool setActionFlag(uint32_t bits, bool on);
    bool checkActionFlag(uint32_t bits) const { return (m_flags & bits) == bits; }
    DynamicAttribute& getAttributes() { return m_attributes; }
    const DynamicAttribute& getAttributes() const { return m_attributes; }

protected:
    /// Rewinds the action. Every start calls it.
    virtual void reset() = 0;
    /// Called only while the action runs.
    virtual void update(float dt) = 0;
    virtual void internalAbort() {}
    /// An action that runs others passes setRun on to them.
    virtual void setChildrenRun(ActionId /*tree*/, uint64_t /*run*/) {}

    void setLeftOverTime(float seconds) { m_leftOverTime = seconds; }
    /// Queues an event that carries the action's id and window.
    void raise(const ActionEvent::Name& name, std::string_view key = {});

private:
    ActionId m_id;
    ActionId m_tree = kNoAction;
    uint64_t m_run = 0;
    Handle<IWindow> m_target;
    bool m_running = false;
    float m_leftOverTime = 0;
    TWEEN_TYPE m_tweenType = TWEEN_TYPE::Linear;
    EASE_TYPE m_easeType = EASE_TYPE::In;
    uint32_t m_flags = 0;
    DynamicAttribute m_attributes;
};

using ActionPtr = std::unique_ptr<IAction>;

/// An action as its runner holds it. Made from a `unique_ptr`, it owns the action. Made from a reference, it
/// borrows it, and turns null if the owner destroys it.
class ActionRef {
public:
    ActionRef() = default;
    ActionRef(std::nullptr_t) {}
    template <std::derived_from<IAction> Action>
    ActionRef(std::unique_ptr<Action> action) : m_owned(std::move(action)) {}
    ActionRef(IAction& action) : m_borrowed(&action) {}

    IAction* get() const { return m_owned ? m_owned.get() : m_borrowed.get(); }
    IAction* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isRunning() const {
        const IAction* action = get();
        return action && action->isRunning();
    }

private:
    ActionPtr m_owned;
    Handle<IAction> m_borrowed;
};

} // namespace qf
