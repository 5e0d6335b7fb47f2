/*
 * Gathers the hunt's twenty messages into one MessageTypes value. Their numbers form two runs,
 * 4540 to 4555 and 4585 to 4588.
 */
#include "protocol/messages/PieceHunt.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes pieceHuntMessages() {
    // The numbers 4556 to 4568 between the runs belong to pieceHuntRelayMessages(), so a new
    // message here must not take one of them.
    return kMessageTypes<MsgQueryHuntInfoReq, MsgQueryHuntInfoResult, MsgPieceHuntCounterUpdate,
                         MsgPieceProtectTimeUpdate, MsgGetCardPieceHuntListReq, MsgGetCardPieceHuntListResult,
                         MsgGetHuntTargetDetailReq, MsgGetHuntTargetDetailResult, MsgHuntForCardPieceReq,
                         MsgHuntForCardPieceResult, MsgQueryMyDefendGoupReq, MsgQueryMyDefendGoupResult,
                         MsgSetupMyDefendGroupReq, MsgSetupMyDefendGroupResult, MsgQueryMyPlunderedLogReq,
                         MsgQueryMyPlunderedLogResult, MsgQueryCurrentHuntActivityReq,
                         MsgQueryCurrentHuntActivityResult, MsgQueryHuntPieceRankReq, MsgQueryHuntPieceRankResult>;
}

} // namespace qf
