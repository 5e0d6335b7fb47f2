#pragma once

#include "protocol/messages/MoneyBox.h"

#include <map>

namespace qf {

/// The player's three money boxes: kind 0 is bought and part full, kind 1 waits to be bought, and kind 2 is full.
struct MoneyBoxVault {
    /// The kind and the product that buys it; a box takes in its base value when it is bought.
    static constexpr int32_t kProductOfKind[] = {6001, 6002, 6003};

    int64_t endTime = 0;
    std::map<int32_t, MoneyBoxStatusItem> boxes;
};

} // namespace qf
