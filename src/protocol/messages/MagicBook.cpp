/*
 * Gives the magic book's messages as one MessageTypes value. The box messages, 5290 and 5291,
 * belong here although the others run from 4620 to 4630.
 */
#include "protocol/messages/MagicBook.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes magicBookMessages() {
    return kMessageTypes<MsgProphesyBossInfoReq, MsgProphesyBossInfoRes, MsgProphesyFightReq, MsgProphesyFightRes,
                         MsgGemPieceInfoReq, MsgGemPieceInfoRes, MsgGemExchangeReq, MsgGemExchangeRes,
                         MsgProphesyBossCfgReq, MsgProphesyBossCfgRes, MsgProphesyFightResult, MsgProphesyOpenBoxReq,
                         MsgProphesyOpenBoxRes>;
}

} // namespace qf
