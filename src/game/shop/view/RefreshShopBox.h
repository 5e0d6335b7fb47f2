#pragma once

#include "game/common/view/PanelModal.h"
#include "game/shop/model/RefreshShops.h"
#include "game/shop/view/PanelBaseMallItem.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class RichLabel;

/// What the boxes of the refreshing shops share: a grid of cells made from its sample, the time left until the
/// server replaces the goods, a close button and, for some, a button that buys an early refresh.
class RefreshShopBox : public PanelModal {
public:
    QF_RTTI(RefreshShopBox, PanelModal);

protected:
    struct Parts {
        /// Optional: a box without a sample keeps cells of its own and does not call `showCells`.
        const char* sampleCell = nullptr;
        const char* countdown;
        /// Optional, like the next.
        const char* emptyList = nullptr;
        const char* refresh = nullptr;
        /// Whether an early refresh is offered only while the shop has goods.
        bool refreshNeedsGoods = false;
    };

    /// Binds the parts and the close button; the refresh button calls `onBtnRefresh`.
    void bindParts(const Parts& parts);
    virtual void onBtnRefresh() {}

    /// One cell a goods of the shop, in order; the cells that are there already are refilled in place. Before the
    /// shop's first list there are none, and no mark of an empty shop: what the cells held then was another player's,
    /// before a restart.
    void showCells(const RefreshShop& shop);
    void showCountdown(int64_t seconds);
    void clearCountdown();

private:
    RowList<PanelBaseMallItem> m_cells;
    RichLabel* m_LblCountdown = nullptr;
    IWindow* m_EmptyList = nullptr;
    Button* m_BtnRefresh = nullptr;
    bool m_refreshNeedsGoods = false;
};

} // namespace qf
