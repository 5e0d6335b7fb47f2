/*
 * Gathers the sky gate's message types into one MessageTypes value: the climb, its fight logs, the
 * ranking and both shops.
 */
#include "protocol/messages/SkyGate.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes skyGateMessages() {
    // A message declared in the header but left out here is missing from the returned set.
    // CHARTS_ZETATAURI_INFO_DB is a row inside a message, so it does not belong.
    return kMessageTypes<
        MsgZetaTauriInfoReq, MsgZetaTauriInfoRes, MsgZetaTauriFightReq, MsgZetaTauriFightRes, MsgZetaTauriSweetReq,
        MsgZetaTauriSweetRes, MsgZetaTauriAwardsInfo, MsgReqZetaTauriFightLogInfo, MsgZetaTauriFightlogInfos,
        MsgReqZetaTauriFightLog, MsgBuyLadderBuffReq, MsgBuyLadderBuffResult, MsgRefreshLadderBuffShopReq,
        MsgRefreshLadderBuffShopResult, MsgQueryLadderBuffShopStatReq, MsgLadderBuffShopUpdate, MsgBuyLadderScoreReq,
        MsgBuyLadderScoreResult, MsgBuyLadderShopRefleshTimeReq, MsgBuyLadderShopRefleshTimeResult,
        MsgZetaTauriRankInfoReq, MsgZetaTauriRankInfoRes, MsgZetaPieceShopStatReq, MsgZetaPieceShopStatRes,
        MsgZetaPieceShopRefreshReq, MsgZetaPieceShopRefreshRes, MsgZetaPieceShopBuyReq, MsgZetaPieceShopBuyRes>;
}

} // namespace qf
