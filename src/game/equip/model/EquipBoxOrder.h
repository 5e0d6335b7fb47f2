#pragma once

#include "game/equip/model/Equip.h"

#include <map>
#include <vector>

namespace qf {

/// The ids of the bag as the storage box lists them: advanced items first, then by position, the higher quality and
/// the higher level. An id that the bag lacks never goes before another.
std::vector<int64_t> sortBoxEquipment(const std::map<int64_t, Equip>& bag, std::vector<int64_t> ids);

} // namespace qf
