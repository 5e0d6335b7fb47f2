#pragma once

#include "net/IMsgHandler.h"

namespace qf {

struct MsgUniversalPiece;
struct MsgUniversalPieceChange;

struct HandlerCapsuleEvent : Event<HandlerCapsuleEvent> {
    /// The player's universal pieces have been stored in the player model.
    QF_EVENT(ACT_CAPSULE_UNIVE_PICES);
};

/// The capsule event, and the universal pieces that it deals in, which the player model holds.
// TODO(activity): the capsules themselves: the main state, opening, keys, their purchase and the preview (6000-6007,
// 6011 and 6012)
class HandlerCapsule final : public IMsgHandler {
public:
    QF_RTTI(HandlerCapsule, IMsgHandler);

    static HandlerCapsule* getInstance();

    bool initialize() override;
    void terminate() override;
    /// The pieces belong to the player model, which forgets them itself.
    bool reset() override { return true; }

    static void requestUniversalPieceInfo();

private:
    void onMsgUniversalPieceResult(const MsgUniversalPiece& list);
    void onMsgUniversalPieceChangeResult(const MsgUniversalPieceChange& change);
};

} // namespace qf
