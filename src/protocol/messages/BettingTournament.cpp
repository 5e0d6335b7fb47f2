/*
 * Gathers the betting tournament's message types, requests and answers alike, into the single list
 * that bettingTournamentMessages() returns.
 */
#include "protocol/messages/BettingTournament.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes bettingTournamentMessages() {
    // The entries follow the ascending ids: 6200 to 6239 without a gap, which makes 40, then the
    // three from 6498 to 6500. Keeping that order makes a left-out type easy to spot. Declaring a
    // message in the header does not add it here, so a new type has to be written in both places.
    return kMessageTypes<MsgWQXSetCardGroupReq, MsgWQXGetCardGroupReq, MsgWQXCardGroup, MsgWQXGetRegisterListReq,
                         MsgWQXRegisterList, MsgWQXGetAuditionInfoReq, MsgWQXAuditionInfo, MsgWQXGetPlayOffInfoReq,
                         MsgWQXPlayOffInfo, MsgWQXGetPlayOffDivisionReq, MsgWQXPlayOffDivisionInfo, MsgWQXGetFinalReq,
                         MsgWQXFinalInfo, MsgWQXBetReq, MsgWQXBetRes, MsgWQXGetCombatData, MsgWQXCombatData,
                         MsgWQXGetBetRewardReq, MsgWQXGetBetRewardRes, MsgWQXGetVideoReq, MsgWQXGetAllPlayOffPlayer,
                         MsgWQXAllPlayOffPlayer, MsgWQXChampionBetReq, MsgWQXChampionBetRes,
                         MsgWQXGetChampionBetRewardReq, MsgWQXGetChampionBetRewardRes, MsgWQXGetMyBetListReq,
                         MsgWQXMyBetList, MsgWQXGetFinalRangeReq, MsgWQXFinalRange, MsgWQXGetBetRangeReq,
                         MsgWQXBetRangeList, MsgWQXGetRewardCfg, MsgWQXRewardCfg, MsgWQXGetRewardReq,
                         MsgWQXGetRewardRes, MsgWQXScoreRewardReq, MsgWQXScoreRewardRes, MsgWQXGetSignalRewardReq,
                         MsgWQXGetSignalRewardRes, MsgWQXGetMain, MsgWQXMain, MsgWQXErrorMsg>;
}

} // namespace qf
