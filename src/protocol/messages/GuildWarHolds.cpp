/*
 * Returns the set of stronghold war messages that deal with the map, the warehouse, the rankings
 * and the reports.
 */
#include "protocol/messages/GuildWarHolds.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes guildWarHoldsMessages() {
    // Requests and answers stand in pairs by rising number. A pair added to the header must be
    // named here too, or it is not in the returned set.
    return kMessageTypes<
        MsgGuildWarMainInfoReq, MsgGuildWarMainInfoRes, MsgGuildWarCheckStorageReq, MsgGuildWarCheckStorageRes,
        MsgGuildWarSummaryReq, MsgGuildWarSummaryRes, MsgGuildWarGetStorageReq, MsgGuildWarGetStorageRes,
        MsgGuildWarPointsDetailReq, MsgGuildWarPointsDetailRes, MsgGuildWarGuildRetreatReq, MsgGuildWarGuildRetreatRes,
        MsgGuildWarMainInfoNewReq, MsgGuildWarMainInfoNewRes, MsgGuildWarHoldDetailsReq, MsgGuildWarHoldDetailsRes,
        MsgGWRankRewardCfgReq, MsgGWRankRewardCfgRes, MsgGWRankInfoReq, MsgGWRankInfoRes, MsgGWGetRewardReq,
        MsgGWGetRewardRes, MsgGuildWarReportReq, MsgGuildWarReportRes, MsgGuildWarHoldUpLevReq, MsgGuildWarHoldUpLevRes,
        MsgGuildWarAddProtectTimeReq, MsgGuildWarAddProtectTimeRes>;
}

} // namespace qf
