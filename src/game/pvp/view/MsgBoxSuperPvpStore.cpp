/*
 * Connects the shared refresh-shop box to the peak-arena handler, which supplies the goods, the
 * time of the next refresh and the buy request. Opening the store sends a request and shows the
 * box without waiting, so it first draws what the handler already holds and draws again on the
 * update event. While it is shown, a tick recomputes the countdown from the server's time.
 */
#include "game/pvp/view/MsgBoxSuperPvpStore.h"

#include "game/common/model/HandlerCommon.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "game/shop/model/HandlerMall.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

// One press of the refresh button buys this many refreshes.
constexpr int kRefreshesABuy = 1;

HandlerSuperPvp& superPvp() {
    return *HandlerSuperPvp::getInstance();
}

} // namespace

const std::vector<SECRET_SHOP_SLOT_EX_tag>& PanelSuperPvpStoreItem::getMallItemList() const {
    return superPvp().getSuperPvpStore();
}

void PanelSuperPvpStoreItem::buyItemWithIndex(int index) {
    // The index is passed on unchanged, so it must be a place in the list that getMallItemList
    // returns.
    superPvp().requestSuperPvpStoreBuy(index);
}

bool MsgBoxSuperPvpStore::postAttachedFromXml() {
    bindParts({.sampleCell = "m_GridList/m_Panel0",
               .countdown = "m_Panel/m_Picture1/m_LblLimitTime",
               .refresh = "m_Panel/m_BtnRefresh"});
    // The cells follow the goods also while the box is closed.
    m_handlerEvents.listen(superPvp(), HandlerSuperPvpEvent::SUPER_PVP_STORE_UPDATE,
                           &MsgBoxSuperPvpStore::onSuperPvpStoreUpdate);
    return true;
}

void MsgBoxSuperPvpStore::onShow() {
    tickWhileShown({this, &MsgBoxSuperPvpStore::resetTimeLabel});
    // Draws right away, without waiting for the first tick or the server's answer.
    onSuperPvpStoreUpdate();
    HandlerMall::requestShopFlagClear(EShopType::SHOP_TYPE_SUPER_PVP);
}

void MsgBoxSuperPvpStore::onSuperPvpStoreUpdate() {
    const std::vector<SECRET_SHOP_SLOT_EX_tag>& goods = superPvp().getSuperPvpStore();
    RefreshShop shown{.isLoaded = superPvp().isSuperPvpStoreLoaded()};
    // Copies at most kCells goods: of eight the first six, of four all four. Without the minimum,
    // a shorter list would be read past its end.
    shown.cells.assign(goods.begin(), goods.begin() + static_cast<std::ptrdiff_t>(std::min(goods.size(), kCells)));
    showCells(shown);
    resetTimeLabel();
}

void MsgBoxSuperPvpStore::resetTimeLabel() {
    // The subtraction runs in 64 bits. A refresh at 1000 seen at 940 leaves 60; at 1010 it gives
    // -10, which is shown as 0.
    const int64_t left = int64_t{superPvp().getSuperPvpStoreRefreshTime()} -
                         static_cast<int32_t>(HandlerHeartbeat::getInstance()->getServerTime());
    showCountdown(std::max<int64_t>(0, left));
}

// The server sends the new goods with the refresh that it sold.
void MsgBoxSuperPvpStore::onBtnRefresh() {
    HandlerCommon::getInstance()->requestNormalBuy(kRefreshesABuy, E_NORMAL_BUY_TYPE::PeakArenaShopRefresh);
}

void openSuperPvpStore() {
    superPvp().requestSuperPvpStore();
    MsgBoxSuperPvpStore::getInstance()->showModal();
}

} // namespace qf
