#pragma once

#include "game/common/model/ConfigTable.h"

#include <map>
#include <string>

namespace qf {

/// The daily buffs' types and the levels of each, read at start-up. The faction war and the tournament look their
/// own buffs up here too.
class PveBuffConfig : public ConfigTable<PveBuffConfig> {
public:
    QF_RTTI(PveBuffConfig, IBaseConfig);

    /// What a buff strengthens.
    enum Modifier : int32_t { CardHp = 1, CardAttack = 2, HeroHp = 3, RageRate = 4, RageInitValue = 5 };

    /// A field that a row leaves out is 0, or empty.
    struct PveBuffTypeInfo_tag {
        int32_t id = 0;
        int32_t modifier = 0;
        int32_t duration = 0; ///< Seconds from the activation.
        int32_t sortOrder = 0;
        int32_t buyCost = 0; ///< Cash.
        int32_t showAsPercent = 0;
        int32_t minValue = 0; ///< Hundredths.
        int32_t maxValue = 0;
        std::string icon; ///< A piece.
        std::string displayName;
        std::string gameName;
        std::string desc;
        /// A translated text whose #0 takes the value.
        std::string modifierText;
    };

    struct PveBuffLevUpInfo_tag {
        int32_t id = 0;
        int32_t buffType = 0;
        int32_t level = 0;
        int32_t levelUpCost = 0; ///< Cash, for the level-up from this level.
        int32_t rangeMin = 0;
        int32_t rangeMax = 0;
        int32_t levelUpRate = 0; ///< Percent; 100 is certain.
        std::string displayName;
    };

    static constexpr int32_t kCertainLevelUp = 100;

    /// Reads the levels only once the types are there.
    bool initialize() override;

    const PveBuffTypeInfo_tag* getPveBuffTypeInfo(int id) const { return findRow(m_types, id); }
    /// The lowest id of that modifier.
    const PveBuffTypeInfo_tag* getPveBuffByType(int modifier) const;
    const std::map<int, PveBuffTypeInfo_tag>& getPveBuffTypeMap() const { return m_types; }
    /// The lowest record id of that type and level.
    const PveBuffLevUpInfo_tag* getPveBuffLevUpInfo(int buffType, int level) const;

    /// A row without an id ends the table; a repeated id keeps the first row.
    bool readTypes(std::string_view path);
    bool readLevels(std::string_view path);

private:
    std::map<int, PveBuffTypeInfo_tag> m_types;
    std::map<int, PveBuffLevUpInfo_tag> m_levels;
};

} // namespace qf
