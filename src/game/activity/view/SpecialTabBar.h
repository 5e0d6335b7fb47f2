#pragma once

#include "gui/controls/List.h"

namespace qf {

class SpecialTabItem;
struct SpecialTabItemEvent;

/// The activity hub's strip: a scrolling row of SpecialTabItems, each showing the view that its button's "bind_view"
/// names among the bar's parent's windows. A hidden tab leaves the row but keeps its index, its view and its dot.
class SpecialTabBar final : public List {
public:
    QF_RTTI(SpecialTabBar, List);

    static constexpr int kNoTab = -1;

    bool postAttachedFromXml() override;

    /// Clamps the index, shows only that tab's view and raises TabBarEvent::TAB_CHANGED, even for the current tab; the
    /// row stays where it stands. False for a bar without tabs.
    bool selectTab(int index);
    int getCurrentTab() const { return m_current; }
    int getTabCount() const { return static_cast<int>(m_entries.size()); }
    /// Null for an index out of range, or a tab without a view.
    IWindow* getTabView(int index) const;
    bool isTabShown(int index) const;
    void showTab(int index, bool visible);
    void showMarking(int index, int count);
    /// Page the row; each answers whether the page it went for lies within the row's reach that way.
    bool showNextTab();
    bool showPrevTab();

private:
    struct Entry {
        Handle<SpecialTabItem> item;
        std::string viewId;
        /// Looked up when first needed, so that views may follow the bar in the layout.
        mutable Handle<IWindow> view;
    };

    void onTabItemChecked(const SpecialTabItemEvent& event);
    SpecialTabItem* itemAt(int index) const;

    std::vector<Entry> m_entries;
    int m_current = 0;
    float m_pageWidth = 0;
};

} // namespace qf
