/*
 * Reads the events of a board-game turn from the wire and lists the message types of the game
 * itself.
 */
#include "protocol/messages/BoardGame.h"

#include "protocol/codec/Codec.h"

#include <algorithm>

namespace qf {

void RichmanRoundBody::readEvents(wire::Reader& io) {
    uint32_t count = 0;
    io(count);
    events.clear();
    // The announced count is not taken at its word: the loop stops at the cap, and nothing is
    // reserved from the count beforehand.
    const size_t kept = std::min<size_t>(count, wire::kStreamListCap);
    for (size_t index = 0; index < kept; ++index) {
        RICHMAN_ACTION_EVENT event;
        io(event);
        // The check has to come between reading and storing. If the second of three events
        // overruns the body, the list keeps just the first, and the half-filled one is never
        // added.
        if (io.hasOverrun())
            return;
        events.push_back(std::move(event));
    }
}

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
