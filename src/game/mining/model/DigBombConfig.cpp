#include "game/mining/model/DigBombConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"

#include <algorithm>

namespace qf {

bool DigBombConfig::readRewardPreViewConfig(std::string_view path) {
    const XmlTable table(path, TableLog{.readFailed = "load DigBombRewardPool.xml failed",
                                        .parseFailed = "parse DigBombRewardPool.xml failed"});
    if (!table)
        return false;
    m_rows.clear();
    for (const XmlRow& row : table.rows("Data")) {
        Reward_Pool_Cfg pool;
        std::string titleKey;
        row.readFields("type", pool.type, "title", titleKey, "dropId", pool.dropId);
        pool.title = titleKey.empty() ? titleKey : tr(titleKey);
        m_rows.push_back(std::move(pool));
    }
    return true;
}

const DigBombConfig::Reward_Pool_Cfg* DigBombConfig::getRewardPoolCfg(int type) const {
    const auto found = std::ranges::find(m_rows, type, &Reward_Pool_Cfg::type);
    return found == m_rows.end() ? nullptr : &*found;
}

} // namespace qf
