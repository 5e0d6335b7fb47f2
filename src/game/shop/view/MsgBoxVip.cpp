/*
 * Sells a product of VIP time through one shared box. openVipBuy stores the product record before
 * showModal, because onShow builds the texts from it; the join button later buys by the same
 * record's id.
 */
#include "game/shop/view/MsgBoxVip.h"

#include "base/Translate.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/StringUtilEx.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/VipDays.h"
#include "gui/controls/Button.h"

namespace qf {

void MsgBoxVip::openVipBuy(std::string_view productId) {
    MsgBoxVip& box = *getInstance();
    box.m_product = HandlerRecharge::getInstance()->getRechargeOrderInfoById(productId);
    box.showModal();
}

bool MsgBoxVip::postAttachedFromXml() {
    m_BtnJoinStar = bindButton("m_BtnJoinStar", &MsgBoxVip::onBtnJoinStarClicked);
    m_LblIntro = bind<RichLabel>("m_LblIntro");
    bindButton("m_BtnClose", &MsgBoxVip::closeModal);
    return true;
}

void MsgBoxVip::initUIData() {
    const std::string reward = StringUtilEx::formatInt(HandlerMall::getInstance()->getVipRewardCash());
    // The row is looked up by the product's credit rate; a rate that the table lacks leaves the
    // third placeholder empty, while the first two both take the reward.
    const VipDays* days = findRow(kVipDays, &VipDays::creditRate, m_product.creditRate);
    m_LblIntro->setText(trMarkup("VIP_INTRO_#0_#1_#2", reward, reward, days ? tr(days->lastKey) : ""));
    m_BtnJoinStar->setText(trMarkup("VIP_BUY_#0", HandlerRecharge::getProductPrice(m_product)));
}

void MsgBoxVip::onBtnJoinStarClicked() {
    closeModal();
    HandlerRecharge::getInstance()->purchase(m_product.productId);
}

} // namespace qf
