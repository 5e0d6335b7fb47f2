#pragma once

#include "game/gem/view/MsgBoxGemFilter.h"
#include "game/upgrade/view/PanelSaleTab.h"

#include <memory>

namespace qf {

class GemFastList;
class Picture;
class VisibleForverLabel;

/// The sell screen's tab of gems: those of the bag that sit in no slot, for gold. It sends the sale itself, in parts,
/// and asks nothing first. The choice of star and order is kept for the player.
class PanelGemSell final : public PanelSaleTab {
public:
    QF_RTTI(PanelGemSell, PanelSaleTab);

    bool postAttachedFromXml() override;

    /// At each entry to the sell screen.
    void resetUi();
    void updateUi() override;
    void updatePreView() override;
    void onShowFilter();
    /// A sale went through, heard on this tab. A sale that is refused, or heard on another tab, leaves the button
    /// sending nothing until the next entry to the screen.
    void onGemSellUpdate();

private:
    void onSelectAll() override;
    void onBtnSellClicked() override;
    void onSaleEnded() override { m_sellPending = false; }
    std::optional<ToggledItem> toggledItem(const FastListEvent& event) const override;
    bool offersSeveral() const override { return true; }
    void onMenuSelected(const MsgBoxGemFilterEvent& event);
    void showFilterLine();

    Picture* m_PicCoin = nullptr;
    RichLabel* m_LblCoin = nullptr;
    GemFastList* m_GridList = nullptr;
    /// The count of what a star filter lets through, in the list's content, where it scrolls with the gems.
    VisibleForverLabel* m_LblFilter = nullptr;
    /// The line while no star filters the list.
    std::unique_ptr<IWindow> m_filterLine;
    MsgBoxGemFilterEvent m_filter;
    /// From the sending of a sale to its end: the button sends nothing meanwhile.
    bool m_sellPending = false;
};

} // namespace qf
