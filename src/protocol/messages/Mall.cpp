/*
 * Lists the shop messages and lets two of them, the charge and VIP notices, be built directly from
 * a received body.
 */
#include "protocol/messages/Mall.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes mallMessages() {
    return kMessageTypes<MsgGetShopMenuReq, MsgGetShopMenuResult, MsgShopBuyReq, MsgShopBuyResult,
                         MsgQuerySecretShopReq, MsgSecretShopUpdate, MsgSecretShopBuyReq, MsgSecretShopBuyResult,
                         MsgSecretShopRefreshReq, MsgNormalBuyReq, MsgNormalBuyRes, MsgNormalBuyCount, MsgChargeNotify,
                         MsgVipBuyTimeNotify>;
}

// The defaults are set before the reader runs, and it then fills gold and cash through fields.
MsgChargeNotify::MsgChargeNotify(std::span<const uint8_t> body) {
    wire::Reader{body.data(), body.size()}(*this);
}

MsgVipBuyTimeNotify::MsgVipBuyTimeNotify(std::span<const uint8_t> body) {
    wire::Reader{body.data(), body.size()}(*this);
}

} // namespace qf
