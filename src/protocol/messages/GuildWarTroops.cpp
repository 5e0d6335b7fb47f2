/*
 * Returns the set of stronghold war messages that deal with signing up, troops, cards and
 * reinforcements.
 */
#include "protocol/messages/GuildWarTroops.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes guildWarTroopsMessages() {
    // MsgGuildWarCardsUpdate is the one entry outside a request and answer pair. It takes number
    // 6962, so the reinforcement pairs after it start at odd numbers, 6965 and 6967. A type not
    // named here is not in the returned set.
    return kMessageTypes<
        MsgGuildWarApplyReq, MsgGuildWarApplyRes, MsgGuildWarCancelApplyReq, MsgGuildWarCancelApplyRes,
        MsgGuildWarToopReq, MsgGuildWarToopRes, MsgGuildWarSetToopReq, MsgGuildWarSetToopRes, MsgGuildWarToopOptReq,
        MsgGuildWarToopOptRes, MsgGuildWarFightReq, MsgGuildWarFightRes, MsgGuildWarReinforcementsReq,
        MsgGuildWarReinforcementsRes, MsgGuildWarJoinReinforcementsReq, MsgGuildWarJoinReinforcementsRes,
        MsgGuildWarCheckTroopReq, MsgGuildWarCheckTroopRes, MsgGuildWarTroopDetailReq, MsgGuildWarTroopDetailRes,
        MsgGuildWarHoldTroopsReq, MsgGuildWarHoldTroopsRes, MsgGuildWarMonsterDetailReq, MsgGuildWarMonsterDetailRes,
        MsgGetGuildWarCardsReq, MsgGetGuildWarCardsRes, MsgGuildWarCardsReliveReq, MsgGuildWarCardsReliveRes,
        MsgGuildWarCardsCureReq, MsgGuildWarCardsCureRes, MsgGuildWarCardsUpdate, MsgGuildWarRetreatReinReq,
        MsgGuildWarRetreatReinRes, MsgGuildWarReinListReq, MsgGuildWarReinListRes>;
}

} // namespace qf
