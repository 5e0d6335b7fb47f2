/*
 * Gathers the arena's messages into one MessageTypes value, from the season's summary through
 * matching, turns and tickets to the replays and MsgPVPError. Records carried inside them, such as
 * PVPFightVideo, are left out, since they have no message id of their own.
 */
#include "protocol/messages/LiveArena.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes liveArenaMessages() {
    return kMessageTypes<MsgPVPSummaryReq, MsgPVPSummaryRes, MsgPVPRankListReq, MsgPVPRankListRes, MsgPVPAwardCfgReq,
                         MsgPVPAwardCfgRes, MsgPVPGetAwardReq, MsgPVPGetAwardRes, MsgPVPGetScoreAwardReq,
                         MsgPVPGetScoreAwardRes, MsgPVPInfoReq, MsgPVPInfoRes, MsgPVPFightReq, MsgPVPFightRes,
                         MsgPVPContinueCombatReq, MsgPVPSurrenderReq, MsgPVPSurrenderRes, MsgPVPCombatInitInfo,
                         MsgPVPShowOverReq, MsgPVPBuyTicketReq, MsgPVPBuyTicketRes, MsgPVPCancelFightReq,
                         MsgPVPCancelFightRes, MsgPVPPreFightInfo, MsgPVPShowOverRes, MsgPVPCombatInitInfoReq,
                         MsgPVPVideoListReq, MsgPVPVideoListRes, MsgPVPSeeVideoReq, MsgPVPError>;
}

} // namespace qf
