#pragma once

#include <cstdint>
#include <string_view>

namespace qf {

/// How a length of VIP time is pictured and named, by the product's credit rate (its days).
struct VipDays {
    int32_t creditRate;
    std::string_view picture;
    std::string_view dayKey;  ///< On the product's cell.
    std::string_view lastKey; ///< In the VIP box.
};

inline constexpr VipDays kVipDays[] = {
    {3, "formal_icon_a026", "VIP_DAY_1", "VIP_DAY_LAST_1"},
    {7, "formal_icon_a028", "VIP_DAY_2", "VIP_DAY_LAST_2"},
    {30, "formal_icon_a029", "VIP_DAY_3", "VIP_DAY_LAST_3"},
};

} // namespace qf
