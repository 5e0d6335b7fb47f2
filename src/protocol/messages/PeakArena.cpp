/*
 * Gathers the arena's 26 messages into one MessageTypes value: the four of the store, numbered
 * from 4285, and those of the arena itself, from 4400.
 */
#include "protocol/messages/PeakArena.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes peakArenaMessages() {
    // A message declared in the header but not named here is not in the returned set.
    // MsgPeakArenaSeeVideoReq is the one request of the set with no answer type beside it.
    return kMessageTypes<MsgQueryPeakArenaShopReq, MsgPeakArenaShopUpdate, MsgPeakArenaShopBuyReq,
                         MsgPeakArenaShopBuyResult, MsgPeakArenaError, MsgPeakArenaSelftDetailReqeust,
                         MsgPeakArenaSelfDetailResult, MsgPeakArenaChallengUserInfoReq, MsgPeakArenaChallengUserInfo,
                         MsgPeakArenaPlayerDetailReqeust, MsgPeakArenaPlayerDetailResult, MsgPeakArenaSetDefendCardReq,
                         MsgPeakArenaSetDefendCardRes, MsgPeakArenaSetFightCardReq, MsgPeakArenaSetFightCardRes,
                         MsgPeakArenaChallengUserRes, MsgPeakArenaChallengUserResult, MsgPeakArenaRankListReq,
                         MsgPeakArenaRankListRes, MsgPeakArenaTakeRankAwardReq, MsgPeakArenaTakeRankAwardRes,
                         MsgPeakArenaVideoListReq, MsgPeakArenaVideoListRes, MsgPeakArenaSeeVideoReq,
                         MsgPeakArenaBuyCDCostReq, MsgPeakArenaBuyCDCostRes>;
}

} // namespace qf
