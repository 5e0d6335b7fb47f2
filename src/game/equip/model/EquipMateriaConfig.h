#pragma once

#include "game/common/model/ConfigTable.h"
#include "game/equip/model/EquipDef.h"

#include <map>

namespace qf {

class XmlRow;

/// The materials of the forge. A definition is a materia type in one quality.
class EquipMateriaConfig : public ConfigTable<EquipMateriaConfig> {
public:
    QF_RTTI(EquipMateriaConfig, IBaseConfig);
    using Quality = E_EQUIPMENT_QUALITY_TYPE;

    /// What a materia is good for. The gem raises the chance of a skill.
    enum class Kind { None = -1, Forge = 1, Advance, Gem, ForgeOrAdvance };

    struct EquipMateriaType {
        int typeId = 0;
        std::string name; ///< Translated.
        std::string icon;
    };

    struct EquipMateriaDef {
        int id = 0;
        int typeId = 0;
        Quality quality{};
        Kind kind = Kind::None;
        int score = 0;
        int smeltSeconds = 0;
    };

    using Defs = std::map<int, EquipMateriaDef>;

    bool initialize() override;
    /// Forgets the definitions and the gem; the types stay.
    void terminate() override;

    const Defs& getEquipMateriaMap() const { return m_defs; }
    const EquipMateriaDef* getEquipMateriaDef(int id) const { return findRow(m_defs, id); }
    const EquipMateriaType* getEquipMateriaType(int typeId) const { return findRow(m_types, typeId); }
    const EquipMateriaDef* getGemMateria() const { return findRow(m_defs, m_gemDefId); }
    /// Only one that serves for that form of equipment.
    const EquipMateriaDef* getDef(int typeId, Quality quality, bool advance) const;

    // Along the qualities of a type; -1 beyond its ends.
    const EquipMateriaDef* getNextQualityEquipMateriaDef(int id) const { return getNeighbour(id, 1); }
    int getNextQualityEquipMateriaDefID(int id) const;
    int getLastQualityEquipMateriaDefID(int id) const;

    std::vector<EquipMateriaDef> getSameQualiEquipMaterDef(Quality quality, Kind kind) const;
    Defs getSameQualityEquipMaterDef(Quality quality, Kind kind) const;
    Defs getSameTypeEquipMaterDefByType(int typeId) const;
    Defs getSameTypeEquipMaterDef(int id) const;

private:
    bool readEquipMateriaDefConfig();
    /// False when a type lacks its key, which ends the reading of the file.
    bool readTypes(const XmlRow& section);
    void readDefs(const XmlRow& section);
    const EquipMateriaDef* getNeighbour(int id, int qualityStep) const;

    std::map<int, EquipMateriaType> m_types;
    Defs m_defs;
    static constexpr int kNoGem = -1;
    int m_gemDefId = kNoGem;
};

} // namespace qf
