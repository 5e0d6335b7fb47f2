/*
 * Builds the name of a guild banner's picture from its two-digit id.
 */
#include "game/common/model/GuildBanners.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"

namespace qf {

std::string guildBannerPiece(int32_t bannerId) {
    return formatText("legion_flag_icon_#0", TimeUtil::twoDigits(bannerId));
}

} // namespace qf
