/*
 * Gathers the card pack and map shop messages, five requests and their five answers, into one
 * MessageTypes value.
 */
#include "protocol/messages/Packs.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes packsMessages() {
    return kMessageTypes<MsgMapShopBuyReq, MsgMapShopBuyResult, MsgMapShopInfoReq, MsgMapShopInfo,
                         MsgAwardBagGetInfoReq, MsgAwardBagGetInfoResult, MsgAwardBagBuyOneReq, MsgAwardBagBuyOneResult,
                         MsgAwardBagPreviewReq, MsgAwardBagPreviewResult>;
}

} // namespace qf
