/*
 * Requests the cash figures at each showing and fills two labels when the role handler raises its
 * event. Until then the labels keep their former text, which a game reset blanks.
 */
#include "game/role/view/MsgBoxCashInfo.h"

#include "base/Translate.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Offers.h"

namespace qf {

bool MsgBoxCashInfo::postAttachedFromXml() {
    m_RLPurchaseCash = bind<RichLabel>("null/m_RLPurchaseCash");
    m_RLFreeCash = bind<RichLabel>("null/m_RLFreeCash");
    bindButton("m_BtnClose", &MsgBoxCashInfo::closeModal);
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_CHARGE_CASH,
                           &MsgBoxCashInfo::onChargeCash);
    return true;
}

void MsgBoxCashInfo::onGameReset() {
    m_RLPurchaseCash->setText("");
    m_RLFreeCash->setText("");
}

void MsgBoxCashInfo::onShow() {
    IMsgMgr::getInstance()->sendMessage(MsgGetChargeCash{});
}

void MsgBoxCashInfo::onChargeCash() {
    const HandlerRole& player = *HandlerRole::getInstance();
    const int64_t purchased = player.getProfile().purchasedCash;
    m_RLPurchaseCash->setText(tr("CASH_INFO_PURCHASE_#0", purchased));
    // The free part is not read from the profile but is what remains of the total: 500 cash with
    // 120 purchased leaves 380.
    m_RLFreeCash->setText(tr("CASH_INFO_FREE_#0", player.getCash() - purchased));
}

} // namespace qf
