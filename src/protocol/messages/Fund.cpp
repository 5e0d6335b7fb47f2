/*
 * Gathers the nine fund messages, ids 4640 to 4648, into one list; a type left out here is missing
 * from what fundMessages() returns.
 */
#include "protocol/messages/Fund.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes fundMessages() {
    return kMessageTypes<MsgZaruvFundInfoReq, MsgZaruvFundInfoRes, MsgZaruvFundBuyReq, MsgZaruvFundBuyRes,
                         MsgZaruvFundTakeReq, MsgZaruvFundTakeRes, MsgZaruvFundAllReward, MsgZaruvFundDropDescInfoReq,
                         MsgZaruvFundDropDescInfoRes>;
}

} // namespace qf
