/*
 * Shows a total and an award's cash value in one line, beside a button that opens the benefit box
 * and carries a hint mark. setupUi writes the text and then calls both event handlers itself, so
 * the mark and the event tip are current before any event has come. Later events go through the
 * same two handlers.
 */
#include "game/shop/view/PanelMoreRechargeReward.h"

#include "base/Translate.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/PictureMarking.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/shop/view/MsgBoxRechargeBenefit.h"
#include "game/shop/view/RechargeEventTip.h"
#include "gui/controls/Button.h"

namespace qf {

bool PanelMoreRechargeReward::postAttachedFromXml() {
    m_LblMoreRechargeReward = bind<RichLabel>("m_LblMoreRechargeReward");
    m_BtnShowAward = bindButton("m_BtnShowAward", [] { MsgBoxRechargeBenefit::getInstance()->showModal(); });
    m_PicShowAwardHint = m_BtnShowAward->bind<PictureMarking>("m_PicShowAwardHint");
    m_PicShowAwardHint->setCount(0);
    m_LblRandEventDesc = bind<RichLabel>("m_LblRandEventDesc");
    m_LblRandEventDesc->setVisible(false);
    // The tip is handed references to these three controls, so they must be bound first.
    m_eventTip.bind(*this, *m_LblMoreRechargeReward, *m_BtnShowAward, *m_LblRandEventDesc);
    m_handlerEvents.listen(*HandlerAssistant::getInstance(), DailyTaskEvent::RANDOM_EVENT,
                           &PanelMoreRechargeReward::onRandomEvent);
    m_handlerEvents.listen(*HandlerRecharge::getInstance(), HandlerRechargeEvent::RECHARGE_HINT_UPDATE,
                           &PanelMoreRechargeReward::onRechargeHintUpdate);
    return true;
}

void PanelMoreRechargeReward::setupUi(const HandlerRecharge::RECHARGE_AWARD_tag& award, int32_t total) {
    m_LblMoreRechargeReward->setText(trMarkup("MALL_MORE_RECHARGE_REWARD_#0_#1",
                                              StringUtilEx::formatStringWithComma(int64_t{total}),
                                              StringUtilEx::formatStringWithComma(int64_t{award.CashVal})));
    onRechargeHintUpdate();
    onRandomEvent();
}

void PanelMoreRechargeReward::onRechargeHintUpdate() {
    // The mark works as a flag and not as a tally: it gets 1 when there is a benefit and 0 when
    // there is none.
    m_PicShowAwardHint->setCount(HandlerRecharge::getInstance()->hasTotalRechargeBenefit() ? 1 : 0);
}

void PanelMoreRechargeReward::onRandomEvent() {
    m_eventTip.layout();
}

} // namespace qf
