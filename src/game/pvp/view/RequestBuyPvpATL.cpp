/*
 * Runs one purchase as a timeline step, with two requests to the server and a question to the
 * player between them. onStart asks for the price, onChargeSimulateResult shows it, onConfirmed
 * sends the purchase and onChargeResult reports the outcome. m_answer holds the wait for whichever
 * answer is due, and the ways out all go through finish.
 */
#include "game/pvp/view/RequestBuyPvpATL.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/pvp/model/HandlerPvp.h"
#include "timeline/RootTimeLine.h"

namespace qf {
namespace {

using PvpEvent = HandlerPvpEvent;

std::string_view confirmationKey(MsgChargeTounament::CHARGE_TYPE type) {
    using enum MsgChargeTounament::CHARGE_TYPE;
    switch (type) {
    case ClassicCount: return "PVP_CHARGE_CLASSIC_COUNT_#0";
    case ClassicTime: return "PVP_CHARGE_CLASSIC_TIME_#0";
    case AdvanceCount: return "PVP_CHARGE_ADVANCE_COUNT_#0";
    case AdvanceTime: return "PVP_CHARGE_ADVANCE_TIME_#0";
    case ClassicCountAndTime: return "PVP_CHARGE_CLASSIC_COUNT_AND_TIME_#0";
    case AdvanceCountAndTime: return "PVP_CHARGE_ADVANCE_COUNT_AND_TIME_#0";
    case RobCount: return "PVP_CHARGE_ROB_COUNT_#0";
    case RobTime: return "PVP_CHARGE_ROB_TIME_#0_#1";
    case SuperPvpTime: return "SUPER_PVP_TIME_#0";
    }
    // A type outside the list gets an empty key, which confirmationText turns into an empty text.
    return {};
}

} // namespace

void RequestBuyPvpATL::start(CHARGE_TYPE type) {
    RootTimeLine::getInstance()->addSubTimeLine(std::make_unique<RequestBuyPvpATL>(type));
}

RequestBuyPvpATL::RequestBuyPvpATL(CHARGE_TYPE type, std::string name) : TimeLine(std::move(name)), m_type(type) {}

std::string RequestBuyPvpATL::confirmationText(CHARGE_TYPE type, int32_t price, int32_t seconds) {
    const std::string_view key = confirmationKey(type);
    if (key.empty())
        return {};
    // RobTime alone has a second placeholder. A price of 50 and 3600 seconds put 50 in #0 and the
    // readable duration in #1; for the other types the seconds are ignored.
    return type == CHARGE_TYPE::RobTime ? trMarkup(key, price, TimeUtil::getHumanReadableDurations(seconds))
                                        : trMarkup(key, price);
}

std::string RequestBuyPvpATL::outcomeText(int32_t result) {
    using Result = MsgChargeTounamentRS::Result;
    // The raw number is compared with the known results, so an unknown code simply matches none of
    // them.
    const auto is = [result](Result known) { return result == static_cast<int32_t>(known); };
    if (is(Result::Ok))
        return tr("PVP_CHARGE_SUCCESS");
    if (is(Result::NotEnoughMoney))
        return tr("PVP_CHARGE_RESULT_NOT_ENOUGH_MONEY");
    if (is(Result::Failed))
        return tr("PVP_CHARGE_RESULT_OTHER_FAILED");
    // A code this client does not know has no text of its own.
    return {};
}

void RequestBuyPvpATL::onStart() {
    // Each answer is taken only while the step waits for it: a second price that was on its way as the question came
    // up, or one that comes after the step has ended, goes unheard.
    if (!m_answer.send(*HandlerPvp::getInstance(), PvpEvent::CHARGE_SIMULATE_RESULT,
                       &RequestBuyPvpATL::onChargeSimulateResult,
                       [this] { return HandlerPvp::getInstance()->requestTounamentCash(m_type, false); }))
        finish();
}

// The step goes on while this is true, including the time the player leaves the question open.
bool RequestBuyPvpATL::onInternalUpdate(float /*dt*/) {
    return m_running;
}

void RequestBuyPvpATL::onChargeSimulateResult(const HandlerPvpEvent& event) {
    if (event.chargeType != static_cast<int32_t>(m_type))
        return finish();
    // In this answer value is a length in seconds, whereas in the answer to the purchase it is the
    // result code.
    confirm(confirmationText(m_type, event.price, event.value), {this, &RequestBuyPvpATL::onConfirmed},
            {.onNo = {this, &RequestBuyPvpATL::finish}});
}

void RequestBuyPvpATL::onConfirmed() {
    // The flag true makes this request the purchase, where onStart sent false to learn the price.
    // If it cannot be sent, there is no answer to wait for and the step ends.
    if (!m_answer.send(*HandlerPvp::getInstance(), PvpEvent::CHARGE_RESULT, &RequestBuyPvpATL::onChargeResult,
                       [this] { return HandlerPvp::getInstance()->requestTounamentCash(m_type, true); }))
        finish();
}

void RequestBuyPvpATL::onChargeResult(const HandlerPvpEvent& event) {
    alert(outcomeText(event.value));
    finish();
}

void RequestBuyPvpATL::finish() {
    // The wait is dropped along with the step, so a late answer does not reach it.
    m_answer.cancel();
    m_running = false;
}

} // namespace qf
