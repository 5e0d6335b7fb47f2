/*
 * Lets the player choose a count of keys and either exchange points for them or buy them with
 * cash. setupUi() sets the mode, the unit value and the first count; after that each change of the
 * count goes through resetUi(), which works out the cost and redraws. The exchange is sent
 * directly, while buying passes through a question and then the cash check. The box closes after a
 * request is sent.
 */
#include "game/activity/view/MsgBoxExchange.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerCapsule.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool MsgBoxExchange::postAttachedFromXml() {
    bindButton("m_Panel/m_BtnClose", &MsgBoxExchange::closeModal);
    m_BtnExchange = bindButton("m_Capsule/m_BtnExchange", &MsgBoxExchange::onBtnExchangeClick);
    bind<Picture>("m_Capsule/m_BtnExchange/m_PicCash");
    m_RLCountJiFen = bind<RichLabel>("m_Capsule/m_BtnExchange/m_RLCountJiFen");
    m_RLExchangeCount = bind<RichLabel>("m_Capsule/m_PictureBg/m_RLExchangeCount");
    bindButton("m_Capsule/m_BtnAdd", &MsgBoxExchange::onBtnAddClick);
    bindButton("m_Capsule/m_BtnReduce", &MsgBoxExchange::onBtnReduceClick);
    bind<Picture>("m_Capsule/m_PicItem");
    m_LblInterTitle = bind<RichLabel>("m_Capsule/m_LblInterTitle");
    m_BtnBuy = bindButton("m_Capsule/m_BtnBuy", &MsgBoxExchange::onBtnBuyClick);
    m_PicLine = bind<Picture>("m_Capsule/m_BtnBuy/m_PicLine");
    m_RLCashCount = bind<RichLabel>("m_Capsule/m_BtnBuy/m_RLCashCount");
    m_RLDes = bind<RichLabel>("m_Capsule/m_RLDes");
    HandlerCapsule::getInstance()->registerEvent(HandlerCapsuleEvent::ACT_CAPSULE_EXCHANGE, this,
                                                 &MsgBoxExchange::updateCapsuleInfo);
    return true;
}

// Has to run before the box is of use, since the unit value and the mode steer all later sums.
// Buying starts at a count of 1 and exchanging at the highest count that the handler allows.
void MsgBoxExchange::setupUi(WinEnum mode, int32_t unitValue) {
    m_mode = mode;
    m_unitValue = unitValue;
    const bool buying = mode == WinEnum::Buy;
    m_BtnBuy->setVisible(buying);
    m_BtnExchange->setVisible(!buying);
    if (buying) {
        m_LblInterTitle->setText(trMarkup("ACTIV_CAP_INTER_GET_TITEL"));
        m_count = 1;
    } else {
        m_LblInterTitle->setText(
            trMarkup("ACTIV_CAP_INTER_EXCHANGE_TITEL", HandlerCapsule::getInstance()->getMazeTreasureSoces()));
        m_count = HandlerCapsule::getInstance()->getExchangeMaxCount();
    }
    resetUi();
}

