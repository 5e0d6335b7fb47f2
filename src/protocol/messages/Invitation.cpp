/*
 * Gives the messages about invite codes and sharing as one MessageTypes value, requests and
 * answers together.
 */
#include "protocol/messages/Invitation.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes invitationMessages() {
    return kMessageTypes<MsgInviteInfoReq, MsgInviteInfoResult, MsgInviteVertifyReq, MsgInviteVertifyResult,
                         MsgShareNotify, MsgShareCheckReq>;
}

} // namespace qf
