/*
 * Binds the ranking's scrolling rows to a data count: each row is filled by its index or hidden
 * when out of range, and new rows are clones of the first child.
 */
#include "game/activity/view/ConsumeRankFastList.h"

#include "game/activity/view/PanelConsumeRankItem.h"
#include "gui/layout/UiParser.h"

namespace qf {

void ConsumeRankFastList::addDataList(int32_t count) {
    m_iDataCount = count;
    // Rows are cloned from the first child, so without one only the count is stored.
    if (getChildCount() > 0)
        setItemCount(count);
}

void ConsumeRankFastList::removeAllChild() {
    setItemCount(0);
}

bool ConsumeRankFastList::onChildrenDataChanged(int index, IWindow* item) {
    if (!item)
        return false;
    if (index < 0 || index >= m_iDataCount) {
        item->setVisible(false);
        return false;
    }
    item->setVisible(true);
    auto* line = dynamic_cast<PanelConsumeRankItem*>(item);
    if (line)
        line->setupUi(index);
    return line != nullptr;
}

std::unique_ptr<IWindow> ConsumeRankFastList::cloneChild() {
    const auto* sample = dynamic_cast<PanelConsumeRankItem*>(getChildByIndex(0));
    return sample ? cloneWindow(*sample) : nullptr;
}

} // namespace qf
