/*
 * Gathers the forty God Ruins messages, ids 5100 to 5139, into one list.
 */
#include "protocol/messages/GodRuins.h"

#include "protocol/codec/Codec.h"

namespace qf {

// The order follows the ids, which makes a gap easy to see. Requests, answers and the one-way Ntf
// messages all stand in the same list, as do those whose body holds nothing but unused fields; a
// type that is left out is simply absent from the result, and nothing in this function reports it.
MessageTypes godRuinsMessages() {
    return kMessageTypes<
        MsgGodRuinsGetUserInfoReq, MsgGodRuinsGetUserInfoRes, MsgGodRuinsSetResourceReq, MsgGodRuinsSetResourceRes,
        MsgGodRuinsBeginGrowUpReq, MsgGodRuinsBeginGrowUpRes, MsgGodRuinsGetResourceReq, MsgGodRuinsGetResourceRes,
        MsgGodRuinsSearchReq, MsgGodRuinsSearchRes, MsgGodRuinsSetDefendReq, MsgGodRuinsSetDefendRes,
        MsgGodRuinsBeginchallengeReq, MsgGodRuinsBeginchallengeRes, MsgGodRuinsEndchallenge, MsgGodRuinsEndchallengeNtf,
        MsgGodRuinschallengeReq, MsgGodRuinschallengeRes, MsgGodRuinsGetRewardReq, MsgGodRuinsGetRewardRes,
        MsgGodRuinsGetVideoListReq, MsgGodRuinsGetVideoListRes, MsgGodRuinsGetVideo, MsgGodRuinsGetVideoFail,
        MsgGodRuinsSetProtectTimeReq, MsgGodRuinsSetProtectTimeRes, MsgGodRuinsBuyChallengeReq,
        MsgGodRuinsBuyChallengeRes, MsgGodRuinsSpeedUpReq, MsgGodRuinsSpeedUpRes, MsgGodRuinsGetRecommandReq,
        MsgGodRuinsGetRecommandRes, MsgGodRuinsChallengeTimeOutNtf, MsgGodRuinsGetConfigReq, MsgGodRuinsGetConfigRes,
        MsgGodRuinsCfgNtf, MsgGodRuinsChangeNtf, MsgGodRuinsGetUserSlotCombatData, MsgGodRuinsGetRecommandAllReq,
        MsgGodRuinsGetRecommandAllRes>;
}

} // namespace qf
