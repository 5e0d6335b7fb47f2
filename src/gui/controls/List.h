#pragma once

#include "gui/controls/ScrollContainer.h"

namespace qf {

/// The bits of a layout's "list_state". They place the items; the scroll state decides how they are dragged.
enum ListState : uint32_t {
    LIST_STATE_ROW = 0x1,
    LIST_STATE_COLUMN = 0x2,
    LIST_STATE_RELAYOUT = 0x4, ///< Set it after resizing an item.
    LIST_STATE_WINDOWED = 0x8, ///< All items are as large as the first, so only those in view need be visited.
};

/// A scroll container that lines its children up, when they are next drawn, touched or measured.
class List : public ScrollContainer {
public:
    QF_RTTI(List, ScrollContainer);
    QF_COPIED_FROM_LAYOUT_STATE(List);

    static constexpr uint32_t kDefaultListState = LIST_STATE_COLUMN | LIST_STATE_WINDOWED;

    uint32_t getListState() const { return m_listState; }
    bool hasListState(uint32_t bits) const { return (m_listState & bits) != 0; }
    bool setListState(uint32_t bits, bool on) { return setBits(m_listState, bits, on); }
    void resetListState(uint32_t state) { m_listState = state; }
    /// Drawing carries the layout out, so the next frame must be drawn.
    void requestLayout() {
        setListState(LIST_STATE_RELAYOUT, true);
        markForRedraw();
    }

    using IWindow::setScrollPosition;
    using IWindow::setSize;
    void setScrollPosition(float x, float y, float z) override;
    void setSize(float x, float y, float z) override;
    const Vector3& getContentSize() override;
    IWindow* findChildUnderPoint(const Vector3& point) override;
    IWindow* findWindowUnderPoint(const Vector3& point) override;

    virtual void updateChildrenPos();
    /// Works out how many items can be in view.
    virtual void adjustActionNum();

protected:
    void updateLayout();
    /// Puts the children one after another from `cursor` on, ignoring their scale, and returns where that ends.
    Vector3 lineUpChildren(Vector3 cursor, const Vector3& gap);
    /// How many times the first child, unscaled, fits into the scroll position.
    int getScrolledItems() const;
    /// Raises GLOBAL_LIST_SLIDE, unless the list rests against an end.
    void announceSlide();

    // The children in view, as indices that need not exist: in the order of drawing, and in that of touching.
    virtual int getShownCount() const { return m_visibleCount; }
    virtual int getDrawnIndex(int step) const { return m_firstVisible + step; }
    virtual int getTouchedIndex(int step) const { return getDrawnIndex(step); }

    void onChildrenChanged() override { requestLayout(); }
    void render(const RenderData& data) override;
    bool systemRenderChildren(const RenderData& data) override;
    bool systemAfterRenderChildren() override;

    /// With 0, every child takes part.
    int m_visibleCount = 0;
    int m_firstVisible = 0;

private:
    IWindow* askShownChildren(const Vector3& point, IWindow* (*question)(IWindow&, const Vector3&));

    uint32_t m_listState = kDefaultListState;
};

struct ListParser : ControlParser<ListParser, List, ScrollContainerParser> {
    QF_RTTI(ListParser, ScrollContainerParser);
    static void read(const LayoutElement& element, List& list);
    static void copy(const List& from, List& to);
};

QF_PARSER_TEMPLATE(ListParserTemplate, ListParser);

} // namespace qf
