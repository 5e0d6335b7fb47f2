#pragma once

#include "game/common/model/ConfigTable.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace qf {

/// The prices of the guild dungeon's fight-count purchases: a row covers the purchase numbers above the row before it
/// up to its own `BuyTimes`, with one price for VIP players and one for the others. Rows stand in file order.
class LegionCopyConfig : public ConfigTable<LegionCopyConfig> {
public:
    QF_RTTI(LegionCopyConfig, IBaseConfig);

    struct BuyCost {
        int32_t BuyTimes = 0;
        int32_t VipCost = 0;
        int32_t NormalCost = 0;

        int32_t priceFor(bool isVip) const { return isVip ? VipCost : NormalCost; }
    };

    bool initialize() override { return read("configs/LegionCopyFightBuyCost.xml"); }

    /// The first row whose `BuyTimes` reaches the purchase number (from 1); none past the last.
    const BuyCost* getLegionCopyBuyCost(int32_t purchase) const;

    bool read(std::string_view path);

private:
    std::vector<BuyCost> m_costs;
};

} // namespace qf
