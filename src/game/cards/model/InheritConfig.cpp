/*
 * Joins two lists of one XML file, from skill type to description id and from that id to
 * translated text, into a lookup by skill type.
 */
#include "game/cards/model/InheritConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"

namespace qf {

bool InheritConfig::initialize() {
    const XmlTable table("configs/InheritSkill.xml");
    if (!table || table.name() != "InheritSKill")
        return false;
    // Of rows with the same typeId, the first is kept.
    for (const XmlRow& row : table.rows("skill"))
        m_descriptionIds.try_emplace(row.attribute("typeId").toInt(), row.attribute("desId").toInt());
    for (const XmlRow& row : table.rows("des")) {
        // The text is translated once, at loading; a row without a value is left out.
        if (const XmlField key = row.attribute("value"))
            m_descriptions.try_emplace(row.attribute("id").toInt(), tr(key.toString()));
    }
    return true;
}

std::string_view InheritConfig::getInheritDesBySkillTypeId(int skillTypeId) const {
    const int* id = findRow(m_descriptionIds, skillTypeId);
    const std::string* description = id ? findRow(m_descriptions, *id) : nullptr;
    // The view points into the stored text, so it must not outlive this table.
    return description ? *description : std::string_view();
}

} // namespace qf
