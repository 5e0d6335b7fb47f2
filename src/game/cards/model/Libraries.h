#pragma once

#include "game/common/model/GameDefine.h"

#include <vector>

// Which types the libraries list, and in what order. Of types that share a place, the lowest has it.

namespace qf {

class CardData;

/// Cards race by race, each in the order of the library; artifacts by id.
std::vector<int> listLibraryCards(GameDefine::DECK_USAGE usage);
std::vector<int> listLibraryHeroes();
std::vector<int> listLibraryGems();

/// The card types on which a skill essence can be used.
std::vector<int> listEssenceTargets(const CardData& essence);

} // namespace qf
