#pragma once

#include "game/combat/model/CombatTypes.h"

#include <string>
#include <vector>

namespace qf {

struct MAP_AREA_FIGHT_RESULT_tag;

/// Which rewards of a fight the server has scaled.
enum class E_ITEM_DROP_ADJUST_TYPE : int32_t { Experience = 1, Drops = 3, Nothing = 4, Honor = 5 };

/// One amount that a fight has earned.
struct CombatReward {
    enum class Kind : int32_t { Gold, Experience, Honor, Scroll, SkyGateScore, TowerScore, BattlePoints, ArenaPoints };

    /// What its cell shows.
    struct Look {
        std::string_view icon; ///< Empty for an unknown kind.
        std::string amount;    ///< Rich text.
        std::string ratio;
        bool showsAddition = false;
    };

    Kind kind{};
    int64_t amount = 0;
    E_ITEM_DROP_ADJUST_TYPE adjustType = E_ITEM_DROP_ADJUST_TYPE::Nothing;
    int32_t adjustPercent = 0;
    int32_t additionPercent = 0; ///< Counts only for experience.
    bool isFever = false;

    Look getLook() const;
};

/// The amounts worth showing. Only a defeat lists experience that was lost.
std::vector<CombatReward> listRewards(const MAP_AREA_FIGHT_RESULT_tag& result, CombatType type, bool isWon);

} // namespace qf
