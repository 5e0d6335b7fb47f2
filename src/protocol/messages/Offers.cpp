/*
 * Gathers the messages for rebates, the daily offer, discounts and shop news into one MessageTypes
 * value. The ids lie in separate blocks: 4530 to 4539, 4575 to 4577, 4579 and 4580, 4600 to 4603,
 * and 6050 to 6053.
 */
#include "protocol/messages/Offers.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes offersMessages() {
    return kMessageTypes<MsgGetCashAwardReq, MsgGetCashAwardRes, MsgCashAwardInfoReq, MsgCashAwardInfoRes,
                         MsgGetCashShopAwardReq, MsgGetCashShopAwardRes, MsgCashShopAwardInfoReq,
                         MsgCashShopAwardInfoRes, MsgActivityStateReq, MsgActivityStateRes, MsgQueryShopFlagsReq,
                         MsgQueryShopFlagsUpdate, MsgClearShopFlagReq, MsgGetChargeCash, MsgChargeCash,
                         MsgQueryConditionBuyInfo, MsgConditionBuyInfo, MsgConditionBuyReq, MsgConditionBuyRes,
                         MsgRandomEventReq, MsgRandomEventInfo, MsgShopOffCfgReq, MsgShopOffCfgRes>;
}

} // namespace qf
