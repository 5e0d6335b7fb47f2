#pragma once

#include "game/equip/model/EquipDef.h"
#include "game/equip/view/EquipFace.h"

#include <array>
#include <string>

namespace qf {

class RichLabel;

/// What the detail and new-item boxes show of one item: its picture and name, two attributes and its first skill.
struct EquipItemCard {
    static constexpr size_t kShownAttrs = 2;

    struct AttrRow {
        RichLabel* caption = nullptr;
        RichLabel* name = nullptr;
        RichLabel* value = nullptr;
    };

    /// Which texts also become the tips of their labels.
    struct Tips {
        bool attrNames = false;
        bool skill = false;
    };

    /// The panel holds m_BtnEquip with the picture, m_RLName, the rows m_RLAttr#0, m_RLAttrName#0 and m_RLValue#0
    /// from 0, m_RLSkill and m_RLSkillDesc.
    void bind(IWindow& panel, std::source_location caller = std::source_location::current());
    void show(const Equip& item, Tips tips) const;
    /// An attribute's value in its row: "+300" for an amount, "+12.50%" for any other kind.
    static std::string valueText(EquipValueType type, int value);

    EquipFace face;
    RichLabel* name = nullptr;
    std::array<AttrRow, kShownAttrs> attrs{};
    RichLabel* skillCaption = nullptr;
    RichLabel* skillText = nullptr;
};

} // namespace qf
