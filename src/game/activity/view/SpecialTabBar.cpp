#include "game/activity/view/SpecialTabBar.h"

#include "game/activity/view/SpecialTabItem.h"
#include "gui/controls/TabBar.h"

#include <algorithm>

namespace qf {
namespace {

/// Less than a pixel off an end of the row still stands at it.
constexpr float kScrollTolerance = 0.5f;

} // namespace

bool SpecialTabBar::postAttachedFromXml() {
    IWindow* parent = getParent();
    if (!parent)
        return false;
    // Tabs stand in a row that scrolls sideways only, and springs back when dragged past an end; the layout gives the
    // bar only what every window has.
    setListState(LIST_STATE_ROW, true);
    setListState(LIST_STATE_COLUMN | LIST_STATE_WINDOWED, false);
    setScrollState(SCROLL_STATE_HORIZONTAL, true);
    setScrollState(SCROLL_STATE_VERTICAL, false);
    const std::vector<IWindow*> children = getChildren();
    for (size_t index = 0; index < children.size(); ++index) {
        auto* item = dynamic_cast<SpecialTabItem*>(children[index]);
        if (!item)
            continue;
        item->setIndex(static_cast<int>(index));
        item->registerEvent(SpecialTabItemEvent::SPECIALTAB_CHECKED, this, &SpecialTabBar::onTabItemChecked);
        m_entries.push_back({.item = item, .viewId = item->getBindViewName()});
        if (m_pageWidth == 0)
            m_pageWidth = item->getSize().x;
    }
    selectTab(m_current);
    setPageSize(m_pageWidth, 0, 0);
    return true;
}

SpecialTabItem* SpecialTabBar::itemAt(int index) const {
    return index >= 0 && index < getTabCount() ? m_entries[static_cast<size_t>(index)].item.get() : nullptr;
}

IWindow* SpecialTabBar::getTabView(int index) const {
    if (!itemAt(index))
        return nullptr;
    const Entry& entry = m_entries[static_cast<size_t>(index)];
    if (!entry.view && !entry.viewId.empty() && getParent())
        entry.view = getParent()->find(entry.viewId);
    return entry.view.get();
}

bool SpecialTabBar::isTabShown(int index) const {
    const SpecialTabItem* item = itemAt(index);
    return item && item->isVisible();
}

bool SpecialTabBar::selectTab(int index) {
    if (m_entries.empty()) {
        m_current = kNoTab;
        return false;
    }
    index = std::clamp(index, 0, getTabCount() - 1);
    for (size_t entry = 0; entry < m_entries.size(); ++entry) {
        if (SpecialTabItem* item = m_entries[entry].item.get())
            item->setCheck(static_cast<int>(entry) == index);
        if (IWindow* view = getTabView(static_cast<int>(entry)))
            view->setVisible(false);
    }
    if (IWindow* view = getTabView(index))
        view->setVisible(true);
    m_current = index;
    dispatchEvent(TabBarEvent::TAB_CHANGED, {.index = index});
    return true;
}

void SpecialTabBar::showTab(int index, bool visible) {
    SpecialTabItem* item = itemAt(index);
    if (!item || item->isVisible() == visible)
        return;
    item->setVisible(visible);
    detachChild(item);
    // Back at its own child position, or at the end of a row that has fewer children now.
    if (visible)
        addChild(item, std::min(index, getChildCount()));
    requestLayout();
    // A shorter row may now end before the place it was scrolled to.
    limitScrollPosition(getMaxScrollPosition());
}

void SpecialTabBar::showMarking(int index, int count) {
    if (SpecialTabItem* item = itemAt(index))
        item->setMarking(count);
}

// A press while the row still glides turns from the page in view, not from the one it is gliding to.
bool SpecialTabBar::showNextTab() {
    const int page = getPageIndexX() + 1;
    scrollToPageX(page);
    return static_cast<float>(page) * m_pageWidth <= getMaxScrollPosition().x + kScrollTolerance;
}

bool SpecialTabBar::showPrevTab() {
    const int page = getPageIndexX() - 1;
    scrollToPageX(page);
    return static_cast<float>(page) * m_pageWidth > kScrollTolerance;
}

void SpecialTabBar::onTabItemChecked(const SpecialTabItemEvent& event) {
    selectTab(event.index);
}

} // namespace qf
