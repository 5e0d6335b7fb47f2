#pragma once

#include "game/shop/model/HandlerLootPiece.h"
#include "gui/controls/FastScroll.h"

namespace qf {

/// The plunder event's ranking, in lines of PanelActivityPieceRankItem; its first child is the sample line.
class AcitvityPieceFastList final : public FastScroll {
public:
    QF_RTTI(AcitvityPieceFastList, FastScroll);

    /// Keeps a copy, and starts again from the first line.
    void addDataList(std::vector<HandlerLootPiece::RankItem> entries);

protected:
    bool onChildrenDataChanged(int index, IWindow* item) override;
    std::unique_ptr<IWindow> cloneChild() override;

private:
    std::vector<HandlerLootPiece::RankItem> m_entries;
};

} // namespace qf
