#pragma once

#include <cstdint>
#include <string>

namespace qf {

/// The picture of a guild's banner, wherever a guild is shown: legion_flag_icon_05. Any id has one.
std::string guildBannerPiece(int32_t bannerId);

} // namespace qf
