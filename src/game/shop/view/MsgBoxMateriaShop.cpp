/*
 * Shows the materia shop's goods with a countdown to their next refresh. The goods live in
 * HandlerMall: the box draws what is there, asks the server for news, and draws again on each
 * MATERIA_SHOP_REFRESH.
 */
#include "game/shop/view/MsgBoxMateriaShop.h"

#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/shop/model/HandlerMall.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

HandlerMall& mall() {
    return *HandlerMall::getInstance();
}

} // namespace

bool MsgBoxMateriaShop::postAttachedFromXml() {
    bindParts({.sampleCell = "m_GridList/m_PanelStoreItem",
               .countdown = "m_Panel/m_Picture1/m_LblLimitTime",
               .emptyList = "m_EmptyList",
               .refresh = "m_Panel/m_BtnRefresh",
               .refreshNeedsGoods = true});
    return true;
}

void MsgBoxMateriaShop::onShow() {
    HandlerMall::requestShopFlagClear(EShopType::SHOP_TYPE_MATERIA);
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::MateriaShop);
    // Listening starts before the request below, and the refresh in between fills the box with
    // known goods while the answer is on its way.
    whileShown().listen(mall(), HandlerMallEvent::MATERIA_SHOP_REFRESH, &MsgBoxMateriaShop::refresh);
    tickWhileShown({this, &MsgBoxMateriaShop::onUpdateTimeCount});
    refresh();
    HandlerMall::requestMateriaShopInfo();
}

void MsgBoxMateriaShop::refresh() {
    showCells(mall().getMateriaShop());
    // Updates the label together with the goods instead of leaving the old time until the next
    // tick.
    onUpdateTimeCount();
}

// Before the first list the label stays empty; at zero it stays at zero until the server's new goods.
void MsgBoxMateriaShop::onUpdateTimeCount() {
    const RefreshShop& shop = mall().getMateriaShop();
    if (shop.isLoaded)
        showCountdown(shop.secondsToRefresh(HandlerHeartbeat::getInstance()->getServerTime()));
    else
        clearCountdown();
}

void MsgBoxMateriaShop::onBtnRefresh() {
    // Only asks to buy one refresh; the cells change when the shop's event arrives.
    HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::MateriaShopRefresh);
}

} // namespace qf
