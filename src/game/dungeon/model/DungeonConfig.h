#pragma once

#include "game/common/model/ConfigTable.h"
#include "game/map/model/MapRecords.h"

#include <map>

namespace qf {

/// The race dungeon: its areas, and the materials that they drop for evolving cards.
class DungeonConfig : public ConfigTable<DungeonConfig> {
public:
    QF_RTTI(DungeonConfig, IBaseConfig);

    struct DUNGEON_AREA_tag {
        int id = 0; ///< Areas are fought in this order, from 1.
        std::string name;
        int costEnergy = 0;
        int enemy = 0; ///< A hero's definition.
        std::string icon;
        std::vector<AREA_PASS_CONDITION_tag> conditions;
        std::vector<int> dropIds; ///< The material of each condition.

        // The server fills these in the handler's copy.
        std::vector<int> enemyCards;
        std::vector<int> enemyCardExtraSkills;
        std::vector<std::vector<int>> enemyCardGems;
        std::vector<int> enemyHeroGems;
        std::vector<int> enemyArtifacts;
    };

    struct DUNGEON_RACE_tag {
        int id = 0;   ///< A RACE_TYPE.
        int time = 0; ///< The days on which it is open; the lowest bit is Monday.
        std::vector<DUNGEON_AREA_tag> areas;
    };

    struct DUNGEON_MATERIAL_tag {
        int id = 0;
        int race = 0;
        std::string icon;
        std::string name;
        std::string dropSource;
        std::string tip;
    };

    bool initialize() override;

    const DUNGEON_RACE_tag* getDungeonRaceById(int id) const { return findRow(m_races, id); }
    const DUNGEON_MATERIAL_tag* getDungeonMaterial(int id) const { return findRow(m_materials, id); }
    /// Empty for an unknown id.
    std::string getMaterialName(int id) const;
    const std::map<int, DUNGEON_RACE_tag>& getRaces() const { return m_races; }
    const std::map<int, DUNGEON_MATERIAL_tag>& getMaterials() const { return m_materials; }

private:
    bool loadRaces();
    bool loadMaterials();

    std::map<int, DUNGEON_RACE_tag> m_races;
    std::map<int, DUNGEON_MATERIAL_tag> m_materials;
};

} // namespace qf
