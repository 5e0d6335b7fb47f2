/*
 * Builds the list of message types for card pieces and their exchange from the template arguments
 * of kMessageTypes, and hands it out.
 */
#include "protocol/messages/Pieces.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes piecesMessages() {
    return kMessageTypes<MsgOnQueryCardPieces, MsgChangeCardPieces, MsgExchangeCard, MsgExchangeCardRs,
                         MsgGetSpecialPiecesInfoReq, MsgGetSpecialPiecesInfoResult, MsgExchangeSpecialPiecesInfoReq,
                         MsgExchangeSpecialPiecesInfoResult>;
}

} // namespace qf
