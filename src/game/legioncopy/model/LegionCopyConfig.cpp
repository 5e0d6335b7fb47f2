/*
 * Loads the purchase prices from an XML table and finds the row that covers a given purchase
 * number.
 */
#include "game/legioncopy/model/LegionCopyConfig.h"

#include "base/XmlTable.h"

#include <algorithm>

namespace qf {

bool LegionCopyConfig::read(std::string_view path) {
    const XmlTable table(path, TableLog{.readFailed = "read LegionCopyFightBuyCost.xml failed",
                                        .parseFailed = "parse LegionCopyFightBuyCost.xml failed",
                                        .level = LogLevel::Error});
    if (!table)
        return false;
    // Reached only once the table has loaded, so a failed read keeps the earlier prices.
    m_costs.clear();
    for (const XmlRow& row : table.rows("cost")) {
        BuyCost cost;
        row.readFields("BuyTimes", cost.BuyTimes, "VipCost", cost.VipCost, "NormalCost", cost.NormalCost);
        m_costs.push_back(cost);
    }
    return true;
}

const LegionCopyConfig::BuyCost* LegionCopyConfig::getLegionCopyBuyCost(int32_t purchase) const {
    // Rows must ascend by BuyTimes: with rows 2 and 5, purchase 3 takes row 5 and purchase 6 gets
    // null.
    const auto found =
        std::ranges::find_if(m_costs, [purchase](const BuyCost& row) { return row.BuyTimes >= purchase; });
    return found == m_costs.end() ? nullptr : &*found;
}

} // namespace qf
