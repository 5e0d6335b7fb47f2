/*
 * Gathers the 21 messages of the board, its winners, jackpot, point shop and platinum reset into
 * one list. Their ids have gaps (3084 to 3099 without 3093, then 7040 to 7043, 7300 and 7301), so
 * types are listed by name.
 */
#include "protocol/messages/GambleBoard.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes gambleBoardMessages() {
    return kMessageTypes<MsgQueryGambleStateReq, MsgQueryGambleStateResult, MsgRefleshGambleTableReq,
                         MsgRefleshGambleTableResult, MsgRemoveGambleItemReq, MsgRemoveGambleItemResult,
                         MsgRunGambleReq, MsgRunGambleResult, MsgGetGambleWinListReq, MsgGetGambleWinListResult,
                         MsgGetGambleBigWinListReq, MsgGetGambleBigWinListResult, MsgGambleJackpotReq,
                         MsgGambleJackpotRes, MsgGambleLightReward, MsgGetGambleShopListReq, MsgGetGambleShopListResult,
                         MsgGetGambleShopBuyReq, MsgGetGambleShopBuyRes, MsgRefleshPlatinumReq, MsgRefleshPlatinumRes>;
}

} // namespace qf
