/*
 * Gathers the event's seventeen messages, numbered 6850 to 6866 without a gap, into one
 * MessageTypes value; a new one joins the set only by being named here.
 */
#include "protocol/messages/PeachHouse.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes peachHouseMessages() {
    return kMessageTypes<MsgPeachHouseInfoReq, MsgPeachHouseInfoRes, MsgPHItemChange, MsgPHExchangeGiftBoxReq,
                         MsgPHExchangeGiftBoxRes, MsgPHUseItemReq, MsgPHUseItemRes, MsgPHRankRewardCfgReq,
                         MsgPHRankRewardCfgRes, MsgPHRankInfoReq, MsgPHRankInfoRes, MsgPHGetRewardReq,
                         MsgPHGetRewardRes, MsgPHTradeInfo, MsgPHTradeInfoR, MsgPHTrade, MsgPHTradeR>;
}

} // namespace qf
