#pragma once

#include "protocol/records/FixedArray.h"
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
    bool slotFlag = true; ///< Sold out.

    bool operator==(const SecretShopSlot&) const = default;
    void packedFields(auto& io) { io(rewardKind, itemId, count, moneyType, price, slotFlag); }

    void fields(auto& io) {
        packedFields(io);
        io(wire::pad(3));
    }
};

/// The stock of the secret shop and of the material shop.
struct SlotShopBody {
    static constexpr size_t kMaxSlots = 6;

    int32_t refreshTime = 0;
    int32_t unused = 0;
    int32_t refreshPrice = 0;
    FixedArray<SecretShopSlot, kMaxSlots> slots;
    FixedArray<int32_t, kMaxSlots> pricePercents; ///< By slot; only 1 to 99 is a discount.

    void fields(auto& io) { fieldsWith(io, {}); }

    /// `rule` reads both the slots and the discounts.
    void fieldsWith(auto& io, const wire::ListRule& rule) {
        uint16_t count = 0;
        io(refreshTime, unused, refreshPrice, wire::countOf(count, slots), wire::pad(2));
        uint16_t percentCount = 0;
        io(wire::elements(slots, count, rule), wire::countOf(percentCount, pricePercents));
        io(wire::elements(pricePercents, percentCount, rule));
    }
};

} // namespace qf
