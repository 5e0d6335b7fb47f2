/*
 * Runs a line of children past the far edge of the window as an endless reel and brings it to rest
 * on a chosen one. A scheduled tick moves the lead, hands the lead on to the next child whenever
 * one passes the edge, and stacks the others behind it. Call start before stopByIndex, because the
 * slowdown is worked out from the speed at that moment. From then on each change of the lead
 * counts toward the stop, which ends by calling the handler.
 */
#include "gui/controls/RandomContainer.h"

#include "gui/controls/WindowClip.h"
#include "gui/core/UiSystem.h"

namespace qf {
namespace {

// Slowing down ends at this speed, so the reel still reaches its child when the steps have used up
// the rest.
constexpr float kSlowestSpeed = 5;
/// As a share of a child: the step of a reel at least a whole child fast. Each new lead moves by the speed again from
/// one child behind the edge, so at a whole child or more a tick would never end.
constexpr float kFastestShare = 0.9f;
/// The view may cut a child at either end.
constexpr int kCutChildren = 2;

} // namespace

IWindow* RandomContainer::getChildByIndex(int index) const {
    // An empty reel is answered first, because the remainder by a count of zero is undefined.
    return getChildren().empty() ? nullptr : IWindow::getChildByIndex(index % getChildCount());
}

void RandomContainer::updateChildrenPos() {
    const IWindow* first = getChildByIndex(0);
    if (!first)
        return;
    const Axis axis = getAxis();
    // The first child touches the far edge and the rest go backward from it: in a reel 300 high
    // with children of 100, they start at 200, 100, 0 and -100.
    Vector3 cursor = withComponent({}, axis, (getSize() - first->getSize()).*axis);
    for (IWindow* child : getChildren()) {
        child->setPosition(cursor);
        cursor.*axis -= child->getSize().*axis;
    }
    m_lead = 0;
    m_shownCount = std::min(wholeCells(getSize().*axis, first->getSize().*axis) + kCutChildren, getChildCount());
}

void RandomContainer::stackFollowers() {
    const Axis axis = getAxis();
    Vector3 cursor = getChildByIndex(m_lead)->getPosition();
    // The count is taken again because children may have gone since the last layout, and one
    // placed twice would end up at the wrong end of the line.
    for (int place = 1; place < std::min(m_shownCount, getChildCount()); ++place) {
        cursor.*axis -= getChildByIndex(m_lead + place - 1)->getSize().*axis;
        getChildByIndex(m_lead + place)->setPosition(cursor);
    }
}

void RandomContainer::start(float speed) {
    m_stopIndex = kNoChild;
    m_speed = speed;
    // Taking the old tick off first keeps a second start from leaving two of them running.
    UiSystem::getInstance()->unscheduleUpdate(this, &RandomContainer::playAction);
    UiSystem::getInstance()->scheduleUpdate(kTickSeconds, this, &RandomContainer::playAction);
}

void RandomContainer::stopByIndex(int index, Callback<WindowEvent&> onStopped) {
    const int count = std::max(getChildCount(), 1);
    const bool withinOneLap = m_decelerationIndex <= count;
    // Brings any index into range, negative ones too: with 8 children, -1 becomes 7.
    m_stopIndex = (index % count + count) % count;
    // Stopping on child 2 of 8 over 5 changes starts at (2 + 8 - 5) % 8 = 5, and the lead then
    // goes 6, 7, 0, 1, 2. Over more changes than children, slowing starts at the stop child itself
    // and lasts whole laps: 20 changes over 8 children give one lap to let pass, so the reel stops
    // after 16.
    m_decelerationStart = withinOneLap ? (m_stopIndex + count - m_decelerationIndex) % count : m_stopIndex;
    m_remainingLaps = withinOneLap ? 0 : m_decelerationIndex / count - 1;
    m_decelerationStep = m_speed / static_cast<float>(m_decelerationIndex);
    m_onStopped = std::move(onStopped);
}

void RandomContainer::playAction() {
    if (m_shownCount == 1) {
        m_stopIndex = 0;
        stop();
    } else {
        playMove();
    }
}

void RandomContainer::playMove() {
    const Axis axis = getAxis();
    // The stop handler may empty the reel or destroy it.
    const auto canTurn = [this, axis, self = Handle(this)] {
        // The handle is tested first, as the other tests read the reel. A first child without
        // extent would let the loop go round without coming back from the edge.
        return self && !getChildren().empty() && getChildByIndex(0)->getSize().*axis > 0;
    };
    if (!canTurn())
        return;

    Vector3 position = getChildByIndex(m_lead)->getPosition();
    do {
        IWindow& lead = *getChildByIndex(m_lead);
        const float extent = std::max(lead.getSize().*axis, 0.0f);
        position.*axis += m_speed < extent ? m_speed : extent * kFastestShare;
        lead.setPosition(position);
        if (position.*axis < getSize().*axis)
            return stackFollowers();

        // The next lead stands one child behind. With an edge at 300, children of 100 and a speed
        // of 30, a lead at 290 goes to 320, the next one starts from 220, and the loop moves it to
        // 250.
        position.*axis -= extent;
        m_lead = (m_lead + 1) % getChildCount();
        if (m_stopIndex != kNoChild)
            stopMoveStart();
    } while (canTurn());
}

void RandomContainer::stopMoveStart() {
    if (m_lead == m_decelerationStart) {
        // Cleared so that the next pass over this child counts as slowing. When slowing takes
        // whole laps, this is also the child to stop on.
        m_decelerationStart = kNoChild;
        m_decelerating = true;
    } else if (m_decelerating) {
        m_speed = std::max(m_speed - m_decelerationStep, kSlowestSpeed);
        // The laps are counted down only when the lead is the stop child, because the second test
        // is not evaluated otherwise.
        if (m_lead == m_stopIndex && m_remainingLaps-- == 0)
            stop();
    }
}

void RandomContainer::stop() {
    UiSystem::getInstance()->unscheduleUpdate(this, &RandomContainer::playAction);
    IWindow* chosen = getChildByIndex(m_stopIndex);
    if (!chosen)
        return;
    const Axis axis = getAxis();
    // The last tick left the child somewhere short of its place, so it is set flush with the edge
    // before the others are stacked behind it.
    chosen->setPosition(withComponent(chosen->getPosition(), axis, (getSize() - chosen->getSize()).*axis));
    m_lead = getChildIndex(chosen);
    stackFollowers();

    m_decelerating = false;
    m_stopIndex = kNoChild;
    m_decelerationStart = kNoChild;
    m_speed = 0;

    // The state is reset before the handler runs, so the handler may start the reel again or
    // destroy it. Nothing of the reel is touched afterwards.
    WindowEvent event;
    event.setOrigin(WindowEvent::ENUMLATE_CHILDREN, getDispatcherId());
    m_onStopped(event);
}

void RandomContainer::preRender(const RenderData& data) {
    pushClip(*this);
    IWindow::preRender(data);
}

void RandomContainer::render(const RenderData& data) {
    IWindow::render(data);
    // Changes to the children only set the flag, so a number of them between two frames cost one
    // layout. That layout makes child 0 the lead again.
    if (setListState(STATE_RELAYOUT, false))
        updateChildrenPos();
}

void RandomContainer::postRender(const RenderData& data) {
    IWindow::postRender(data);
    popClip();
}

} // namespace qf
