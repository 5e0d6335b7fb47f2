/*
 * Builds the MessageTypes value for the dig rooms from the structs in the header. The list names
 * types only; the numbers and the field order stay with each struct, so a new message needs both
 * its struct and an entry here.
 */
#include "protocol/messages/DigRooms.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes digRoomsMessages() {
    return kMessageTypes<MsgBombSummaryReq, MsgBombSummaryRes, MsgBombInfoReq, MsgBombInfoRes, MsgBombRoomInfoReq,
                         MsgBombRoomInfoRes, MsgBombBidReq, MsgBombBidRes, MsgBombSeeTrapReq, MsgBombSeeTrapRes,
                         MsgBombOpenBoxReq, MsgBombOpenBoxRes, MsgBombRoomEnterReq, MsgBombRoomEnterRes,
                         MsgBombRoomExitReq, MsgBombRoomExitRes, MsgBombRoomNotify, MsgBombRankInfoReq,
                         MsgBombRankInfoRes, MsgBombRankRewardCfgReq, MsgBombRankRewardCfgRes, MsgBombGetRewardReq,
                         MsgBombGetRewardRes, MsgBombReportReq, MsgBombReportRes>;
}

} // namespace qf
