/*
 * Scrolls a list by whole pages and enables each arrow only while content remains on its side;
 * bind has to run first, as it sets the pointers that the rest uses.
 */
#include "game/activity/view/TierPager.h"

#include "gui/controls/Button.h"
#include "gui/controls/List.h"

namespace qf {

void TierPager::bind(IWindow& owner, const char* listPath, const char* leftPath, const char* rightPath) {
    m_list = owner.bind<List>(listPath);
    m_left = owner.bindButton(leftPath, [this] { onBtnLeft(); });
    m_right = owner.bindButton(rightPath, [this] { onBtnRight(); });
    // The position read right after a page turn may not be the final one, so the arrows are judged
    // again here.
    m_list->registerEvent(ScrollEvent::SCROLL_ACTION_STOP, m_list, [this] { updateScrollBtn(); });
}

void TierPager::scrollTo(size_t page, size_t tiers) {
    if (m_list->getContentSize().x <= 0)
        m_list->setContentSize(static_cast<float>(tiers) * m_list->getPageSize().x, 0, 0);
    m_list->scrollToPageX(static_cast<int>(page));
    updateScrollBtn();
}

void TierPager::updateScrollBtn() {
    const float position = m_list->getScrollPosition().x;
    m_left->setEnabled(position > 0);
    // With a view 600 wide and content of 1800, the right arrow goes off at position 1200.
    m_right->setEnabled(position + m_list->getSize().x < m_list->getContentSize().x);
}

void TierPager::onBtnLeft() {
    m_list->scrollToPageX(m_list->getPageIndexX() - 1);
    updateScrollBtn();
}

void TierPager::onBtnRight() {
    m_list->scrollToPageX(m_list->getPageIndexX() + 1);
    updateScrollBtn();
}

} // namespace qf
