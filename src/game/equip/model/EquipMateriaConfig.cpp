/*
 * Reads the types and definitions of forging materials and finds them by id, type, quality and
 * kind. Loading first registers callbacks for reward faces and server texts, which build an
 * EquipMateria at each call, and that in turn looks the id up here. Types are read before
 * definitions, and each definition's kind is derived from its type id. Single lookups give
 * pointers into the tables, whereas group lookups return copies.
 */
#include "game/equip/model/EquipMateriaConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/RewardFaces.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/ServerTextNames.h"
#include "game/equip/model/EquipMateria.h"
#include "protocol/records/Formation.h"

namespace qf {
namespace {

using Kind = EquipMateriaConfig::Kind;
using Def = EquipMateriaConfig::EquipMateriaDef;

// Both ends of a range belong to it: type 12 is Forge, 13 is Advance, 28 is ForgeOrAdvance, and 29
// matches nothing and is None.
Kind kindOfType(int typeId) {
    constexpr struct {
        int firstType;
        int lastType;
        Kind kind;
    } kRanges[] = {{0, 0, Kind::Gem}, {1, 12, Kind::Forge}, {13, 24, Kind::Advance}, {25, 28, Kind::ForgeOrAdvance}};
    for (const auto& range : kRanges) {
        if (typeId >= range.firstType && typeId <= range.lastType)
            return range.kind;
    }
    return Kind::None;
}

int idOf(const Def* def) {
    return def ? def->id : kNoDefinition;
}

// The definitions are taken by value, so the erasing works on a copy and leaves the caller's table
// whole.
EquipMateriaConfig::Defs select(EquipMateriaConfig::Defs defs, const auto& isWanted) {
    std::erase_if(defs, [&](const auto& entry) { return !isWanted(entry.second); });
    return defs;
}

std::optional<RewardFace> faceOf(int defId) {
    EquipMateria materia;
    if (!materia.initWithEquipMateriaDefId(defId))
        return std::nullopt;
    return RewardFace{
        .name = materia.name,
        .icon = materia.type->icon,
        .qualityFrame = std::string(materia.getQualityImage()),
        .badge = std::string(materia.getFlagsImage()),
    };
}

} // namespace

bool EquipMateriaConfig::initialize() {
    RewardFaces::getInstance()->supply({ERewardItemType::Materia}, faceOf);
    RewardKinds::getInstance()->supply({ERewardItemType::Materia},
                                       {.name = [](int defId) { return faceOf(defId).value_or(RewardFace()).name; }});
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::Materia, [](int defId) {
        EquipMateria materia;
        // The result can be ignored: for an unknown id the new heap keeps its empty name, which is
        // then returned.
        materia.initWithEquipMateriaDefId(defId);
        return materia.name;
    });
    return readEquipMateriaDefConfig();
}

bool EquipMateriaConfig::readEquipMateriaDefConfig() {
    const XmlTable table("configs/EquipmentMaterial.xml");
    if (!table)
        return false;
    // A row without its key ends the reading of the file; what was read before it stands, and the load succeeds.
    if (readTypes(table.section("MaterialTypeDef")))
        readDefs(table.section("MaterialDef"));
    return true;
}

// Clearing the definitions invalidates pointers to them, including the one in an EquipMateria. The
// types stay until readTypes replaces them.
void EquipMateriaConfig::terminate() {
    m_defs.clear();
    m_gemDefId = kNoGem;
}

bool EquipMateriaConfig::readTypes(const XmlRow& section) {
    // The old types are dropped only if the new section exists; without it they remain and the
    // reading still counts as successful.
    if (section)
        m_types.clear();
    for (const XmlRow& row : section.rows("MaterialType")) {
        EquipMateriaType type{.icon = row.field("Icon").toString()};
        if (!row.readFields("TypeId", type.typeId))
            return false;
        if (const XmlField name = row.field("Name"))
            type.name = tr(name.toString());
        // Assignment lets the last row of a type id win, whereas EquipConfig keeps the first.
        m_types[type.typeId] = type;
    }
    return true;
}

void EquipMateriaConfig::readDefs(const XmlRow& section) {
    if (section)
        m_defs.clear();
    for (const XmlRow& row : section.rows("Material")) {
        Def def;
        if (!row.readFields("Id", def.id))
            return;
        // The result is not tested: only Id is required, and a row that lacks another column is
        // still stored.
        row.readFields("TypeId", def.typeId, "QualityId", def.quality, "Time", def.smeltSeconds, "Score", def.score);
        def.kind = kindOfType(def.typeId);
        m_defs[def.id] = def;
        // If several definitions are gems, the last one read becomes the gem.
        if (def.kind == Kind::Gem)
            m_gemDefId = def.id;
    }
}

const Def* EquipMateriaConfig::getDef(int typeId, Quality quality, bool advance) const {
    const Kind wanted = advance ? Kind::Advance : Kind::Forge;
    for (const auto& [id, def] : m_defs) {
        // A ForgeOrAdvance materia answers to either value of advance, so both forms of equipment
        // can find it.
        if (def.typeId == typeId && def.quality == quality && (def.kind == wanted || def.kind == Kind::ForgeOrAdvance))
            return &def;
    }
    return nullptr;
}

const Def* EquipMateriaConfig::getNeighbour(int id, int qualityStep) const {
    const Def* from = getEquipMateriaDef(id);
    if (!from)
        return nullptr;
    // A step of 1 from Green (2) looks for Blue (3) of the same type, a step of -1 for White (1).
    // Past either end nothing matches and the result is null, which idOf turns into kNoDefinition.
    const Quality quality{static_cast<int>(from->quality) + qualityStep};
    for (const auto& [otherId, def] : m_defs) {
        if (def.typeId == from->typeId && def.quality == quality)
            return &def;
    }
    return nullptr;
}

int EquipMateriaConfig::getNextQualityEquipMateriaDefID(int id) const {
    return idOf(getNextQualityEquipMateriaDef(id));
}

int EquipMateriaConfig::getLastQualityEquipMateriaDefID(int id) const {
    return idOf(getNeighbour(id, -1));
}

std::vector<Def> EquipMateriaConfig::getSameQualiEquipMaterDef(Quality quality, Kind kind) const {
    std::vector<Def> defs;
    for (const auto& [id, def] : getSameQualityEquipMaterDef(quality, kind))
        defs.push_back(def);
    return defs;
}

EquipMateriaConfig::Defs EquipMateriaConfig::getSameQualityEquipMaterDef(Quality quality, Kind kind) const {
    // The kind must match exactly: asking for Forge leaves out ForgeOrAdvance, unlike in getDef.
    return select(m_defs, [&](const Def& def) { return def.quality == quality && def.kind == kind; });
}

EquipMateriaConfig::Defs EquipMateriaConfig::getSameTypeEquipMaterDefByType(int typeId) const {
    return select(m_defs, [&](const Def& def) { return def.typeId == typeId; });
}

EquipMateriaConfig::Defs EquipMateriaConfig::getSameTypeEquipMaterDef(int id) const {
    const Def* def = getEquipMateriaDef(id);
    // The result includes the definition that was asked about; an unknown id gives an empty group.
    return def ? getSameTypeEquipMaterDefByType(def->typeId) : Defs{};
}

} // namespace qf
