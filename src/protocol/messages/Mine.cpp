/*
 * Gathers the fifteen messages of the mine into one MessageTypes value; their ids run from 4650 to
 * 4659 and from 4662 to 4666.
 */
#include "protocol/messages/Mine.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes mineMessages() {
    return kMessageTypes<MsgMineInfo, MsgMineInfoR, MsgMine, MsgMineR, MsgMineRecover, MsgMineRecoverR,
                         MsgMineTradeInfo, MsgMineTradeInfoR, MsgMineTrade, MsgMineTradeR, MsgMineSync, MsgMineSyncR,
                         MsgMineEventPasv, MsgMineBonus, MsgMineBonusR>;
}

} // namespace qf
