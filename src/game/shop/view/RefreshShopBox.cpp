/*
 * Runs the common parts of a refreshing shop's box: bindParts() connects the controls that the
 * derived box names, and showCells() then fits the grid to the shop's goods. Optional parts that
 * were not named stay null and are skipped.
 */
#include "game/shop/view/RefreshShopBox.h"

#include "base/TimeUtil.h"
#include "gui/controls/Button.h"

namespace qf {

void RefreshShopBox::bindParts(const Parts& parts) {
    if (parts.sampleCell)
        m_cells.bind(*this, parts.sampleCell);
    m_LblCountdown = bind<RichLabel>(parts.countdown);
    m_LblCountdown->setText({});
    if (parts.emptyList) {
        m_EmptyList = bind(parts.emptyList);
        m_EmptyList->setVisible(false);
    }
    if (parts.refresh)
        m_BtnRefresh = bindButton(parts.refresh, [this] { onBtnRefresh(); });
    m_refreshNeedsGoods = parts.refreshNeedsGoods;
    bindButton("m_BtnClose", &RefreshShopBox::closeModal);
}

void RefreshShopBox::showCells(const RefreshShop& shop) {
    m_cells.fit(shop.cells.size());
    // Each cell gets its position in the shop's list as its index, so cell 0 stands for the first
    // goods.
    for (size_t index = 0; index < m_cells.size(); ++index)
        m_cells[index].setItemIndex(static_cast<int>(index));
    // No cells before loading leaves the mark hidden; no cells after loading shows it.
    if (m_EmptyList)
        m_EmptyList->setVisible(shop.isLoaded && shop.cells.empty());
    // Until the first list the button keeps the state it has.
    if (m_BtnRefresh && m_refreshNeedsGoods && shop.isLoaded)
        m_BtnRefresh->setEnabled(!shop.cells.empty());
}

void RefreshShopBox::showCountdown(int64_t seconds) {
    m_LblCountdown->setText(TimeUtil::getTimeDurationStringHMS(seconds));
}

void RefreshShopBox::clearCountdown() {
    m_LblCountdown->setText({});
}

} // namespace qf
