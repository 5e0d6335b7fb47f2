/*
 * Gathers the crusade's message structs, requests and answers alike, into the one MessageTypes
 * value that crusadeMessages returns. A message struct added to the header joins that value only
 * when it is also named here.
 */
#include "protocol/messages/Crusade.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes crusadeMessages() {
    return kMessageTypes<
        MsgGetCursadeStateReq, MsgGetCursadeStateResult, MsgGetCursadeCardGoupReq, MsgGetCursadeCardGoupResult,
        MsgGetCursadeEnemyReq, MsgGetCursadeEnemyResult, MsgOpenCursadeBoxReq, MsgOpenCursadeBoxResult,
        MsgStartCursadeCombatReq, MsgStartCursadeCombatResult, MsgResetCursadeReq, MsgResetCursadeResult,
        MsgQueryFairyLandShopReq, MsgFairyLandShopInfo, MsgFairyLandShopBuyReq, MsgFairyLandShopBuyResult,
        MsgFairyLandShopRefreshReq, MsgCursadeReliveReq, MsgCursadeReliveResult>;
}

} // namespace qf
