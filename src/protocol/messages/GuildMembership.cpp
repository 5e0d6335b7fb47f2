/*
 * Collects the guild membership messages into the one set that guildMembershipMessages() returns.
 */
#include "protocol/messages/GuildMembership.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes guildMembershipMessages() {
    // A message declared in the header joins the set only by being named here. The last two,
    // MsgGuildOffer and MsgNotifyNewGuildApp, stand without a request.
    return kMessageTypes<MsgGuildTestReq, MsgGuildTestResult, MsgCreateGuildReq, MsgCreateGuildResult,
                         MsgSearchGuildsReq, MsgSearchGuildsResult, MsgApplyForJoinGuildReq, MsgApplyForJoinGuildResult,
                         MsgGetGuildAppListReq, MsgGetGuildAppListResult, MsgApproveGuildAppReq,
                         MsgApproveGuildAppResult, MsgLeaveGuildReq, MsgLeaveGuildResult, MsgCancleGuillAppReq,
                         MsgCancleGuillAppResult, MsgPublishGuildOfferReq, MsgPublishGuildOfferResult, MsgGuildOffer,
                         MsgNotifyNewGuildApp>;
}

} // namespace qf
