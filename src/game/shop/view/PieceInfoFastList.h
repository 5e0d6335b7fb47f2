#pragma once

#include "game/shop/model/PieceExchange.h"
#include "gui/controls/FastScroll.h"

#include <vector>

namespace qf {

/// The piece screen's list of pieces; its sample item is a PanelPieceItem.
class PieceInfoFastList final : public FastScroll {
public:
    QF_RTTI(PieceInfoFastList, FastScroll);

    /// Starts again from the first.
    void addInfoList(std::vector<PIECE_INFO_tag> pieces);
    void removeAllChild() { addInfoList({}); }
    const std::vector<PIECE_INFO_tag>& getInfoList() const { return m_pieces; }

protected:
    bool onChildrenDataChanged(int index, IWindow* item) override;
    std::unique_ptr<IWindow> cloneChild() override;

private:
    std::vector<PIECE_INFO_tag> m_pieces;
};

} // namespace qf
