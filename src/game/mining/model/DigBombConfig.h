#pragma once

#include "game/common/model/ConfigTable.h"

#include <string>
#include <vector>

namespace qf {

/// The dig rooms' reward pools: for each pool type a title and the gift whose contents the lobby previews.
class DigBombConfig : public ConfigTable<DigBombConfig> {
public:
    QF_RTTI(DigBombConfig, IBaseConfig);

    static constexpr std::string_view kFile = "configs/DigBombRewardPool.xml";

    struct Reward_Pool_Cfg {
        int32_t type = 0;   ///< A room tier's preview button carries it.
        std::string title;  ///< Translated.
        int32_t dropId = 0; ///< A gift of DefineConfig.
    };

    bool initialize() override { return readRewardPreViewConfig(); }

    /// A failed read keeps the rows held. A row that leaves out its type or gift has the row before's (0 for the
    /// first); a file without any element has no rows.
    bool readRewardPreViewConfig(std::string_view path = kFile);
    /// The first row of that type, or null.
    const Reward_Pool_Cfg* getRewardPoolCfg(int type) const;
    const std::vector<Reward_Pool_Cfg>& getRows() const { return m_rows; }

private:
    std::vector<Reward_Pool_Cfg> m_rows;
};

} // namespace qf
