/*
 * Keeps the ranking entries and fills a line window for whichever index the scroll control asks
 * for, cloning new lines from the first child.
 */
#include "game/shop/view/AcitvityPieceFastList.h"

#include "game/shop/view/PanelActivityPieceRankItem.h"
#include "gui/layout/UiParser.h"

namespace qf {

void AcitvityPieceFastList::addDataList(std::vector<HandlerLootPiece::RankItem> entries) {
    m_entries = std::move(entries);
    // Without a sample line the count is not set, since cloneChild would have nothing to copy.
    if (dynamic_cast<PanelActivityPieceRankItem*>(getChildByIndex(0)))
        setItemCount(static_cast<int>(m_entries.size()));
}

bool AcitvityPieceFastList::onChildrenDataChanged(int index, IWindow* item) {
    if (!item)
        return false;
    if (index < 0 || index >= std::ssize(m_entries)) {
        item->setVisible(false);
        return false;
    }
    // Brings back a line that an index out of range had hidden.
    item->setVisible(true);
    auto* line = dynamic_cast<PanelActivityPieceRankItem*>(item);
    if (line)
        line->setupUi(m_entries[index], index);
    return line != nullptr;
}

std::unique_ptr<IWindow> AcitvityPieceFastList::cloneChild() {
    const auto* sample = dynamic_cast<PanelActivityPieceRankItem*>(getChildByIndex(0));
    return sample ? cloneWindow(*sample) : nullptr;
}

} // namespace qf
