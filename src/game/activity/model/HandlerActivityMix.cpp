// Card mixing: the event's catalogue, fetched by version, and the mixes that the server decides.

#include "base/StringBuilder.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/Prompts.h"

namespace qf {
namespace {

using MixResult = MsgMixR::Result;

} // namespace

void HandlerActivity::subscribeCardMix() {
    subscribe(&HandlerActivity::onMsgMixInfo);
    subscribe(&HandlerActivity::onMsgMixItem);
}

// Zeroing the versions makes the next request report that nothing is held, while the lists
// themselves stay until an answer with another version replaces them. The last outcome is cleared
// too, so the next player does not find it.
void HandlerActivity::forgetCardMixPlayer() {
    m_mix.mixFormulaVersion = 0;
    m_mix.mixTicketVersion = 0;
    m_mix.mixResultKind = 0;
    m_mix.mixResultId = 0;
    m_mix.mixResult = CardMixState::kFailed;
}

bool HandlerActivity::requestMixInfo() {
    MsgMixInfo request;
    request.formulaVersion = m_mix.mixFormulaVersion;
    request.ticketVersion = m_mix.mixTicketVersion;
    return sendMessage(request);
}

// The vectors are taken by value and moved into the request, so a caller that moves its own in
// pays for no copy.
bool HandlerActivity::requestMix(int32_t formulaId, int32_t luckyId, std::vector<MIX::Material> materials,
                                 std::vector<uint8_t> protectedSlots) {
    MsgMix request;
    request.formulaId = formulaId;
    request.luckyId = luckyId;
    request.materials = std::move(materials);
    request.protectedSlots = std::move(protectedSlots);
    return sendMessage(request);
}

void HandlerActivity::onMsgMixInfo(const MsgMixInfoR& answer) {
    // A list whose version has not moved is kept, whatever the answer carries for it.
    if (answer.result == PlainResult::Ok) {
        // Holding version 3, an answer with 3 keeps the formulas and one with 4 replaces them. The
        // version is stored with its list, so the next request reports what is really held.
        if (answer.formulaVersion != m_mix.mixFormulaVersion) {
            m_mix.mixFormulas = answer.formulas;
            m_mix.mixFormulaVersion = answer.formulaVersion;
        }
        // Tickets and protection costs share one version and must be replaced together.
        if (answer.ticketVersion != m_mix.mixTicketVersion) {
            m_mix.mixLuckyTickets = answer.tickets;
            m_mix.mixProtectCosts = answer.protectCosts;
            m_mix.mixTicketVersion = answer.ticketVersion;
        }
    }
    // Raised after a failed answer as well, so a listener waiting for the catalogue is released
    // and goes on with the lists it has.
    raise(HandlerActivityEvent::CARD_MIX_INFO);
}

void HandlerActivity::onMsgMixItem(const MsgMixR& answer) {
    switch (answer.result) {
    // A failed mix is still a decided one: it carries a result and raises the same event as a
    // success, with mixResult telling them apart.
    case MixResult::Failed:
    case MixResult::Succeeded:
        m_mix.mixResultKind = answer.resultKind;
        m_mix.mixResultId = answer.resultId;
        m_mix.mixResult = static_cast<int32_t>(answer.result);
        raise(HandlerActivityEvent::CARD_MIX_ITEM);
        return;
    case MixResult::TimedOut: notice("CARD_MIX_TIME_OUT"); break;
    // Shown as the server's code stands, untranslated.
    default: noticeText(formatText("MsgMixR_#0", static_cast<int32_t>(answer.result))); break;
    }
    // Reached only when no mix was decided. The stored result still belongs to the previous mix
    // and must not be read on this event.
    raise(HandlerActivityEvent::CARD_MIX_REFUSED);
}

} // namespace qf
