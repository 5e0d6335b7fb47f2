/*
 * Lists the message types of the faction war deck, ids 5196 to 5232, so that one call returns them
 * together.
 */
#include "protocol/messages/FactionWarDeck.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes factionWarDeckMessages() {
    return kMessageTypes<MsgBattleFightMatchInfo, MsgGetBattleCardGoupReq, MsgGetBattleCardGoupRes,
                         MsgBattleCardGoupUpdate, MsgBattleAddNewHero, MsgBattleAddNewCard, MsgGetBattleConfigReq,
                         MsgGetBattleConfigRes>;
}

} // namespace qf
