#include "game/common/model/MsgOneSendMgr.h"

#include "net/IMsgMgr.h"

namespace qf {

MsgOneSendMgr* MsgOneSendMgr::getInstance() {
    static auto* instance = new MsgOneSendMgr;
    return instance;
}

bool MsgOneSendMgr::initialize() {
    m_subscriptions.clear();
    m_subscriptions.listen(*IMsgMgr::getInstance(), IMsgMgrEvent::SEND_MESSAGE,
                           [this](const IMsgMgrEvent& event) { m_sentIds.insert(event.msgId); });
    return true;
}

void MsgOneSendMgr::terminate() {
    m_subscriptions.clear();
    reset();
}

bool MsgOneSendMgr::sendMessage(const IMsg& message) {
    const MsgId id = message.getMsgId();
    if (isSended(id) || !IMsgMgr::getInstance()->sendMessage(message))
        return false;
    // A request held back until the session is open again goes out later, but is sent as far as the asker knows.
    m_sentIds.insert(id);
    return true;
}

} // namespace qf
