#include "game/shop/view/MsgBoxPeachHouseShop.h"

#include "game/shop/model/HandlerMall.h"

namespace qf {
namespace {

HandlerMall& mall() {
    return *HandlerMall::getInstance();
}

} // namespace

bool MsgBoxPeachHouseShop::postAttachedFromXml() {
    bindParts({.sampleCell = "m_GridList/m_PanelStoreItem",
               .countdown = "m_Panel1/m_Picture2/m_LblNextTime",
               .emptyList = "m_EmptyList"});
    return true;
}

void MsgBoxPeachHouseShop::onShow() {
    whileShown().listen(mall(), HandlerMallEvent::PEACH_HOUSE_ITEMS_LOADED, &MsgBoxPeachHouseShop::refresh);
    m_isReRequestAllowed = true;
    m_isCounting = false;
    // What is known already; before the first list, nothing.
    showCells(mall().getPeachHouse());
    if (!mall().getPeachHouse().isLoaded)
        clearCountdown();
    HandlerMall::requestPeachHouseShopInfo();
}

// A purchase raises the same event, and the cells are refilled in place. The countdown starts with the first list
// after an opening, so that the last opening's passed time asks for nothing.
void MsgBoxPeachHouseShop::refresh() {
    showCells(mall().getPeachHouse());
    if (!std::exchange(m_isCounting, true))
        tickWhileShown({this, &MsgBoxPeachHouseShop::onUpdateTimeCount});
}

void MsgBoxPeachHouseShop::onUpdateTimeCount() {
    if (!mall().getPeachHouse().isLoaded)
        return;
    const int64_t seconds = mall().getPeachHouseShopNextTime();
    if (seconds <= 0 && std::exchange(m_isReRequestAllowed, false))
        HandlerMall::requestPeachHouseShopInfo();
    showCountdown(seconds);
}

} // namespace qf
