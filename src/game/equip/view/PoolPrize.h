#pragma once

#include <cstdint>
#include <string_view>

namespace qf {

/// What a card of the materia pool hides.
enum class PoolPrize : int32_t { Materia = 1, Multiplier = 2, Cash = 3 };

/// The picture of a prize of premium currency.
inline constexpr std::string_view kPoolCashIcon = "lobby_icon_a84";

} // namespace qf
