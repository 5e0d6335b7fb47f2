/*
 * Loads a table from keys to translated names once, and answers lookups from it, giving back the
 * text itself where no key matches.
 */
#include "game/common/model/MonsterNameConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/StringUtilEx.h"

namespace qf {

bool MonsterNameConfig::initialize() {
    const XmlTable table("configs/MonsterName.xml");
    for (const XmlRow& row : table.rows("Data")) {
        std::string key;
        std::string nameKey;
        // A row whose fields cannot be read is skipped; of rows with the same key, the first
        // stays.
        if (row.readFields("m_sKey", key, "m_sDisplayName", nameKey))
            m_names.try_emplace(key, tr(nameKey));
    }
    return bool(table);
}

std::string MonsterNameConfig::getMonsterName(std::string_view key) const {
    const std::string* name = findRow(m_names, key);
    return name ? *name : std::string(key);
}

std::string MonsterNameConfig::getShownName(std::string_view nameOrKey) const {
    return StringUtilEx::formatSystemFont(getMonsterName(nameOrKey));
}

} // namespace qf
