#include "game/pvp/view/RequestBuyPvpATL.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/pvp/model/HandlerPvp.h"
#include "timeline/RootTimeLine.h"

#include <set>

namespace qf {
namespace {

using PvpEvent = HandlerPvpEvent;

std::set<MsgChargeTounament::CHARGE_TYPE>& runningTypes() {
    static std::set<MsgChargeTounament::CHARGE_TYPE> types;
    return types;
}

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
    return {};
}

} // namespace

bool RequestBuyPvpATL::start(CHARGE_TYPE type) {
    if (isRunning(type))
        return false;
    RootTimeLine::getInstance()->addSubTimeLine(std::make_unique<RequestBuyPvpATL>(type));
    return true;
}

bool RequestBuyPvpATL::isRunning(CHARGE_TYPE type) {
    return runningTypes().contains(type);
}

RequestBuyPvpATL::RequestBuyPvpATL(CHARGE_TYPE type, std::string name) : TimeLine(std::move(name)), m_type(type) {
    runningTypes().insert(type);
}

RequestBuyPvpATL::~RequestBuyPvpATL() {
    runningTypes().erase(m_type);
}

std::string RequestBuyPvpATL::confirmationText(CHARGE_TYPE type, int32_t price, int32_t seconds) {
    const std::string_view key = confirmationKey(type);
    if (key.empty())
        return {};
    return type == CHARGE_TYPE::RobTime ? trMarkup(key, price, TimeUtil::getHumanReadableDurations(seconds))
                                        : trMarkup(key, price);
}

std::string RequestBuyPvpATL::outcomeText(int32_t result) {
    switch (static_cast<MsgChargeTounamentRS::Result>(result)) {
    case MsgChargeTounamentRS::Result::Ok: return tr("PVP_CHARGE_SUCCESS");
    case MsgChargeTounamentRS::Result::NotEnoughMoney: return tr("PVP_CHARGE_RESULT_NOT_ENOUGH_MONEY");
    default:
        // Whatever else the server says, the purchase did not happen.
        return tr("PVP_CHARGE_RESULT_OTHER_FAILED");
    }
}

void RequestBuyPvpATL::onStart() {
    m_events.listen(*HandlerPvp::getInstance(), PvpEvent::CHARGE_SIMULATE_RESULT,
                    &RequestBuyPvpATL::onChargeSimulateResult);
    m_awaitsAnswer = true;
    if (!HandlerPvp::getInstance()->requestTounamentCash(m_type, false))
        finish();
}

bool RequestBuyPvpATL::onInternalUpdate(float dt) {
    if (m_awaitsAnswer) {
        m_waited += dt;
        // An answer that never comes must not hold the purchase of this kind for ever.
        if (m_waited > kAnswerSeconds)
            finish();
    }
    return m_running;
}

void RequestBuyPvpATL::onChargeSimulateResult(const HandlerPvpEvent& event) {
    m_events.clear();
    m_awaitsAnswer = false;
    if (event.chargeType != static_cast<int32_t>(m_type))
        return finish();
    confirm(confirmationText(m_type, event.price, event.value), {this, &RequestBuyPvpATL::onConfirmed},
            {.onNo = {this, &RequestBuyPvpATL::finish}});
}

void RequestBuyPvpATL::onConfirmed() {
    m_events.listen(*HandlerPvp::getInstance(), PvpEvent::CHARGE_RESULT, &RequestBuyPvpATL::onChargeResult);
    m_awaitsAnswer = true;
    m_waited = 0;
    if (!HandlerPvp::getInstance()->requestTounamentCash(m_type, true))
        finish();
}

void RequestBuyPvpATL::onChargeResult(const HandlerPvpEvent& event) {
    if (event.chargeType != static_cast<int32_t>(m_type))
        return;
    alert(outcomeText(event.value));
    finish();
}

void RequestBuyPvpATL::finish() {
    m_events.clear();
    m_awaitsAnswer = false;
    m_running = false;
}

} // namespace qf