// Works out m_cost as well as the texts. The exchange and buy buttons use that stored value, so a
// change of count, mode or unit value has to end here.
void MsgBoxExchange::resetUi() {
    const HandlerCapsule& capsules = *HandlerCapsule::getInstance();
    m_RLExchangeCount->setText(formatText("#0", m_count));
    // The price before any discount: a unit value of 50 and a count of 3 give 150.
    m_fullCost = m_unitValue * m_count;
    if (m_mode == WinEnum::Exchange) {
        m_cost = m_fullCost;
        const bool enough = m_cost <= capsules.getMazeTreasureSoces();
        m_RLCountJiFen->setText(trMarkup(enough ? "ACTIV_CAP_NEED_ENGOUH_#0" : "ACTIV_CAP_NEED_NO_ENGOUH_#0", m_cost));
        m_RLDes->setText(trMarkup("ACTIV_CAP_EXCHANGE_DES", capsules.getMazeTreasureSoces()));
        // The rest concerns buying, whose button is hidden in this mode.
        return;
    }
    m_cost = capsules.getBuyNeedCost(m_count, m_unitValue);
    const bool enough = m_cost <= HandlerRole::getInstance()->getCash();
    // A discount is recognised by the price alone. If the full cost is 150 and the handler asks
    // 120, the line is shown and the text names both; if it asks 150, the line is hidden and one
    // price is named.
    const bool discounted = m_cost != m_fullCost;
    m_PicLine->setVisible(discounted);
    if (discounted)
        m_RLCashCount->setText(trMarkup(
            enough ? "ACTIV_CAP_NEED_DIS_ENGOUH_#0_#1" : "ACTIV_CAP_NEED_DIS_NO_ENGOUH_#0_#1", m_fullCost, m_cost));
    else
        m_RLCashCount->setText(trMarkup(enough ? "ACTIV_CAP_NEED_ENGOUH_#0" : "ACTIV_CAP_NEED_NO_ENGOUH_#0", m_cost));
    m_RLDes->setText(trMarkup("ACTIV_CAP_BUY_DES_#0_#1_#2_#3", capsules.getBuyCountDiscount(),
                              capsules.getBuyDiscountText(), capsules.getBuyCountTodayCount(),
                              capsules.getBuyCountDiscount()));
}

void MsgBoxExchange::updateCapsuleInfo() {
    // An exchange's answer may come while the player is already buying: that box keeps buying, its figures refreshed.
    if (isShowing() && m_mode == WinEnum::Buy) {
        resetUi();
        return;
    }
    // Starts the exchange afresh with the same unit value, so the count returns to the highest one
    // now allowed. This also happens while the box is closed.
    setupUi(WinEnum::Exchange, m_unitValue);
}

void MsgBoxExchange::onBtnAddClick() {
    ++m_count;
    resetUi();
}

void MsgBoxExchange::onBtnReduceClick() {
    // The count never goes below 1: 3 becomes 2, 2 becomes 1, and 1 stays. A count of 0, if the
    // handler gave that as its highest, becomes 1.
    m_count = m_count >= 2 ? m_count - 1 : 1;
    resetUi();
}

void MsgBoxExchange::onBtnExchangeClick() {
    // The points are read again at the press, as they may have changed since m_cost was drawn. On
    // a shortage the box stays open.
    if (HandlerCapsule::getInstance()->getMazeTreasureSoces() < m_cost) {
        noticeText(trMarkup("ACTIV_CAP_BUY_SECOES_NO_COST_#0_#1", m_cost), {.slideIn = false});
        return;
    }
    HandlerCapsule::requestMazeExchangeKeyInfo(m_count);
    closeModal();
}

void MsgBoxExchange::onBtnBuyClick() {
    // Count and cost are copied for the callback, as an update may redraw the box while the
    // question is open. The purchase thus keeps to the figures that the question named.
    const int32_t count = m_count;
    const int32_t cost = m_cost;
    std::string question = trMarkup("ACTIV_CAP_BUY_KEY_#0_#1", cost, count);
    confirm(question, {this, [this, count, cost, question] { onCommitBuyKeyCount(count, cost, question); }},
            {.closeButton = true});
}

// The cost serves the cash check only; the request that follows carries just the count. The
// question is handed on to pay() with the same wording that the player has confirmed.
void MsgBoxExchange::onCommitBuyKeyCount(int32_t count, int32_t cost, const std::string& question) {
    // Whatever the cash check decides, the box has done its part: a shortage leaves it closed, with nothing sent.
    pay(money_type::Cash, cost, {this, [this, count] { onMsgBoxBuyKeyClick(count); }},
        {.question = question, .onRefused = {this, [this] { closeModal(); }}});
}

// Reached through the callback given to pay(), so the count is the one captured with the question
// and not the present m_count.
void MsgBoxExchange::onMsgBoxBuyKeyClick(int32_t count) {
    HandlerCapsule::requestMazeBuyKeyInfo(count);
    closeModal();
}

} // namespace qf
