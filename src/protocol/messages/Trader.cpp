#include "protocol/messages/Trader.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes traderMessages() {
    return kMessageTypes<MsgMysteryCfgReq, MsgMysteryCfgRes, MsgMysteryInfoReq, MsgMysteryInfoRes>;
}

} // namespace qf
