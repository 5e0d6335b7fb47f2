#include "game/common/model/MsgDelayMgr.h"

#include "base/Clock.h"
#include "base/StringBuilder.h"
#include "game/common/model/Prompts.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "platform/system/ISystemUtil.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace qf {
namespace {

/// The deadline of a wait that stands still.
constexpr double kNever = std::numeric_limits<double>::infinity();

double serverSeconds() {
    return static_cast<double>(HandlerHeartbeat::getInstance()->getServerTime());
}

} // namespace

MsgDelayMgr* MsgDelayMgr::getInstance() {
    static auto* instance = new MsgDelayMgr;
    return instance;
}

bool MsgDelayMgr::initialize() {
    terminate();
    m_subscriptions.listen(*IMsgMgr::getInstance(), IMsgMgrEvent::SEND_MESSAGE,
                           [this](const IMsgMgrEvent& event) { onSendMessage(event.msgId); });
    m_subscriptions.listen(
        *ISystemUtil::getInstance(), ISystemUtilEvent::SEND_MESSAGE,
        [this](const ISystemUtilEvent& event) { onSendLocalMessage(static_cast<MsgId>(event.msgId)); });
    m_subscriptions.listen(*IMsgMgr::getInstance(), IMsgMgrEvent::DISPATCH_MESSAGE, [this](const IMsgMgrEvent& event) {
        // A refused answer reaches no handler: the wait goes on to its limit.
        if (event.rejected)
            return;
        if (!event.completesAnswer)
            onAnswerPart(event.msgId);
        onDispatchMessage(event.msgId, event.completesAnswer);
        dropLapsedWaits();
    });
    UiSystem::getInstance()->scheduleUpdate(kCheckSeconds, this, &MsgDelayMgr::checkTimeLimits);
    return true;
}

void MsgDelayMgr::terminate() {
    m_subscriptions.clear();
    UiSystem::getInstance()->unscheduleUpdate(this, &MsgDelayMgr::checkTimeLimits);
    m_waits.clear();
    m_isConnected = true;
    m_isRecovering = false;
}

void MsgDelayMgr::reset() {
    giveUpWaits();
    Prompts::get().hideWaiting();
}

void MsgDelayMgr::giveUpWaits() {
    m_isConnected = true;
    m_isRecovering = false;
    // With nothing awaited, a dialog that shows is somebody else's.
    if (!std::exchange(m_waits, {}).empty())
        Prompts::get().hideWaiting();
}

std::string MsgDelayMgr::getWaitingMsgIds() const {
    std::string lines;
    for (const auto& [answer, wait] : m_waits)
        lines += formatText("waiting for message id = #0", static_cast<int>(answer)) + '\n';
    return lines;
}

void MsgDelayMgr::startWait(MsgId request, Peer peer) {
    const AwaitedRequest* awaited = AwaitedRequest::find(request);
    if (!awaited)
        return;
    const double deadline = awaited->timeLimitSeconds == AwaitedRequest::kNoTimeLimit ? kNever
                            : awaited->lapsesAtAMessage ? serverSeconds() + awaited->timeLimitSeconds
                                                        : Clock::monotonicSeconds() + awaited->timeLimitSeconds;
    // An answer that is awaited already keeps its earlier deadline.
    m_waits.try_emplace(awaited->answer, Wait{.peer = peer,
                                              .timeLimitSeconds = awaited->timeLimitSeconds,
                                              .refusals = awaited->refusals,
                                              .deadline = deadline,
                                              .lapsesAtAMessage = awaited->lapsesAtAMessage,
                                              .awaitsLastPart = awaited->awaitsLastPart});
    Prompts::get().showWaiting({.message = getWaitingMsgIds()});
}

void MsgDelayMgr::onDispatchMessage(MsgId id, bool completesAnswer) {
    // A refusal ends every wait that it may answer, since it answers whichever came first.
    for (MsgId ended = findEndedWait(id, completesAnswer); ended != 0; ended = findEndedWait(id, completesAnswer))
        endWait(ended);
    // Whoever put the spinner up, its text lists what is awaited.
    Prompts::get().setWaitingMessage(getWaitingMsgIds());
}

void MsgDelayMgr::onAnswerPart(MsgId id) {
    if (!m_isConnected)
        return;
    const double now = Clock::monotonicSeconds();
    for (auto& [answer, wait] : m_waits) {
        if (wait.awaitsLastPart && (answer == id || std::ranges::find(wait.refusals, id) != wait.refusals.end()))
            wait.deadline = now + wait.timeLimitSeconds;
    }
}

MsgId MsgDelayMgr::findEndedWait(MsgId message, bool completesAnswer) const {
    if (message == 0)
        return 0;
    const auto isEnded = [completesAnswer](const Wait& wait) { return completesAnswer || !wait.awaitsLastPart; };
    if (const auto wait = m_waits.find(message); wait != m_waits.end() && isEnded(wait->second))
        return message;
    for (const auto& [answer, wait] : m_waits) {
        if (isEnded(wait) && std::ranges::find(wait.refusals, message) != wait.refusals.end())
            return answer;
    }
    return 0;
}

void MsgDelayMgr::dropLapsedWaits() {
    const double now = serverSeconds();
    const auto lapsed = std::ranges::find_if(
        m_waits, [now](const auto& entry) { return entry.second.lapsesAtAMessage && now >= entry.second.deadline; });
    if (lapsed != m_waits.end()) {
        endWait(lapsed->first);
        dropLapsedWaits();
    }
}

void MsgDelayMgr::endWait(MsgId answer) {
    m_waits.erase(answer);
    Prompts::get().setWaitingMessage(getWaitingMsgIds());
    if (m_waits.empty())
        Prompts::get().hideWaiting();
}

void MsgDelayMgr::onConnectionBreak() {
    m_isConnected = false;
    m_isRecovering = false;
    Prompts::get().hideWaiting();
}

void MsgDelayMgr::onReconnected() {
    m_isConnected = true;
    if (m_waits.empty())
        return;
    // The server sends again what it had answered, and answers what it had missed: each answer is due afresh. A
    // spinner that the break took down comes back only with the next awaited request.
    const double now = Clock::monotonicSeconds();
    for (auto& [answer, wait] : m_waits) {
        if (wait.peer == Peer::Server) {
            wait.deadline = now + wait.timeLimitSeconds;
            wait.outlivedReconnect = true;
        }
    }
}

void MsgDelayMgr::checkTimeLimits() {
    const double now = Clock::monotonicSeconds();
    for (auto wait = m_waits.begin(); wait != m_waits.end(); ++wait) {
        if (now < wait->second.deadline)
            continue;
        if (wait->second.lapsesAtAMessage)
            continue;
        // The host's answers have no limit of their own but the purchase's, which lapses at a message.
        if (wait->second.peer == Peer::Host)
            continue;
        if (!m_isConnected || m_isRecovering)
            continue;
        m_isRecovering = true;
        invokeEvent(MsgDelayMgrEvent::ANSWER_OVERDUE,
                    {.answer = wait->first, .outlivedReconnect = wait->second.outlivedReconnect});
        return;
    }
}

} // namespace qf
