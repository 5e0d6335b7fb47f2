#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rows of EquipConfig.

namespace qf {

enum class E_EQUIPMENT_ATTRI_ID : int32_t {
    Crit,
    Toughness,
    Hit,
    Dodge,
    Resistance,
    ControlCrit,
    Attack,
    Hp,
    SkillPenetration,
    SkillResistance,
};

/// How an attribute's value is meant. A rate is in ten-thousandths of the figure that it raises.
enum class EquipValueType : int32_t { Unlisted, Amount, Rate };

enum class E_EQUIPMENT_POS_TYPE_T : int32_t { Weapon, Armor, Boots, Helmet, Glove, Belt, All };

/// The colourless definition of a type is never owned: it stands for the type in the forge's list.
enum class E_EQUIPMENT_QUALITY_TYPE : int32_t { None, White, Green, Blue, Purple, Orange };

struct EquipType {
    int typeId = 0;
    E_EQUIPMENT_POS_TYPE_T position{};
    int level = 0;
    std::vector<int> forgeMateriaTypes;
    std::vector<int> advanceMateriaTypes;

    const std::vector<int>& getMateriaTypes(bool advance) const {
        return advance ? advanceMateriaTypes : forgeMateriaTypes;
    }
};

/// A type of equipment in one quality, plain or advanced.
struct EquipDef {
    struct Skill {
        int skillDefId = 0;
        int weight = 0;
    };

    struct AttrRange {
        int attrId = 0;
        int lowest = 0;
        int highest = 0;
    };

    int id = 0;
    int typeId = 0;
    bool advance = false;
    E_EQUIPMENT_QUALITY_TYPE quality{};
    std::vector<Skill> skills; ///< Those that an item may carry.
    int extraAttrRate = 0;
    std::vector<AttrRange> mainAttrs;
    std::vector<AttrRange> extraAttrs;
    int score = 0;      ///< The materia score that forges it.
    int skillScore = 0; ///< The gem score that makes a skill certain.
    std::string name;   ///< Translated.
    std::string icon;
};

} // namespace qf
