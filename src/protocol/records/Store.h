#pragma once

// The bodies that the stores of the guild, the crusade and the peak arena share.

#include "protocol/codec/Fields.h"
#include "protocol/records/SecretShopSlot.h"

namespace qf {

struct StoreStockBody {
    int32_t refreshTime = 0;
    std::vector<SecretShopSlot> slots;
    std::vector<int32_t> pricePercents; ///< By slot; 1 to 99 is a discount.

    void fields(auto& io) {
        io(refreshTime, wire::shortList<uint16_t>(slots, wire::packed), wire::shortList<uint16_t>(pricePercents));
    }
};

struct StoreSlotBody {
    int32_t slotIndex = 0; ///< In the last list of slots, from 0.

    void fields(auto& io) { io(slotIndex); }
};

} // namespace qf
