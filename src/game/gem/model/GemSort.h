#pragma once

#include "game/common/model/GameDefine.h"
#include "game/gem/model/Gem.h"

// How the lists of gems are narrowed and ordered. A bag is HandlerGem's, or any other map of gems by id.

namespace qf {

struct FilteredGems {
    std::vector<int> normalIds;
    std::vector<int> newIds;
};

FilteredGems gemFilter(const std::map<int, Gem>& bag, GameDefine::GEM_STARS stars);

/// Orders the ids, and then each run of one type or category by level, the highest first.
/// Those that the bag lacks are dropped.
void gemSort(std::vector<int>& gemIds, const std::map<int, Gem>& bag, GameDefine::GEM_ORDER order);

/// Unknown types come last.
void gemLibrarySort(std::vector<int>& typeIds);

} // namespace qf
