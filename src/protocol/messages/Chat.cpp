/*
 * Hands out the message types of chat, reports and notices as one list.
 */
#include "protocol/messages/Chat.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes chatMessages() {
    return kMessageTypes<MsgChatInfo, MsgChatInfoFailRes, MsgReportChatInfo, MsgReportChatInfoRes, MsgVipNotify,
                         MsgUINotify, MsgMarqueeNotify>;
}

} // namespace qf
