/*
 * Grows a box and the windows in it from their layout sizes to the size that shows the whole list,
 * and puts them back. bind must come first: it records the starting sizes in m_base, and every
 * later size is computed from those, so repeated steps never add up. setExpandMode starts a timed
 * action whose steps go through onStep to setSizeOffset, while updateSize jumps straight to the
 * full offset.
 */
#include "gui/layout/ExpandingList.h"

#include "gui/actions/ActionLerp.h"
#include "gui/actions/Actions.h"
#include "gui/controls/List.h"
#include "gui/controls/Slider.h"

#include <algorithm>

namespace qf {

ExpandingList::ExpandingList() : m_actionId(ActionMgr::genId()) {}

ExpandingList::~ExpandingList() {
    // The action's callbacks capture this object, so it must not outlive it.
    ActionMgr::getInstance()->removeActionById(m_actionId);
}

void ExpandingList::bind(Parts parts) {
    m_parts = std::move(parts);
    // The player drags the slider; the list keeps its scroll axis so that it counts its rows anew as it grows.
    m_parts.list->setDragEnabled(false);
    // These count as the collapsed state from here on, so bind while the windows still have their
    // layout sizes.
    m_base = {.box = m_parts.box->getSize(),
              .slider = m_parts.slider->getSize(),
              .list = m_parts.list->getSize(),
              .growing = {},
              .sliderPosition = m_parts.slider->getPosition(),
              .closePosition = m_parts.closeButton->getPosition()};
    // Kept in the order of m_parts.growing, since setSizeOffset pairs the two by index.
    for (const IWindow* window : m_parts.growing)
        m_base.growing.push_back(window->getSize());
    // In a box 300 wide, a button 40 wide ends at x 260, y 0.
    m_closeTarget = {m_base.box.x - m_parts.closeButton->getSize().x, 0, 0};
    m_parts.slider->registerEvent(SliderEvent::SLIDE_PRETOUCH, &m_receiver, [this] { setExpandMode(true); });
}

Vector3 ExpandingList::calculateMaxSizeOffset() const {
    // Content of 500 in a list of 320 gives 180. Content that already fits gives 0, so the box
    // never gets smaller than its layout size.
    const float growth = std::max(m_parts.list->getContentSize().y - m_base.list.y, 0.0F);
    return {0, growth, 0};
}

void ExpandingList::setSizeOffset(const Vector3& offset) {
    m_parts.box->setSize(m_base.box + offset);
    m_parts.slider->setSize(m_base.slider + offset);
    m_parts.list->setSize(m_base.list + offset);
    for (size_t i = 0; i < m_parts.growing.size(); ++i)
        m_parts.growing[i]->setSize(m_base.growing[i] + offset);
    if (m_parts.filler)
        m_parts.filler->setSize(offset);
}

void ExpandingList::limitSlider() {
    Slider& slider = *m_parts.slider;
    // With the slider at y 100 and an offset of 180, it may move between -80 and 100.
    slider.setMinPosition(m_base.sliderPosition - m_maxOffset);
    slider.setMaxPosition(m_base.sliderPosition);
    slider.setSlideState(SLIDE_STATE_MIN_LIMIT | SLIDE_STATE_MAX_LIMIT, true);
}

void ExpandingList::setExpandMode(bool expand) {
    ActionMgr& actions = *ActionMgr::getInstance();
    if (!expand) {
        // Collapsing again is harmless, and puts right whatever a row's change left.
        const bool wasExpanded = std::exchange(m_expanded, false);
        // Stopped before the sizes are put back, so that no later step grows the box again.
        actions.removeActionById(m_actionId);
        setSizeOffset({});
        m_parts.slider->setPosition(m_base.sliderPosition);
        m_parts.slider->setSlideState(SLIDE_STATE_MIN_LIMIT | SLIDE_STATE_MAX_LIMIT, false);
        m_parts.closeButton->setPosition(m_base.closePosition);
        if (wasExpanded && onCollapsed)
            onCollapsed();
        return;
    }
    // The slider reports every touch, but only the one that changes the mode starts the growth.
    if (std::exchange(m_expanded, true) || actions.isActionRunning(m_actionId))
        return;
    // Measured at each expansion rather than in bind, so that it counts the rows the list has by
    // then.
    m_maxOffset = calculateMaxSizeOffset();
    limitSlider();
    m_parts.slider->setPosition(m_base.sliderPosition);
    act::run(act::sequence(std::make_unique<ActionLerp>(
                               &m_receiver, [this](const ActionLerpEvent& step) { onStep(step); }, 0.0F, kExpandSeconds,
                               kExpandSeconds),
                           act::call(&m_receiver,
                                     [this] {
                                         if (onExpanded)
                                             onExpanded();
                                     })),
             m_actionId);
}

void ExpandingList::onStep(const ActionLerpEvent& step) {
    if (!m_expanded)
        return;
    // The action's value is in seconds: 0.25 of 0.5 gives a share of 0.5, and so 90 of an offset
    // of 180.
    const float share = std::clamp(step.value / kExpandSeconds, 0.0F, 1.0F);
    setSizeOffset(m_maxOffset * share);
    m_parts.closeButton->setPosition(m_base.closePosition * (1 - share) + m_closeTarget * share);
}

void ExpandingList::updateSize() {
    m_parts.list->requestLayout();
    m_maxOffset = calculateMaxSizeOffset();
    limitSlider();
    setSizeOffset(m_maxOffset);
    // A list that got shorter leaves the slider no lower than it may now go.
    Slider& slider = *m_parts.slider;
    // If the offset falls from 180 to 60 with the slider's place at y 100, the limit is 40, and a
    // slider standing at -80 is moved to 40.
    const float lowest = m_base.sliderPosition.y - m_maxOffset.y;
    if (slider.getPosition().y < lowest)
        slider.setPosition(m_base.sliderPosition.x, lowest, m_base.sliderPosition.z);
}

} // namespace qf
