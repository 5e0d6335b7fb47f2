#pragma once

// The pictures that cards, heroes and their skills need in a battle. Each function adds to the set, and passes over
// what the tables do not know.

#include "loader/ResourcePackages.h"

namespace qf {

class CombatPlayer;

void collectFilesBySkillDefId(FileSet& files, int32_t skillId);
void collectFilesByCardTypeId(FileSet& files, int32_t typeId);
void collectFilesByCardDefId(FileSet& files, int32_t defId);
void collectFilesByHeroTypeId(FileSet& files, int32_t typeId);
void collectFilesByHeroDefId(FileSet& files, int32_t defId);
void collectFilesByPlayer(FileSet& files, const CombatPlayer& player);

} // namespace qf
