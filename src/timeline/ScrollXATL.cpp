#include "timeline/ScrollXATL.h"

#include "gui/controls/ScrollAction.h"

namespace qf {

void ScrollXATL::onStart() {
    m_scrolling = false;
    ScrollAction* carousel = m_info.scroll.get();
    if (!carousel)
        return;
    if (m_info.fromPage != kNoPage)
        carousel->setScrollToPageX(m_info.fromPage);
    if (m_info.toPage == kNoPage)
        return;
    if (!carousel->findRegisterEvent(ScrollEvent::SCROLL_ACTION_STOP, this, &ScrollXATL::onScrollStop))
        carousel->registerEvent(ScrollEvent::SCROLL_ACTION_STOP, this, &ScrollXATL::onScrollStop);
    carousel->scrollToPageX(m_info.toPage, m_info.duration);
    // A short way is taken at once, and no event follows. A carousel that cannot turn sideways is waited on.
    m_scrolling = !carousel->hasScrollState(SCROLL_STATE_HORIZONTAL) || carousel->isTweening();
}

bool ScrollXATL::onInternalUpdate(float /*dt*/) {
    return m_scrolling && m_info.scroll;
}

} // namespace qf
