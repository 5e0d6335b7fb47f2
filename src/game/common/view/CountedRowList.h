#pragma once

#include "gui/controls/FastScroll.h"
#include "gui/layout/UiParser.h"

namespace qf {

/// A long list that knows only how many rows it has: each row, an `Item` with `setupUi(int32_t index)`, reads its own
/// data by its index as it scrolls into view. The layout's first row is the sample that the others are made from.
template <class Item>
class CountedRowList : public FastScroll {
public:
    void addDataList(int32_t count) {
        m_count = count;
        if (getChildCount() > 0)
            setItemCount(count);
    }
    int32_t getDataCount() const { return m_count; }

protected:
    bool onChildrenDataChanged(int index, IWindow* item) override {
        if (!item)
            return false;
        const bool inside = index >= 0 && index < m_count;
        item->setVisible(inside);
        auto* row = dynamic_cast<Item*>(item);
        if (row && inside)
            row->setupUi(index);
        return row != nullptr;
    }

    std::unique_ptr<IWindow> cloneChild() override {
        const auto* sample = dynamic_cast<Item*>(getChildByIndex(0));
        return sample ? cloneWindow(*sample) : nullptr;
    }

private:
    int32_t m_count = 0;
};

} // namespace qf
