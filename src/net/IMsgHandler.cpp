/*
 * Forwards a module's subscriptions and sending to the one message manager, and withdraws its
 * subscriptions on destruction so that none outlives its receiver.
 */
#include "net/IMsgHandler.h"

#include "net/IMsgMgr.h"

namespace qf {

IMsgHandler::~IMsgHandler() {
    unsubscribeAll();
}

void IMsgHandler::unsubscribeAll() {
    IMsgMgr::getInstance()->unsubscribeMessage(this);
}

bool IMsgHandler::sendMessage(const IMsg& message) {
    return IMsgMgr::getInstance()->sendMessage(message);
}

bool IMsgHandler::subscribeTo(MsgId id, const Callback<const IMsg&>& callback, bool (*accepts)(const IMsg&)) {
    return IMsgMgr::getInstance()->subscribeMessage(id, callback, accepts);
}

} // namespace qf
