/*
 * Reads the banner table once into a list sorted for display, which the lookups then search from
 * the front.
 */
#include "game/legion/model/ConfigLegionFlag.h"

#include "base/XmlTable.h"
#include "game/common/model/GuildBanners.h"

#include <algorithm>

namespace qf {

bool ConfigLegionFlag::initialize() {
    const XmlTable table(
        kFile, {.readFailed = "read GuildFlagDef.xml failed", .parseFailed = "parse GuildFlagDef.xml failed"});
    if (!table)
        return false;
    for (const XmlRow& row : table.rows("Data")) {
        _LEGION_FLAG_DEF flag;
        // Read as a number, of which any value but 0 means free.
        int32_t isFree = 0;
        if (!row.readFields("m_iID", flag.id, "m_iBuyCost", flag.buyCost, "m_iOrder", flag.order, "m_bFree", isFree,
                            "m_sDisplayName", flag.displayName))
            return false;
        flag.isFree = isFree != 0;
        m_flags.push_back(std::move(flag));
    }
    // Sorted after all rows are in; rows with an equal `order` may end up in either sequence.
    std::ranges::sort(m_flags, {}, &_LEGION_FLAG_DEF::order);
    return true;
}

const ConfigLegionFlag::_LEGION_FLAG_DEF* ConfigLegionFlag::getLegionFlagDef(int32_t id) const {
    const auto found = std::ranges::find(m_flags, id, &_LEGION_FLAG_DEF::id);
    // The pointer leads into `m_flags`, so it holds only while that list is unchanged.
    return found == m_flags.end() ? nullptr : &*found;
}

std::string ConfigLegionFlag::getLegionFlagPieceId(int32_t id) {
    return guildBannerPiece(id);
}

} // namespace qf
