/*
 * Loads the race dungeon's areas and materials from two XML tables and makes the materials known
 * to the shared reward displays. The reward callbacks look materials up when they are called, so
 * they can be registered before the tables are read. Texts are translated while loading, and
 * lookups afterwards return the finished strings.
 */
#include "game/dungeon/model/DungeonConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/RewardFaces.h"
#include "game/common/model/RewardKinds.h"

namespace qf {
namespace {

DungeonConfig::DUNGEON_AREA_tag readArea(const XmlRow& row) {
    DungeonConfig::DUNGEON_AREA_tag area;
    row.readFields("id", area.id, "icon", area.icon, "name", area.name, "costEnergy", area.costEnergy, "enemy",
                   area.enemy);
    area.name = tr(area.name);
    for (const XmlRow& line : row.section("passCondition").rows("condition")) {
        AREA_PASS_CONDITION_tag condition;
        int dropId = 0;
        // Stopping at the first condition that cannot be read, before either list grows, keeps
        // conditions and dropIds the same length, so that an index fits both.
        if (!line.readFields("type", condition.type, "param1", condition.values[0], "param2", condition.values[1],
                             "dropId", dropId))
            break;
        area.conditions.push_back(condition);
        area.dropIds.push_back(dropId);
    }
    return area;
}

// The face carries the tip, which is the name and the drop source on two lines, whereas the kind's
// name callback below gives the plain name. An unknown id has no face.
std::optional<RewardFace> findFace(int id) {
    const auto* material = DungeonConfig::getInstance()->getDungeonMaterial(id);
    return material ? std::optional(RewardFace{.name = material->tip, .icon = material->icon}) : std::nullopt;
}

void supplyRewards() {
    RewardFaces::getInstance()->supply({ERewardItemType::DungeonMaterial}, findFace);
    RewardKinds::getInstance()->supply(
        {ERewardItemType::DungeonMaterial},
        {.name = [](int id) { return DungeonConfig::getInstance()->getMaterialName(id); },
         .icon = [](int id) { return findFace(id).value_or(RewardFace()).icon; }});
}

} // namespace

bool DungeonConfig::initialize() {
    supplyRewards();
    // Materials are not read when the races fail.
    return loadRaces() && loadMaterials();
}

std::string DungeonConfig::getMaterialName(int id) const {
    const DUNGEON_MATERIAL_tag* material = getDungeonMaterial(id);
    return material ? material->name : "";
}

bool DungeonConfig::loadRaces() {
    const XmlTable table("configs/RaceFight.xml", LogLevel::Error);
    for (const XmlRow& row : table.rows("race")) {
        DUNGEON_RACE_tag race{.time = row.field("time").toInt()};
        // A race whose id cannot be read ends the load as a failure; races stored before it stay
        // in the map.
        if (!row.readFields("id", race.id))
            return false;
        for (const XmlRow& area : row.rows("area"))
            race.areas.push_back(readArea(area));
        // try_emplace keeps the first race of an id and ignores later duplicates.
        m_races.try_emplace(race.id, race);
    }
    return bool(table);
}

bool DungeonConfig::loadMaterials() {
    const XmlTable table("configs/RaceMaterial.xml", LogLevel::Error);
    for (const XmlRow& row : table.rows("Data")) {
        DUNGEON_MATERIAL_tag material;
        if (!row.readFields("m_iID", material.id, "m_sDisplayName", material.name, "m_eRace", material.race,
                            "m_sClientIcon", material.icon, "drop_Source", material.dropSource))
            return false;
        material.name = tr(material.name);
        material.dropSource = tr(material.dropSource);
        // Joined after both parts have been translated; built earlier, the tip would show the raw
        // keys.
        material.tip = material.name + "\n" + material.dropSource;
        m_materials.try_emplace(material.id, material);
    }
    return bool(table);
}

} // namespace qf
