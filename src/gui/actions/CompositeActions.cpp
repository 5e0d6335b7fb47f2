/*
 * Drives child actions from the parent's own update: in turn, side by side, repeatedly, or as a
 * follow-up to another action. A parent calls start on a child, feeds it through systemUpdate and
 * then asks isRunning, since children end themselves. Resets and run stamps travel down the tree
 * the same way. Children are held as ActionRefs, and a borrowed one can turn null between two
 * frames, so they are tested again at each use.
 */
#include "gui/actions/CompositeActions.h"

#include "gui/actions/ActionMgr.h"

#include <algorithm>
#include <utility>

namespace qf {

void ActionSequeue::addAction(ActionRef action) {
    if (action)
        m_children.push_back(std::move(action));
}

void ActionSequeue::setChildrenRun(ActionId tree, uint64_t run) {
    for (const ActionRef& child : m_children) {
        if (child)
            child->setRun(tree, run);
    }
}

void ActionSequeue::reset() {
    // systemReset rewinds a child but does not stop it. That matters after an abort, which leaves
    // the child running: start would then do nothing to it, so it is rewound here.
    for (const ActionRef& child : m_children) {
        if (child)
            child->systemReset();
    }
    m_current = 0;
    m_carriedTime = 0;
}

void ActionSequeue::update(float dt) {
    // The carried time is taken and cleared together, so it is spent once. If the last child left
    // 0.01 over and this frame brings 0.016, the next child steps by 0.026.
    float time = dt + std::exchange(m_carriedTime, 0);
    if (IAction* child = m_current < m_children.size() ? m_children[m_current].get() : nullptr) {
        // Called every frame, but it acts only on the first, because start does nothing to a
        // running action.
        child->start();
        child->systemUpdate(time);
        if (child->isRunning())
            return;
        time = child->getLeftOverTime();
    }
    // At most one child is stepped per frame. With three children, indexes 0 and 1 advance and
    // index 2 ends the sequence. Adding 1 on the left also keeps an empty list from wrapping
    // around, as size() - 1 would.
    if (m_current + 1 < m_children.size()) {
        ++m_current;
        m_carriedTime = time;
    } else {
        // Passed on so that a sequence inside another loses no time at its end.
        setLeftOverTime(time);
        stop();
    }
}

bool ActionSequeue::isSteady() const {
    // The next child may be still to start.
    return m_current < m_children.size() && m_children[m_current] && m_children[m_current]->isSteady();
}

void ActionCombine::addAction(ActionRef action) {
    if (action)
        m_children.push_back({std::move(action)});
}

void ActionCombine::setChildrenRun(ActionId tree, uint64_t run) {
    for (const Child& child : m_children) {
        if (child.action)
            child.action->setRun(tree, run);
    }
}

void ActionCombine::reset() {
    for (Child& child : m_children) {
        if (child.action)
            child.action->systemReset();
        // Without this the next run would find every child marked as started and would end at
        // once.
        child.started = false;
    }
}

void ActionCombine::update(float dt) {
    bool anyRunning = false;
    for (Child& child : m_children) {
        // A child that an abort left running counts as started too, or it would play twice.
        if (!std::exchange(child.started, true) && child.action)
            child.action->start();
        // Also false for a null child. A child started just above gets its first step in this same
        // frame.
        if (child.action.isRunning())
            child.action->systemUpdate(dt);
        // Asked after the step, so a child that ended in it no longer counts, and the group stops
        // in the same frame as its last child.
        anyRunning |= child.action.isRunning();
    }
    if (!anyRunning)
        stop();
}

bool ActionCombine::isSteady() const {
    return std::ranges::all_of(m_children, [](const Child& child) {
        // A child that has not started is idle too, but it still has its run ahead, so the flag is
        // needed to tell the two apart.
        const bool hasEnded = child.started && !child.action.isRunning();
        return !child.action || hasEnded || child.action->isSteady();
    });
}

ActionLoop::ActionLoop(IWindow* window, ActionRef child, int repeat, ActionId id)
    : IAction(window, id), m_child(std::move(child)), m_repeat(repeat), m_remaining(repeat) {}

void ActionLoop::setChildrenRun(ActionId tree, uint64_t run) {
    if (m_child)
        m_child->setRun(tree, run);
}

void ActionLoop::reset() {
    m_remaining = m_repeat;
    // An idle child needs no rewinding here, because start does it when the next round begins.
    if (m_child.isRunning())
        m_child->systemReset();
}

void ActionLoop::update(float dt) {
    // An idle child has either not begun or just finished a round. With a repeat of 2, the starts
    // leave 1 and then 0 remaining, and the update after the second round stops the loop. A
    // kForever count stays at -1 and never reaches 0.
    if (!m_child.isRunning()) {
        if (m_remaining == 0 || !m_child) {
            stop();
            return;
        }
        m_child->start();
        if (m_remaining > 0)
            --m_remaining;
    }
    m_child->systemUpdate(dt);
}

ActionByKey::ActionByKey(IAction* watched, std::string_view key, ActionPtr followUp, ActionId id)
    : IAction(nullptr, id), m_key(key), m_watched(watched), m_followUp(std::move(followUp)) {
    // With nothing to watch, the first update starts the follow-up.
    if (!watched)
        return;
    // A timeline deletes its action before the last events arrive. With the manager as receiver, that is no error.
    const Callback<const ActionEvent&> relay(this, &ActionByKey::onWatchedEvent);
    watched->registerEvent(ActionEvent::ACTION_KEY, ActionMgr::getInstance(), relay);
    watched->registerEvent(ActionEvent::ACTION_STOPPED, ActionMgr::getInstance(), relay);
}

void ActionByKey::setChildrenRun(ActionId tree, uint64_t run) {
    if (m_followUp)
        m_followUp->setRun(tree, run);
}

void ActionByKey::onWatchedEvent(const ActionEvent& event) {
    // Heard at the next update: the watched action may have been played again since it raised this.
    if (const IAction* watched = m_watched.get(); watched && event.run != watched->getRun())
        return;
    // The end of the watched action stands in for a key that never came.
    if (event.is(ActionEvent::ACTION_STOPPED) || event.key == m_key)
        startFollowUp();
}

void ActionByKey::startFollowUp() {
    // The key, the end event and update can each get here in one run. The flag lets only the first
    // of them start the follow-up.
    if (!std::exchange(m_followUpStarted, true) && m_followUp)
        m_followUp->start();
}

bool ActionByKey::isSteady() const {
    return !m_followUpStarted || !m_followUp.isRunning() || m_followUp->isSteady();
}

void ActionByKey::reset() {
    if (m_followUp)
        m_followUp->systemReset();
    m_followUpStarted = false;
}

void ActionByKey::update(float dt) {
    if (m_followUpStarted && m_followUp)
        m_followUp->systemUpdate(dt);
    // While the watched action runs, this one stays running too, even if the follow-up has already
    // finished.
    if (m_watched && m_watched->isRunning())
        return;
    // Reached with the flag unset if the watched action was aborted, destroyed or never started,
    // as no event need arrive then. The follow-up takes its first step at the next update.
    if (!m_followUpStarted)
        startFollowUp();
    else if (!m_followUp.isRunning())
        stop();
}

} // namespace qf
