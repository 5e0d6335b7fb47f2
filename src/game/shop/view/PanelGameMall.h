#pragma once

#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class PanelShopItem;
struct PanelShopItemEvent;

/// The shop menus on the card recruit page, one cell each. A tap leads to the draw result page, whose buttons buy
/// the tapped cell's draws through this list.
class PanelGameMall final : public Panel {
public:
    QF_RTTI(PanelGameMall, Panel);

    bool postAttachedFromXml() override;

    /// Builds a cell for each of the shops' menus.
    void refresh();
    /// Buys one or five of the tapped cell's draws, once the money is checked; nothing when no cell was tapped.
    void buyCurItem(int count);
    void releaseMallItems();

    const PanelShopItem* getCurItem() const;

private:
    void onMallItemClicked(const PanelShopItemEvent& event);
    void setMallItemBuy();
    void setMallItemBuyEnd();

    RowList<PanelShopItem> m_items;
    Handle<PanelShopItem> m_current;
    /// A purchase of the tapped cell is under way: the cells' buttons are off until it ends.
    bool m_isBuying = false;
};

} // namespace qf
