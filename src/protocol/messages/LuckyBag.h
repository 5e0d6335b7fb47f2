#pragma once

// Lucky bags, opened for dragon coins.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes luckyBagMessages();

struct MsgDragonGachaInfo : Message<MsgDragonGachaInfo, 6110> {
    int32_t unused = -1;

    void fields(auto& io) { io(unused); }
};

struct MsgDragonGachaInfoR : Message<MsgDragonGachaInfoR, 6111> {
    PlainResult result = PlainResult::Failed;
    int32_t unused1 = -1;
    int32_t unused2 = 0;
    int32_t price = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    std::vector<RewardItem> rewards; ///< As many as the count says: those that the body lacks are empty.

    void fields(auto& io) {
        io(result, unused1, unused2, price, startTime, endTime, wire::list(rewards, {.cap = wire::kStreamListCap}));
    }
};

struct MsgDragonGacha : Message<MsgDragonGacha, 6112> {};

struct MsgDragonGachaR : Message<MsgDragonGachaR, 6113> {
    PlainResult result = PlainResult::Failed;

    void fields(auto& io) { io(result); }
};

/// Somebody has won a card or a hero.
struct MsgDragonBroadcastPasv : Message<MsgDragonBroadcastPasv, 6114> {
    int64_t unused1 = 0;
    std::string playerName;
    int32_t prizeKind = 0;
    int32_t prizeId = 0;
    int32_t unused2 = 0;

    /// A name that cannot be read stays empty, and the prize is still told.
    void fields(auto& io) { io(unused1, wire::looseText(playerName), prizeKind, prizeId, unused2); }
};

} // namespace qf
