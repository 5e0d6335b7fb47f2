#include "game/activity/model/HandlerCapsule.h"

#include "base/Log.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Capsule.h"

namespace qf {

HandlerCapsule* HandlerCapsule::getInstance() {
    static HandlerCapsule instance;
    return &instance;
}

bool HandlerCapsule::initialize() {
    subscribe(&HandlerCapsule::onMsgUniversalPieceResult);
    subscribe(&HandlerCapsule::onMsgUniversalPieceChangeResult);
    return true;
}

void HandlerCapsule::terminate() {
    unsubscribeAll();
    clearAllEvents();
}

void HandlerCapsule::requestUniversalPieceInfo() {
    sendMessage(MsgUniversalPieceQuery());
}

void HandlerCapsule::onMsgUniversalPieceResult(const MsgUniversalPiece& list) {
    logDebug("HandlerCapsule::onMsgUniversalPieceResult %d", static_cast<int>(list.pieces.size()));
    HandlerRole::getInstance()->changeUniversalPiece(list.pieces);
    dispatchEvent(HandlerCapsuleEvent::ACT_CAPSULE_UNIVE_PICES);
}

void HandlerCapsule::onMsgUniversalPieceChangeResult(const MsgUniversalPieceChange& change) {
    HandlerRole::getInstance()->changeUniversalPiece(change.pieces);
    dispatchEvent(HandlerCapsuleEvent::ACT_CAPSULE_UNIVE_PICES);
}

} // namespace qf
