#pragma once

#include "gui/controls/ScrollContainer.h"

namespace qf {

struct FastListEvent : Event<FastListEvent> {
    QF_EVENT(BUTTON_CLICKED);
    QF_EVENT(BUTTON_CHECKED);
    QF_EVENT(CHILDREN_DATA_CHANGED);

    /// Null if there is none, if it is gone, or if it is no `T`.
    template <class T = IWindow>
    T* getItem() const {
        return dynamic_cast<T*>(item.get());
    }

    /// The item, or the nearest window that holds it and is a `T`: the button to which a checked toggle belongs.
    template <class T>
    T* findItemOwner() const {
        for (auto* window = getItem<IWindow>(); window; window = window->getParent()) {
            if (auto* owner = dynamic_cast<T*>(window))
                return owner;
        }
        return nullptr;
    }

    /// The button that was clicked or checked.
    Handle<IEventDispatcher> item;
};

/// A list of any length that keeps only enough item windows to cover its view. An item that leaves on one side comes
/// back on the other, bound to another index. The page size is that of one cell, and the layout's first child is the
/// sample item. A subclass holds the data, and overrides `cloneChild` and `onChildrenDataChanged`.
class FastScroll : public ScrollContainer {
public:
    QF_RTTI(FastScroll, ScrollContainer);

    /// The items in each column of a horizontal list. At least 1.
    int getRow() const { return m_row; }
    bool setRow(int row) { return changeLineLength(m_row, row); }
    /// The items in each row of a vertical list. At least 1.
    int getColumn() const { return m_column; }
    bool setColumn(int column) { return changeLineLength(m_column, column); }
    using ScrollContainer::setPageSize;
    void setPageSize(float x, float y, float z) override;

    /// Fits the pool to the view. Call it again after changing the view, the cells or the length of a line.
    void adjustChildNum();
    void adjustChildParam();
    /// The content size that so many items need.
    Vector3 adjustContentSize(int count) const;
    /// For new data: makes room for so many items, and starts again from the first.
    void setItemCount(int count);
    /// For data that changed in place: binds every item again.
    void updateChildrenData();
    /// Places and binds the items as a change of count or cells asked, which drawing does otherwise.
    void updateLayout();

    /// Jumps to a line.
    void scrollToPage(int page);
    /// Jumps to the line that holds the index, as far as the content allows.
    void scrollPageByIndex(int index);
    /// Jumps, within the content, and binds every item again.
    void setScrollPosition(const Vector3& position);
    /// Scrolls, and binds only the items that come into view.
    void setScrollPosition(float x, float y, float z) override;

    /// Register these on an item's buttons to have the list pass their events on.
    void onChildClicked(const IEvent& event) { forward(FastListEvent::BUTTON_CLICKED, event); }
    void onChildChecked(const IEvent& event) { forward(FastListEvent::BUTTON_CHECKED, event); }

    bool postAttachedFromXml() override;

protected:
    /// Shows the data of that index in the item, or hides the item if there is none. This version only shows it.
    virtual bool onChildrenDataChanged(int index, IWindow* item);
    /// A new item, usually `cloneWindow(*getChildByIndex(0))`.
    virtual std::unique_ptr<IWindow> cloneChild() { return nullptr; }

    /// The data index of the cell that the item stands in.
    int getDataIndex(const IWindow& item) const;
    void updateChildrenPos(int firstIndex, const Vector3& scrollPosition);

    void onChildrenChanged() override { requestLayout(); }
    void render(const RenderData& data) override;

    /// Drawing carries the layout out, so the next frame must be drawn.
    void requestLayout() {
        setScrollState(SCROLL_STATE_RELAYOUT, true);
        markForRedraw();
    }

private:
    bool changeLineLength(int& length, int value);
    int getLineLength() const { return getScrollAxis() == kAxisX ? m_row : m_column; }
    void forward(const FastListEvent::Name& name, const IEvent& event);

    /// The pool is a ring: place 0 shows the lowest index. Null for an item that is missing.
    IWindow* getPooledItem(int place) const;
    void recycle(Axis axis, float offset);
    void recycleForward(Axis axis, float old);
    void recycleBackward(Axis axis, float old);
    void moveItem(IWindow& item, Axis axis, float distance);

    int m_head = 0;
    int m_poolSize = 0;
    /// How far an item jumps when it is recycled.
    float m_recycleStep = 0;
    int m_row = 1;
    int m_column = 1;
};

struct FastScrollParser : ControlParser<FastScrollParser, FastScroll, ScrollContainerParser> {
    QF_RTTI(FastScrollParser, ScrollContainerParser);
    static void read(const LayoutElement& element, FastScroll& list);
};

QF_PARSER_TEMPLATE(FastScrollParserTemplate, FastScrollParser);

} // namespace qf
