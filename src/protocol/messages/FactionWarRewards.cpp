/*
 * Gathers the seventeen message types of the faction war's awards, rankings and fight records into
 * one list. A type declared in the header but not named here is absent from what the function
 * returns.
 */
#include "protocol/messages/FactionWarRewards.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes factionWarRewardsMessages() {
    return kMessageTypes<MsgBattleRewardCfg, MsgBattleRewardCfgR, MsgBattleGetReward, MsgBattleGetRewardR,
                         MsgBattleRankList, MsgBattleRankListR, MsgBattleZoneRankList, MsgBattleZoneRankListR,
                         MsgBattleQuestUpdatePasv, MsgBattleQuestUpdateOnePasv, MsgBattleRewardStatePasv,
                         MsgBattleDayLineScorePasv, MsgBattleField, MsgBattleReportReq, MsgBattleReportRes,
                         MsgBattleVedioReq, MsgBattleStrongReawrdReq>;
}

} // namespace qf
