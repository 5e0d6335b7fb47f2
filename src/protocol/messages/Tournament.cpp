/*
 * Returns the tournament's message types as one set: both groups of challenges, rankings,
 * purchases, fight logs and player formations.
 */
#include "protocol/messages/Tournament.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes tournamentMessages() {
    // The order follows the header and not the ids: 3248 stands between 3060 and 3061, and the
    // 2430 group comes last. The shared bodies have no id and are not listed.
    return kMessageTypes<MsgUnlockTounament, MsgRequestTounamentInfos, MsgTounamentError, MsgChallengUserInfo,
                         MsgChallengUser, MsgChallengUserRs, MsgRequestOSTounamentInfos, MsgChallengOSUserInfo,
                         MsgChallengOSUser, MsgChallengOSUserRs, MsgInitPlayerTounamentInfo, MsgRequestTounamentRanking,
                         MsgTounamentRanking, MsgTounamentRankingEx, MsgChargeTounament, MsgChargeTounamentCash,
                         MsgChargeTounamentRS, MsgRequestTounamentVidieo, MsgTounamentVidieos, MsgSeeVidieo,
                         MsgVidieoError, MsgGetChallengeDetailReqeust, MsgGetChallengeDetailResult, MsgNewTopRankNotify,
                         MsgGetPlayerDetailReqeust, MsgGetPlayerDetailResult, MsgGetPlayerDetailError>;
}

} // namespace qf
