#pragma once

#include "gui/controls/FastScroll.h"

namespace qf {

/// The spending ranking's lines, made as they scroll into view from the first line of the layout.
class ConsumeRankFastList final : public FastScroll {
public:
    QF_RTTI(ConsumeRankFastList, FastScroll);

    void addDataList(int32_t count);
    void removeAllChild();

protected:
    bool onChildrenDataChanged(int index, IWindow* item) override;
    std::unique_ptr<IWindow> cloneChild() override;

private:
    int32_t m_iDataCount = 0;
};

} // namespace qf
