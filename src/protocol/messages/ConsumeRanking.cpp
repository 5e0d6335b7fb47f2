/*
 * Hands out the message types of the spending event as one list.
 */
#include "protocol/messages/ConsumeRanking.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes consumeRankingMessages() {
    // Runs from 7310 to 7319, each request followed by its answer.
    return kMessageTypes<MsgConsumeSummaryReq, MsgConsumeSummaryRes, MsgConsumeInfoReq, MsgConsumeInfoRes,
                         MsgConsumeAwardCfgReq, MsgConsumeAwardCfgRes, MsgConsumeGetAwardReq, MsgConsumeGetAwardRes,
                         MsgConsumeRankListReq, MsgConsumeRankListRes>;
}

} // namespace qf
