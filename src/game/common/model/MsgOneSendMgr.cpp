/*
 * Remembers the id of each message that IMsgMgr reports as sent, and holds back a request whose id
 * is already there.
 */
#include "game/common/model/MsgOneSendMgr.h"

#include "net/IMsgMgr.h"

namespace qf {

MsgOneSendMgr* MsgOneSendMgr::getInstance() {
    static auto* instance = new MsgOneSendMgr;
    return instance;
}

bool MsgOneSendMgr::initialize() {
    m_subscriptions.clear();
    // Listening here also counts requests sent directly through IMsgMgr, so sendMessage need not
    // record its own.
    m_subscriptions.listen(*IMsgMgr::getInstance(), IMsgMgrEvent::SEND_MESSAGE,
                           [this](const IMsgMgrEvent& event) { m_sentIds.insert(event.msgId); });
    return true;
}

void MsgOneSendMgr::terminate() {
    m_subscriptions.clear();
    reset();
}

bool MsgOneSendMgr::sendMessage(const IMsg& message) {
    return !isSended(message.getMsgId()) && IMsgMgr::getInstance()->sendMessage(message);
}

} // namespace qf
