/*
 * Builds an item from the server's record by resolving its definition and type in EquipConfig, and
 * merges an item's two attribute maps into one list.
 */
#include "game/equip/model/Equip.h"

#include "game/equip/model/EquipConfig.h"
#include "protocol/messages/Equipment.h"
#include "protocol/records/Formation.h"

#include <algorithm>

namespace qf {

std::optional<Equip> Equip::initEquip(const SC_BaseEquipment& record, bool locked) {
    const EquipConfig& config = *EquipConfig::getInstance();
    Equip item{.id = record.equipId, .def = config.getDef(record.equipDefId), .locked = locked};
    item.type = item.def ? config.getType(item.def->typeId) : nullptr;
    // A missing definition leaves the type null too, so this one test covers both.
    if (!item.type)
        return std::nullopt;
    // mainAttrs is empty only for the first attribute, so the rest become extras. Attributes (7,
    // 50), (7, 20) give main 50 and extra 20, which getAttrs adds up to (7, 70).
    for (const EquipmentAttri& attr : record.attrs)
        (item.mainAttrs.empty() ? item.mainAttrs : item.extraAttrs).try_emplace(attr.attrId, attr.value);
    if (record.skillId != kNoDefinition)
        item.skills.push_back(record.skillId);
    return item;
}

std::vector<std::pair<int, int>> Equip::getAttrs() const {
    std::vector<std::pair<int, int>> attrs(mainAttrs.begin(), mainAttrs.end());
    for (const auto& [attrId, value] : extraAttrs) {
        if (const auto same = std::ranges::find(attrs, attrId, &std::pair<int, int>::first); same != attrs.end())
            same->second += value;
        else
            attrs.emplace_back(attrId, value);
    }
    return attrs;
}

} // namespace qf
