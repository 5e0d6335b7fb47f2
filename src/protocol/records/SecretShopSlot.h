#pragma once

#include "protocol/records/Formation.h"

namespace qf {

/// One offer of a shop that the server stocks. Lists that leave out the padding say `wire::packed`.
struct SecretShopSlot {
    static constexpr size_t kWireSize = 24;

    int32_t rewardKind = 0;
    int32_t itemId = kNoDefinition;
    int32_t count = 1;
    int32_t moneyType = 0;
    int32_t price = 1;
    bool slotFlag = true; ///< Sold out; the board game's shops alone set it while the slot is for sale.

    void packedFields(auto& io) { io(rewardKind, itemId, count, moneyType, price, slotFlag); }

    void fields(auto& io) {
        packedFields(io);
        io(wire::pad(3));
    }
};

} // namespace qf
