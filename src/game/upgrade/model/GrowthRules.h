#pragma once

#include "game/common/model/GameDefine.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace qf {

/// Experience of each card level, for cards of one to five stars.
using LevelExpTable = std::map<int, std::array<int, 5>>;

/// The two parts of the experience that a card has gathered.
struct CardExp {
    int base = 0;     ///< What its star and cost are worth.
    int invested = 0; ///< What went into its levels, and what it holds towards the next.
};

/// Where an amount of experience takes a card.
struct LevelReach {
    int level = 0;
    int exp = 0; ///< What is left towards the next level.
    bool isMax = false;

    bool operator==(const LevelReach&) const = default;
};

/// What a material card gives to a skill.
struct SkillExpGain {
    int exp = 0;
    bool reduced = false; ///< The skill is above the material's level.
};

/// The experience, gold and value rules of levelling and selling cards, on plain values.
struct GrowthRules {
    using CARD_USAGE = GameDefine::CARD_USAGE;

    static constexpr int kMinStar = 1;
    static constexpr int kMaxStar = 5;

    static bool isStar(int star) { return star >= kMinStar && star <= kMaxStar; }

    /// The table's value for that exact level; 0 without a row or for a star outside one to five.
    static int gainExp(const LevelExpTable& table, int level, int star);
    static CardExp cardExp(const LevelExpTable& table, int star, int cost, int level, int exp);
    /// What a card gives when it is consumed to level another: a quarter of its invested experience is lost.
    static int materialExp(const CardExp& exp);
    /// The gold that consuming a material worth `materialExp` costs a card of `star` stars.
    static int consumeGold(const std::vector<int>& expFactors, int star, int materialExp);
    /// The gold that selling a card of `star` stars yields.
    static int sellValue(const std::vector<int>& expFactors, int star, const CardExp& exp);
    /// The material gives less, and then nothing, the further the skill's level is above its own.
    static SkillExpGain skillExp(int skillLevel, int materialLevel, int materialExpUsed,
                                 const std::vector<int>& reductionPercents);

    /// Rises while the experience reaches what the level needs; an amount equal to it is enough.
    static LevelReach reachLevel(int level, int maxLevel, int exp, const std::function<int(int level)>& expToNext);

    /// Too good to consume or sell without asking.
    static bool isValuableCard(int star, int level, CARD_USAGE usage);
    static bool isValuableHero(int star, int level);
};

} // namespace qf
