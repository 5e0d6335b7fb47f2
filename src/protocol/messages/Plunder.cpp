#include "protocol/messages/Plunder.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes plunderMessages() {
    return kMessageTypes<MsgPlunderProTimesCash, MsgCheckSearchPlunderTarget, MsgCheckSearchPlunderTargetRs,
                         MsgSearchPlunderTarget, MsgPlunderTargetInfo, MsgPlunderTarget, MsgPlunderTargetRs,
                         MsgPlunderProtectTime, MsgNotifyBePlunder, MsgPlunderRevengeRequest, MsgPlunderRevengeResult,
                         MsgGetRevengeTargetInfoReq, MsgGetRevengeTargetInfoResult>;
}

} // namespace qf
