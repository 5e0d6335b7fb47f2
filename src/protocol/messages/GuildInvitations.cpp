/*
 * Lists the guild invitation messages for the codec, each request next to its answer.
 */
#include "protocol/messages/GuildInvitations.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes guildInvitationsMessages() {
    return kMessageTypes<MsgMailInvitesReq, MsgMailInvitesRes, MsgInvitesReq, MsgInvitesRes, MsgAcceptMailInviteReq,
                         MsgAcceptMailInviteRes>;
}

} // namespace qf
