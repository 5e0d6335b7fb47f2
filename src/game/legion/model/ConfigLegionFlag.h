#pragma once

#include "game/common/model/ConfigTable.h"

#include <string>
#include <vector>

namespace qf {

/// The guild banners: which exist, what each costs, whether it is free, and the order of the banner chooser.
class ConfigLegionFlag : public ConfigTable<ConfigLegionFlag> {
public:
    QF_RTTI(ConfigLegionFlag, IBaseConfig);

    static constexpr char kFile[] = "configs/GuildFlagDef.xml";

    struct _LEGION_FLAG_DEF {
        int32_t id = 0; ///< As guild records store it.
        int32_t buyCost = 0;
        int32_t order = 0;
        bool isFree = false;
        std::string displayName;
    };

    /// A row without one of its five fields fails the whole table; no rows at all is a valid table.
    bool initialize() override;

    /// In display order.
    const std::vector<_LEGION_FLAG_DEF>& getLegionFlagDefList() const { return m_flags; }
    /// The first row with that id, or null.
    const _LEGION_FLAG_DEF* getLegionFlagDef(int32_t id) const;
    /// The picture of any banner id, in the table or not: legion_flag_icon_05.
    static std::string getLegionFlagPieceId(int32_t id);

private:
    std::vector<_LEGION_FLAG_DEF> m_flags;
};

} // namespace qf
