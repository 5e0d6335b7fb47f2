/*
 * Gathers the guild messages into the one list that guildMessages returns. A type that is declared
 * in the header but left out of this list is not part of the result, so adding a message takes
 * both steps.
 */
#include "protocol/messages/Guild.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes guildMessages() {
    return kMessageTypes<MsgGetGuildMemberListReq, MsgGetGuildMemberListResult, MsgGetGuildMemberDetailReq,
                         MsgGetGuildMemberDetailResult, MsgPrompoteGuildMemberReq, MsgPrompoteGuildMemberResult,
                         MsgFireGuildMemberReq, MsgFireGuildMemberResult, MsgGetGuildDetailReq, MsgGetGuildDetailResult,
                         MsgUpdateGuildReq, MsgUpdateGuildResult, MsgBuyGuildFlagsReq, MsgBuyGuildFlagsResult,
                         MsgAssignGuildChiefReq, MsgAssignGuildChiefResult, MsgApplyForGuildChiefReq,
                         MsgApplyForGuildChiefResult, MsgQueryGuildShopReq, MsgGuildShopUpdate, MsgGuildShopBuyReq,
                         MsgGuildShopBuyResult>;
}

} // namespace qf
