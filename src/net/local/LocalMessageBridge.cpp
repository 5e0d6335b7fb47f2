#include "net/local/LocalMessageBridge.h"

#include "base/Log.h"
#include "net/IMsgMgr.h"
#include "net/VykMsgDecoder.h"
#include "net/local/ServiceMessages.h"
#include "platform/system/IHost.h"

namespace qf {

void LocalMessageBridge::install() {
    static LocalMessageBridge bridge;
    ISystemUtil::setLocalMessageSender(&bridge);
    // The manager is a dispatcher, and must not come into being on whichever thread first posts to it.
    IMsgMgr::getInstance();
}

bool LocalMessageBridge::send(const IMsg& message) {
    ISystemUtil::getInstance()->invokeEvent(ISystemUtilEvent::SEND_MESSAGE, {.msgId = message.getMsgId()});

    const char* name = message.getRtti()->getClsName();
    const std::optional<Bytes> frame = encodeFrame(message);
    if (!frame) {
        logDebug("sendLocalMessage %s::toStream failed", name);
        return false;
    }
    IHost::getInstance()->sendLocalFrame(*frame);
    logDebug("sendLocalMessage %s", name);
    return true;
}

void LocalMessageBridge::sendTapjoyActionComplete(std::string_view actionId) {
    MsgTapjoyActionComplete message;
    message.actionId = actionId;
    send(message);
}

void decodeLocalMsg(std::span<const uint8_t> frames) {
    VykMsgDecoder decoder;
    decoder.append(frames);
    // A frame whose body cannot be read ends the array: what the host sent behind it is not taken.
    while (std::optional<DecodedMsg> decoded = decoder.decodeMsg(VykMsgDecoder::Rejected::Yielded)) {
        if (decoded->rejected)
            break;
        IMsgMgr::getInstance()->addDispatchMessage(std::move(decoded->message), std::move(decoded->digest),
                                                   IMsgMgr::MSG_SOURCE_LOCAL);
    }
}

} // namespace qf
