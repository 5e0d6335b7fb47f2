/*
 * Feeds a scroll list from a vector it owns: addInfoList() stores the pieces and sets the count,
 * cloneChild() copies the sample row, and onChildrenDataChanged() fills a row by index.
 */
#include "game/shop/view/PieceInfoFastList.h"

#include "game/shop/view/PanelPieceItem.h"
#include "gui/layout/UiParser.h"

namespace qf {

void PieceInfoFastList::addInfoList(std::vector<PIECE_INFO_tag> pieces) {
    m_pieces = std::move(pieces);
    // The new pieces are stored before the count changes, so a row filled from here on reads them.
    if (dynamic_cast<PanelPieceItem*>(getChildByIndex(0)))
        setItemCount(static_cast<int>(m_pieces.size()));
}

bool PieceInfoFastList::onChildrenDataChanged(int index, IWindow* item) {
    if (!item)
        return false;
    // With 3 pieces, indexes 0 to 2 fill the row, while -1 or 3 hides it.
    const bool isListed = index >= 0 && index < static_cast<int>(m_pieces.size());
    item->setVisible(isListed);
    if (!isListed)
        return false;
    if (auto* cell = dynamic_cast<PanelPieceItem*>(item))
        cell->setupUi(m_pieces[static_cast<size_t>(index)]);
    return true;
}

std::unique_ptr<IWindow> PieceInfoFastList::cloneChild() {
    auto* sample = dynamic_cast<PanelPieceItem*>(getChildByIndex(0));
    return sample ? cloneWindow(*sample) : nullptr;
}

} // namespace qf
