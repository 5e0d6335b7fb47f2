/*
 * Hands out the message types of the capsule event and the universal pieces as one list.
 */
#include "protocol/messages/Capsule.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes capsuleMessages() {
    // Follows the ids from 6000 to 6012; a type left out here is missing from the list.
    return kMessageTypes<MsgMazeTreasureMainReq, MsgMazeTreasureMain, MsgMazeTreasureOpenReq, MsgMazeTreasureOpenRes,
                         MsgMazeTreasureExchangeKeyReq, MsgMazeTreasureExchangeKeyRes, MsgMazeTreasureBuyKeyReq,
                         MsgMazeTreasureBuyKeyRes, MsgUniversalPieceQuery, MsgUniversalPiece, MsgUniversalPieceChange,
                         MsgMazeTreasurePreViewReq, MsgMazeTreasurePreViewRes>;
}

} // namespace qf
