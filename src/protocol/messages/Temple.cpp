/*
 * Returns the temple's requests and answers as one set, so a new temple message must also be named
 * here.
 */
#include "protocol/messages/Temple.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes templeMessages() {
    return kMessageTypes<MsgTempleInfoReq, MsgTempleInfo, MsgTempleThinkReq, MsgTempleThinkRes, MsgTempleProccessReq,
                         MsgTempleProccessRes, MsgTempleExchgReq, MsgTempleExchgRes, MsgTempleCallThinkReq,
                         MsgTempleCallThinkRes>;
}

} // namespace qf
