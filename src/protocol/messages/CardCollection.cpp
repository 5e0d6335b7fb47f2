/*
 * Hands out the message types of the card and hero formulas as one list.
 */
#include "protocol/messages/CardCollection.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes cardCollectionMessages() {
    // Both exchange pairs are listed, 3288 with 3289 and 3325 with 3326.
    return kMessageTypes<MsgQueryCollectionReqEx, MsgQueryCollectionResultEx, MsgExchangeCollectionReqEx,
                         MsgExchangeCollectionResultEx, MsgExchangeCollectionReqExNew, MsgExchangeCollectionResultExNew,
                         MsgCollectionAddPlanReq, MsgCollectionAddPlanRes>;
}

} // namespace qf
