/*
 * Collects the request and result types of the seven-day event into one list.
 */
#include "protocol/messages/SevenDays.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes sevenDaysMessages() {
    // Each request stands directly before its result, and their ids follow one another in the same
    // order, 7070 to 7085.
    return kMessageTypes<MsgHappyDayCfgReq, MsgHappyDayCfgRes, MsgHappyMainInfoReq, MsgHappyMainInfoRes,
                         MsgHappyUserInfoReq, MsgHappyUserInfoRes, MsgHappyTakeTaskAwardReq, MsgHappyTakeTaskAwardRes,
                         MsgHappyTakeFreeCashReq, MsgHappyTakeFreeCashRes, MsgHappyHuntReq, MsgHappyHuntRes,
                         MsgHappyExchangeReq, MsgHappyExchangeRes, MsgHappyPiceSellReq, MsgHappyPiceSellRes>;
}

} // namespace qf
