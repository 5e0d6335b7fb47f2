/*
 * Puts the message types for login, reconnection, pings and server notices into one list.
 */
#include "protocol/messages/Session.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes sessionMessages() {
    // Both logins to the game server are listed, MsgClientLoginToG and MsgClientLoginToGNoCheck,
    // as their ids and bodies differ.
    return kMessageTypes<MsgClientLoginToL, MsgGameServerLoginResp, MsgLoginServerValidate, MsgClientLoginToG, MsgPing,
                         MsgPong, MsgUserLoginOtherPlace, MsgServerVersion, MsgNotifyFirstLogin, MsgUpdatePlayerInfo,
                         MsgNotifyPlayerLevelup, MsgAccountFreeze, MsgClientReConnect, MsgClientLoginToGNoCheck,
                         MsgSyncLastRecvMsg, MsgServiceNotifyVersionUp, MsgServiceNotifyVersionInfo>;
}

} // namespace qf
