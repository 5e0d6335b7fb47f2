#include "game/shop/view/MsgBoxTimeLimitMall.h"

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

bool MsgBoxTimeLimitMall::postAttachedFromXml() {
    bindParts({.sampleCell = "m_GridList/m_Panel0",
               .countdown = "m_Panel/m_Picture1/m_LblLimitTime",
               .refresh = "m_Panel/m_BtnRefresh"});
    return true;
}

// Whoever opens the shop asks for its goods.
void MsgBoxTimeLimitMall::onShow() {
    HandlerMall::requestShopFlagClear(EShopType::SHOP_TYPE_SECRET);
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::TimeLimitMall);
    whileShown().listen(mall(), HandlerMallEvent::SECRET_MALL_REFRESH, &MsgBoxTimeLimitMall::refresh);
    refresh();
    tickWhileShown({this, &MsgBoxTimeLimitMall::onUpdateTimeCount});
}

void MsgBoxTimeLimitMall::refresh() {
    showCells(mall().getSecretShop());
    onUpdateTimeCount();
}

void MsgBoxTimeLimitMall::onUpdateTimeCount() {
    const RefreshShop& shop = mall().getSecretShop();
    if (shop.isLoaded)
        showCountdown(shop.secondsToRefresh(HandlerHeartbeat::getInstance()->getServerTime()));
    else
        clearCountdown();
}

// The day's purchase checks its limit, asks the player and sends it; the server answers with new goods.
void MsgBoxTimeLimitMall::onBtnRefresh() {
    HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::SecretShopRefresh);
}

} // namespace qf
