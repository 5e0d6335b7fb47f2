/*
 * Starts a purchase through HandlerCommon and waits for the event that reports its outcome, which
 * it copies to the caller's result.
 */
#include "game/common/model/NormalBuyATL.h"

#include "game/common/model/HandlerCommon.h"

namespace qf {

void NormalBuyATL::onStart() {
    // A result used before could still say done, so it is cleared first.
    if (m_info.result)
        *m_info.result = {};
    // Listening starts before the request, so an outcome raised during the call is not missed.
    registerEvents();
    HandlerCommon::getInstance()->requestNormalBuy(m_info.count, m_info.type, m_info.param);
}

void NormalBuyATL::registerEvents() {
    m_events.listen(*HandlerCommon::getInstance(),
                    {HandlerCommonEvent::NORMAL_BUY_UPDATE, HandlerCommonEvent::BUY_CANCEL_EVENT},
                    &NormalBuyATL::onOutcome);
    m_isWaiting = true;
}

void NormalBuyATL::unregiserEvents() {
    m_events.clear();
    m_isWaiting = false;
}

void NormalBuyATL::onOutcome(const HandlerCommonEvent& event) {
    // Events carry no id of the step, so type and count tell this purchase from others.
    if (!m_isWaiting || event.type != m_info.type || event.count != m_info.count)
        return;
    unregiserEvents();
    if (!m_info.result)
        return;

    Outcome outcome = Outcome::Cancelled;
    if (event.is(HandlerCommonEvent::NORMAL_BUY_UPDATE))
        outcome = event.state == HandlerCommonEvent::kBought ? Outcome::Bought : Outcome::Refused;
    *m_info.result = {.done = true,
                      .outcome = outcome,
                      .type = event.type,
                      .state = event.state,
                      .param = event.param,
                      .count = event.count};
}

} // namespace qf
