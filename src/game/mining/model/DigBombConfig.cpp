#include "game/mining/model/DigBombConfig.h"

#include "base/KeptXml.h"
#include "base/TableLog.h"
#include "base/Translate.h"
#include "base/XmlTable.h"

#include <algorithm>

namespace qf {

bool DigBombConfig::readRewardPreViewConfig(std::string_view path) {
    const TableLog log{.readFailed = "load DigBombRewardPool.xml failed",
                       .parseFailed = "parse DigBombRewardPool.xml failed"};
    const std::optional<KeptXml::Parsed> read = KeptXml::getInstance()->read(path);
    if (!read) {
        log.logReadFailed();
        return false;
    }
    // A file that parses but holds no element (only a declaration or a comment) is a table without rows.
    const bool hasNoRoot = !read->document && read->error.empty();
    if (!read->document && !hasNoRoot) {
        log.logParseFailed();
        return false;
    }
    m_rows.clear();
    // A row that leaves out its type or gift shares the one before's.
    Reward_Pool_Cfg previous;
    for (const XmlRow& row : read->root().rows("Data")) {
        Reward_Pool_Cfg pool{.type = previous.type, .dropId = previous.dropId};
        std::string titleKey;
        row.readFields("type", pool.type, "title", titleKey, "dropId", pool.dropId);
        pool.title = titleKey.empty() ? titleKey : tr(titleKey);
        previous = pool;
        m_rows.push_back(std::move(pool));
    }
    return true;
}

const DigBombConfig::Reward_Pool_Cfg* DigBombConfig::getRewardPoolCfg(int type) const {
    const auto found = std::ranges::find(m_rows, type, &Reward_Pool_Cfg::type);
    return found == m_rows.end() ? nullptr : &*found;
}

} // namespace qf
