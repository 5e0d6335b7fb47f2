/*
 * Gathers the message types for the board game's awards, ranking, shops, bosses and temples into
 * the list that boardGameRewardsMessages() returns.
 */
#include "protocol/messages/BoardGameRewards.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes boardGameRewardsMessages() {
    // Ordered by ascending id, with gaps: 7340 to 7354, for instance, belong to the list in
    // boardGameMessages(). A new type has to be added here by hand.
    return kMessageTypes<
        MsgRichmanAwardCfgReq, MsgRichmanAwardCfgRes, MsgRichmanGetAwardReq, MsgRichmanGetAwardRes,
        MsgRichmanRankListReq, MsgRichmanRankListRes, MsgRichmanShopInfoReq, MsgRichmanShopInfo, MsgRichmanShopBuyReq,
        MsgRichmanShopBuyRes, MsgRichmanShopRefreshReq, MsgRichmanShopRefreshRes, MsgRichmanItemPromp,
        MsgRichmanCellShopListReq, MsgRichmanCellShopListRes, MsgRichmanCellShopBuyReq, MsgRichmanCellShopBuyRes,
        MsgRichmanBossInfoReq, MsgRichmanBossInfoRes, MsgRichmanTempleAward, MsgRichmanCellBossRefreshReq,
        MsgRichmanCellBossRefreshRes, MsgRichmanGameShopInfoReq, MsgRichmanGameShopInfo, MsgRichmanGameShopBuyReq,
        MsgRichmanGameShopBuyRes, MsgRichmanGameShopRefreshReq, MsgRichmanGameShopRefreshRes>;
}

} // namespace qf
