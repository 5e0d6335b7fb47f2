#pragma once

#include "game/common/model/ConfigTable.h"
#include "game/equip/model/EquipDef.h"

#include <map>

namespace qf {

/// The types and definitions of equipment, and the words and looks that its views share.
class EquipConfig : public ConfigTable<EquipConfig> {
public:
    QF_RTTI(EquipConfig, IBaseConfig);
    using Quality = E_EQUIPMENT_QUALITY_TYPE;

    bool initialize() override;
    /// The tables live as long as the process; a second load adds only the ids it has not read before.
    void terminate() override {}

    const EquipType* getType(int typeId) const { return findRow(m_types, typeId); }
    const EquipDef* getDef(int defId) const { return findRow(m_defs, defId); }
    const EquipDef* getDef(int typeId, bool advance, Quality quality) const;
    /// What forging that type can yield.
    std::map<Quality, const EquipDef*> getDef(int typeId, bool advance) const;
    /// One quality higher.
    const EquipDef* getNextDef(const EquipDef& def) const;
    /// What the forge offers for a position, the highest level first.
    std::vector<const EquipDef*> getDefByPos(E_EQUIPMENT_POS_TYPE_T position) const;

    EquipValueType getAttrValType(int attrId) const;
    static std::string getAttrName(int attrId);
    /// Such as "Dodge +1.50%".
    std::string getAttrDesc(int attrId, int value) const;
    /// The value alone: "1.50%" for a rate, the amount for any other.
    std::string getAttrValueText(int attrId, int value) const;
    std::vector<std::string> getAttrDescByAttrId(const std::vector<std::pair<int, int>>& attrs) const;
    std::vector<std::string> getSkillDescByDefId(int defId) const;

    static std::string getEquipPosName(E_EQUIPMENT_POS_TYPE_T position);
    static std::string getQualityName(Quality quality);
    static std::string_view getQualityColor(Quality quality);
    static std::string_view getQualityPieceId(Quality quality);
    /// The badge of an advanced item, or else "null".
    static std::string_view getAdvancePieceId(bool advance, Quality quality);

private:
    bool readAttrConfig();
    bool readEquipConfig();

    std::map<int, EquipType> m_types;
    std::map<int, EquipDef> m_defs;
    std::map<int, EquipValueType> m_valueTypes;
};

} // namespace qf
