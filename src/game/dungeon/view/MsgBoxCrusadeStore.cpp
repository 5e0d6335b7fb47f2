/*
 * The box and its cells draw straight from the list that the crusade handler holds and keep no
 * copy of it. Showing the box registers for updates, then draws once from what the handler already
 * has; each later store update draws again. A paid refresh takes a longer way round: the common
 * handler reports the purchase, the box asks for the store again, and the answer comes back as an
 * ordinary store update.
 */
#include "game/dungeon/view/MsgBoxCrusadeStore.h"

#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/HandlerCommon.h"
#include "game/dungeon/model/HandlerCrusade.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/controls/GridList.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

HandlerCrusade& crusade() {
    return *HandlerCrusade::getInstance();
}

} // namespace

const std::vector<SECRET_SHOP_SLOT_EX_tag>& CrusadeStoreItem::getMallItemList() const {
    return crusade().getStoreItems();
}

void CrusadeStoreItem::buyItemWithIndex(int index) {
    crusade().requestPurchaseWithIndex(index);
}

// The store's goods are only looked at: a card leads nowhere from here.
uint32_t CrusadeStoreItem::getCardViewDisplayMode() const {
    return CardViewMode::Plain;
}

uint32_t CrusadeStoreItem::getHeroViewDiaplayMode() const {
    return MsgBoxHeroView::MODE_VIEW;
}

bool MsgBoxCrusadeStore::postAttachedFromXml() {
    bindParts({.countdown = "m_Panel/m_Panel/m_Picture1/m_LblLimitTime", .refresh = "m_Panel/m_Panel/m_BtnRefresh"});
    m_GridList = bind<GridList>("m_Panel/m_GridList");
    m_GridList->setScrollState(SCROLL_STATE_HORIZONTAL, true);
    bindEach(m_cells, "m_Panel/m_GridList/m_Panel#0", 0);
    // Cells stay hidden until onStoreUpdate finds a row for them, so the layout's placeholders
    // never appear as goods.
    for (CrusadeStoreItem* cell : m_cells)
        cell->setVisible(false);
    return true;
}

void MsgBoxCrusadeStore::onShow() {
    whileShown().listen(crusade(), HandlerCrusadeEvent::CRUSADE_STORE_UPDATE, &MsgBoxCrusadeStore::onStoreUpdate);
    whileShown().listen(*HandlerCommon::getInstance(), HandlerCommonEvent::NORMAL_BUY_UPDATE,
                        &MsgBoxCrusadeStore::onPurchase);
    tickWhileShown({this, &MsgBoxCrusadeStore::resetTimeLabel});
    // The list may have come before the box was shown, and no event would announce it again, so
    // the first drawing is called directly.
    onStoreUpdate();
    m_GridList->scrollToPageX(0);
    HandlerMall::requestShopFlagClear(EShopType::SHOP_TYPE_CRUSADE);
}

void MsgBoxCrusadeStore::onStoreUpdate() {
    const size_t count = crusade().getNumStoreItems();
    for (size_t index = 0; index < kNumCells; ++index) {
        // Each cell is hidden first and shown again only when the list has its row. With five
        // goods, cells 0 to 4 get rows 0 to 4 and cells 5 to 7 stay hidden; rows from 8 on have no
        // cell.
        m_cells[index]->setVisible(false);
        if (index < count) {
            m_cells[index]->setVisible(true);
            m_cells[index]->setItemIndex(static_cast<int>(index));
        }
    }
    resetTimeLabel();
}

// Before the first list the label stays empty; at zero it stays at zero until the server's new goods.
void MsgBoxCrusadeStore::resetTimeLabel() {
    const RefreshShop& store = crusade().getStore();
    if (!store.isLoaded)
        return clearCountdown();
    // Counts against the server's time rather than the device's clock, which the player can
    // change.
    showCountdown(store.secondsToRefresh(HandlerHeartbeat::getInstance()->getServerTime()));
}

void MsgBoxCrusadeStore::onBtnRefresh() {
    HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::CrusadeShopRefresh);
}

// A refresh bought is seen by asking for the store again.
void MsgBoxCrusadeStore::onPurchase(const HandlerCommonEvent& purchase) {
    // The event reports other purchases too, so both the type and the bought state must match
    // before the store is queried.
    if (purchase.type == E_NORMAL_BUY_TYPE::CrusadeShopRefresh && purchase.state == HandlerCommonEvent::kBought)
        crusade().queryStoreList();
}

} // namespace qf
