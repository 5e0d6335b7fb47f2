/*
 * Reads a table of ids and translated names from XML, and turns the bracketed id lists of other
 * tables into vectors. Until loading has filled the map, a lookup has no row to find.
 */
#include "game/common/model/DropSourceConfig.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "base/XmlTable.h"

namespace qf {

bool DropSourceConfig::initialize() {
    const XmlTable table("configs/DropSource.xml");
    m_sources.clear();
    for (const XmlRow& row : table.rows("Data")) {
        int id = 0;
        std::string nameKey;
        if (row.readFields("m_iID", id, "m_sDisplayName", nameKey))
            m_sources.try_emplace(id, tr(nameKey));
    }
    return bool(table);
}

std::vector<int> DropSourceConfig::parseIds(std::string_view list) {
    constexpr int kEmptyPlace = -1;
    if (list.empty())
        return {};
    std::vector<int> ids;
    // The first and the last character are cut off unread: "[101,-1,102]" is split as "101,-1,102"
    // and ends as 101 and 102.
    for (const std::string& piece : StringUtil::splitString(list.substr(1, list.size() - 2), ","))
        ids.push_back(StringUtil::str2int(piece));
    std::erase(ids, kEmptyPlace);
    return ids;
}

} // namespace qf
