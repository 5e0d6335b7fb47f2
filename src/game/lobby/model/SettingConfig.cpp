#include "game/lobby/model/SettingConfig.h"

#include "base/XmlTable.h"

namespace qf {

bool SettingConfig::initialize() {
    const XmlTable table("configs/Setting.xml");
    m_faceIds.clear();
    // A row without an id keeps its place, or every later face would be miscounted.
    for (const XmlRow& row : table.rows("Face"))
        row.readFields("Id", m_faceIds.emplace_back());
    return bool(table);
}

} // namespace qf
