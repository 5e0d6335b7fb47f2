#include "game/common/model/MsgDelayMgr.h"

#include "base/StringBuilder.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/HandlerLogin.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "platform/system/ISystemUtil.h"

#include <limits>
#include <utility>

namespace qf {
namespace {

constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

int64_t serverTime() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

MsgDelayMgr* MsgDelayMgr::getInstance() {
    static auto* instance = new MsgDelayMgr;
    return instance;
}

bool MsgDelayMgr::initialize() {
    m_subscriptions.clear();
    m_subscriptions.listen(*IMsgMgr::getInstance(), IMsgMgrEvent::SEND_MESSAGE,
                           [this](const IMsgMgrEvent& event) { onSendMessage(event.msgId); });
    m_subscriptions.listen(*ISystemUtil::getInstance(), ISystemUtilEvent::SEND_MESSAGE,
                           [this](const ISystemUtilEvent& event) { onSendMessage(static_cast<MsgId>(event.msgId)); });
    m_subscriptions.listen(*IMsgMgr::getInstance(), IMsgMgrEvent::DISPATCH_MESSAGE,
                           [this](const IMsgMgrEvent& event) { onDispatchMessage(event.msgId); });
    m_subscriptions.listen(*HandlerLogin::getInstance(), HandlerLoginEvent::CONNECTION_BREAK,
                           &MsgDelayMgr::onConnectionBreak);
    return true;
}

void MsgDelayMgr::terminate() {
    m_subscriptions.clear();
    m_deadlines.clear();
}

void MsgDelayMgr::reset() {
    // With nothing awaited, a dialog that shows is somebody else's.
    if (!std::exchange(m_deadlines, {}).empty())
        Prompts::get().hideWaiting();
}

std::string MsgDelayMgr::getWaitingMsgIds() const {
    std::string lines;
    for (const auto& [answer, deadline] : m_deadlines)
        lines += formatText("waiting for message id = #0", static_cast<int>(answer)) + '\n';
    return lines;
}

void MsgDelayMgr::onSendMessage(MsgId request) {
    const AwaitedRequest* awaited = AwaitedRequest::find(request);
    if (!awaited)
        return;
    const bool isLimited = awaited->timeLimitSeconds != AwaitedRequest::kNoTimeLimit;
    m_deadlines.emplace(awaited->answer, isLimited ? serverTime() + awaited->timeLimitSeconds : kNever);
    Prompts::get().showWaiting({.message = getWaitingMsgIds()});
}

void MsgDelayMgr::onDispatchMessage(MsgId id) {
    if (m_deadlines.empty())
        return;
    std::erase_if(m_deadlines,
                  [id, now = serverTime()](const auto& wait) { return wait.first == id || now >= wait.second; });
    Prompts::get().setWaitingMessage(getWaitingMsgIds());
    if (m_deadlines.empty())
        Prompts::get().hideWaiting();
}

} // namespace qf
