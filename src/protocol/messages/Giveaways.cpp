/*
 * Gathers the ten messages on online boxes, reward notices and serial codes into one list for
 * giveawaysMessages() to return.
 */
#include "protocol/messages/Giveaways.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes giveawaysMessages() {
    return kMessageTypes<MsgGamebleExDrop, MsgOnlineBoxInfoReq, MsgOnlineBoxInfoRes, MsgOnlineBoxTakeReq,
                         MsgOnlineBoxTakeRes, MsgRewardItem, MsgZTRewardReq, MsgZTRewardRes, MsgZTRewardInfoReq,
                         MsgZTRewardInfoRes>;
}

} // namespace qf
