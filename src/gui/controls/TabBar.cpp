/*
 * Ties a row of tab buttons to the pages they show. Buttons are taken in from the children, either
 * together when the layout is done or one by one as they are added, and each is listened to for
 * its checked event. A refresh then looks up the pages by name and selects the current tab again,
 * which sets the check marks and page visibility. The places that the buttons had when taken in
 * are kept apart from the tabs, so that visible tabs can be packed into them.
 */
#include "gui/controls/TabBar.h"

#include "gui/controls/TabButton.h"

#include <algorithm>

namespace qf {

TabButton* TabBar::getTabButton(int index) const {
    return index >= 0 && index < getTabCount() ? m_tabs[index].button.get() : nullptr;
}

int TabBar::findTab(DispatcherId buttonId) const {
    const auto found = std::ranges::find(m_tabs, buttonId, [](const TAB_INFO_tag& tab) { return tab.button.getId(); });
    return found != m_tabs.end() ? static_cast<int>(found - m_tabs.begin()) : kNoTab;
}

bool TabBar::selectTab(int index) {
    // With three tabs, 7 becomes 2. The -1 of a bar that has no current tab becomes 0, so a
    // refresh selects the first tab.
    m_currentTab = m_tabs.empty() ? kNoTab : std::clamp(index, 0, getTabCount() - 1);
    if (m_currentTab == kNoTab)
        return false;
    for (int tab = 0; tab < getTabCount(); ++tab) {
        m_tabs[tab].button->setChecked(tab == m_currentTab);
        if (IWindow* page = m_tabs[tab].page.get())
            page->setVisible(false);
    }
    // Last, because tabs may share a page.
    if (IWindow* page = m_tabs[m_currentTab].page.get())
        page->setVisible(true);
    return true;
}

void TabBar::onTabButtonChecked(const IEvent& event) {
    // The event is sent here and not in selectTab, so a selection made by code does not announce
    // itself.
    if (const int index = findTab(event.getSenderId()); index != kNoTab && selectTab(index))
        dispatchEvent(TabBarEvent::TAB_CHANGED, {.index = m_currentTab});
}

void TabBar::enableTab(int index, bool enable) {
    if (TabButton* button = getTabButton(index))
        button->setEnabled(enable);
}

void TabBar::showTab(int index, bool show, bool relayout) {
    TabButton* button = getTabButton(index);
    if (!button)
        return;
    button->setVisible(show);
    if (relayout)
        updateTabPos();
}

// With places at x = 0, 100 and 200 and the second tab hidden, the third moves to 100 and the last
// place stays free. A hidden tab keeps its old position until it is shown and laid out again.
void TabBar::updateTabPos() {
    auto place = m_tabPlaces.begin();
    for (const TAB_INFO_tag& tab : m_tabs) {
        if (tab.button->isVisible() && place != m_tabPlaces.end())
            tab.button->setPosition(*place++);
    }
}

bool TabBar::postAttachedFromXml() {
    // From now on onChildAdded takes in a new tab by itself; the children added so far are
    // collected in the next step.
    m_beingBuilt = false;
    recreateTabInfo();
    refreshTabs();
    return true;
}

void TabBar::recreateTabInfo() {
    // The old buttons stop reporting first, because onAddTabButton registers with each button
    // again and a second registration would add to the first.
    for (const TAB_INFO_tag& tab : std::exchange(m_tabs, {}))
        tab.button->unregisterEvent(this);
    m_tabPlaces.clear();
    for (IWindow* child : getChildren())
        onAddTabButton(*child);
}

bool TabBar::onAddTabButton(IWindow& child) {
    auto* button = dynamic_cast<TabButton*>(&child);
    if (!button)
        return false;
    m_tabs.push_back({.button = button});
    m_tabPlaces.push_back(button->getPosition());
    button->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &TabBar::onTabButtonChecked);
    return true;
}

void TabBar::onChildAdded(IWindow& child) {
    if (!m_beingBuilt && onAddTabButton(child))
        refreshTabs();
}

void TabBar::onChildRemoved(IWindow& child) {
    const int index = findTab(child.getDispatcherId());
    if (index == kNoTab)
        return;
    child.unregisterEvent(this);
    m_tabs.erase(m_tabs.begin() + index);
    // When all leave together, no page is shown on the way.
    if (getChildren().empty())
        m_currentTab = kNoTab;
    else
        refreshTabs();
}

void TabBar::onChildrenCleared() {
    // Places stay for tabs that come later, unless every child leaves at once.
    m_tabPlaces.clear();
}

void TabBar::refreshTabs() {
    updateTabInfo();
    selectTab(m_currentTab);
}

// Walks up from the bar's parent to the nearest ancestor with the named id. Without a name, or if
// no ancestor has it, the parent is the root, so pages are then looked for beside the bar.
const IWindow* TabBar::findPageRoot() const {
    const std::string id{getAttributes().getString("bind_view_parent")};
    for (const IWindow* ancestor = getParent(); ancestor && !id.empty(); ancestor = ancestor->getParent()) {
        if (ancestor->getId() == id)
            return ancestor;
    }
    return getParent();
}

void TabBar::updateTabInfo() {
    const IWindow* root = findPageRoot();
    // A bar without a parent keeps the pages it found before.
    if (!root)
        return;
    for (TAB_INFO_tag& tab : m_tabs)
        tab.page = root->findChildById(tab.button->getAttributes().getString("bind_view"));
}

bool TabBar::systemRenderChildren(const RenderData& data) {
    const auto draw = [&](int index) {
        if (IWindow* child = getChildByIndex(index))
            child->systemRender(data);
    };
    // Tab indices serve as child indices here, which relies on the children being the tab buttons,
    // in the same order.
    for (int index = 0; index < getTabCount(); ++index) {
        if (index != m_currentTab)
            draw(index);
    }
    // The checked tab lies above its neighbours.
    draw(m_currentTab);
    return true;
}

} // namespace qf
