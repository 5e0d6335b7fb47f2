#pragma once

#include "game/common/model/GameDefine.h"
#include "game/equip/model/Equip.h"

#include <map>

// How the equipment lists are narrowed and ordered.

namespace qf {

using EquipBag = std::map<int64_t, Equip>;

/// The ids of the bag's items of that quality and position, in ascending id; All and Position::All take any.
std::vector<int64_t> filterEquips(const EquipBag& bag, GameDefine::EQUIP_STARS stars, E_EQUIPMENT_POS_TYPE_T position);
/// An id that the bag lacks goes last.
void sortEquips(std::vector<int64_t>& ids, const EquipBag& bag, GameDefine::EQUIP_ORDER order);

} // namespace qf
