/*
 * Gathers the sixteen messages between the game and hunt servers into one MessageTypes value.
 */
#include "protocol/messages/PieceHuntRelay.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes pieceHuntRelayMessages() {
    // Their numbers, 4556 to 4568 and 4589 to 4591, continue the two runs of pieceHuntMessages(),
    // so the sets interlock without sharing a number.
    return kMessageTypes<Msg_GH_QueryHuntState, Msg_HG_QueryHuntStateResult, Msg_GH_InitRegisterHuntPool,
                         Msg_GH_RetriveHuntTargetReq, Msg_HG_RetriveHuntTargetResult, Msg_GH_UpSyncHuntCombatResult,
                         Msg_HG_DownHuntResultAddPiece, Msg_HG_DownHuntCombatResultToTarget, Msg_GH_AddProteTimeReq,
                         Msg_HG_AddProteTimeResult, Msg_GH_UpdateDefendCombatData, Msg_GH_OnePieceUpdate,
                         Msg_HG_HuntPieceActivitysUpdate, Msg_HG_HuntPieceDropUpdate, Msg_GH_HuntPieceIncWorldDrop,
                         Msg_HG_HuntPieceWorldDropUpdate>;
}

} // namespace qf
