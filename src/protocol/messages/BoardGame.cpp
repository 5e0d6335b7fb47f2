#include "protocol/messages/BoardGame.h"

#include "protocol/codec/Codec.h"

namespace qf {

// Only ever sent: the registry gives its id to the answer.
template struct Message<MsgRichmanSurrenderReq, MsgRichmanSurrenderReq::ID>;

MessageTypes boardGameMessages() {
    return kMessageTypes<MsgRichmanSummaryReq, MsgRichmanSummaryRes, MsgRichmanInfoReq, MsgRichmanInfoRes,
                         MsgRichmanDropCardReq, MsgRichmanDropCardRes, MsgRichmanMapInfoReq, MsgRichmanMapInfoRes,
                         MsgRichmanSetGroupReq, MsgRichmanCardGroup, MsgRichmanRoundRollReq, MsgRichmanRoundRollRes,
                         MsgRichmanRoundActionReq, MsgRichmanRoundActionRes, MsgRichmanEnterMapReq,
                         MsgRichmanEnterMapRes, MsgRichmanContinueCombatReq, MsgRichmanCombatInitInfoReq,
                         MsgRichmanCombatInitInfo, MsgRichmanGameOver, MsgRichmanSurrenderRes, MsgRichmanStringRes,
                         MsgRichmanSupplementaryCards, MsgRichmanSupplementaryCardsRes>;
}

} // namespace qf
