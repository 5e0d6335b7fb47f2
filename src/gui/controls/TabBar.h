#pragma once

#include "gui/layout/ControlParser.h"

namespace qf {

class TabButton;

struct TabBarEvent : Event<TabBarEvent> {
    /// Only a touch raises it.
    static constexpr Name TAB_CHANGED{"TAB_CHNAGED"};

    int index = 0;
};

/// Keeps exactly one of its children, which are TabButtons, checked, and shows only that tab's page. A tab names its
/// page in the dynamic attribute "bind_view". Pages are the bar's siblings, or else the children of the ancestor
/// that the bar's "bind_view_parent" names.
class TabBar : public IWindow {
public:
    QF_RTTI(TabBar, IWindow);

    static constexpr int kNoTab = -1;

    /// Clamps the index. False if there are no tabs.
    bool selectTab(int index);
    int getCurrentTab() const { return m_currentTab; }
    int getTabCount() const { return static_cast<int>(m_tabs.size()); }
    /// Null for an index out of range.
    TabButton* getTabButton(int index) const;

    void enableTab(int index, bool enable);
    /// With `relayout`, the visible tabs close ranks.
    void showTab(int index, bool show, bool relayout);

    /// Takes in the tab buttons among the children, and notes their places.
    void recreateTabInfo();
    /// Looks the pages up again.
    void updateTabInfo();
    /// Moves the visible tabs into the leading places.
    void updateTabPos();

    bool postAttachedFromXml() override;

protected:
    void onChildAdded(IWindow& child) override;
    void onChildRemoved(IWindow& child) override;
    void onChildrenCleared() override;
    bool systemRenderChildren(const RenderData& data) override;

private:
    friend struct TabBarParser;

    struct TAB_INFO_tag {
        Handle<TabButton> button;
        Handle<IWindow> page;
    };

    bool onAddTabButton(IWindow& child);
    void onTabButtonChecked(const IEvent& event);
    int findTab(DispatcherId buttonId) const;
    const IWindow* findPageRoot() const;
    void refreshTabs();

    std::vector<TAB_INFO_tag> m_tabs;
    std::vector<Vector3> m_tabPlaces;
    int m_currentTab = kNoTab;
    /// A layout adds each child before it reads it, so its tabs are taken in together at the end.
    bool m_beingBuilt = false;
};

/// Reads only what every window has, so that its family can make other strips of tabs too; a `TabBar` it makes takes
/// in its tabs once the layout has added them all.
struct TabBarParser : WindowFactory<TabBar, IWindowParser> {
    QF_RTTI(TabBarParser, IWindowParser);
    bool parseWindow(const LayoutElement& element, IWindow& window) const override {
        if (!IWindowParser::parseWindow(element, window))
            return false;
        if (auto* bar = dynamic_cast<TabBar*>(&window))
            bar->m_beingBuilt = true;
        return true;
    }
};

QF_PARSER_TEMPLATE(TabBarParserTemplate, TabBarParser);

} // namespace qf
