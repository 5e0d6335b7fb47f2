/*
 * Gathers the six money box messages, ids 7020 to 7025, into one MessageTypes value.
 */
#include "protocol/messages/MoneyBox.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes moneyBoxMessages() {
    return kMessageTypes<MsgMoneyBoxCfgReq, MsgMoneyBoxCfgRes, MsgMoneyBoxStatusReq, MsgMoneyBoxStatusRes,
                         MsgMoneyBoxOpenReq, MsgMoneyBoxOpenRes>;
}

} // namespace qf
