/*
 * Computes experience, gold and levels from plain arguments and keeps no state. A card's worth
 * starts in cardExp, which splits it into a base and an invested part; materialExp and sellValue
 * then weigh the two differently, and consumeGold puts a price on the material's figure.
 */
#include "game/upgrade/model/GrowthRules.h"

#include "game/common/model/ConfigTable.h"

namespace qf {
namespace {

constexpr double kMaterialShare = 0.75;
constexpr double kSellShare = 0.5;
constexpr int kPercent = 100;
constexpr int kSellBonusPerCubedStar = 100;
/// Above these a card or hero is valuable.
constexpr int kMostOrdinaryStars = 3;
constexpr int kMostOrdinaryLevel = 9;

struct BaseExp {
    int perCost;
    int fixed;
};

/// By star, from one.
constexpr BaseExp kBaseExp[] = {{6, 12}, {7, 21}, {16, 8}, {45, 27}, {70, 50}};

/// The factor of a star; a table that lists too few gives nothing for the rest.
int factorOf(const std::vector<int>& factors, int star) {
    // A star below one wraps to a huge index here, so the single bounds test covers both ends.
    const auto index = static_cast<size_t>(star - GrowthRules::kMinStar);
    return index < factors.size() ? factors[index] : 0;
}

} // namespace

int GrowthRules::gainExp(const LevelExpTable& table, int level, int star) {
    if (!isStar(star))
        return 0;
    const auto* row = findRow(table, level);
    return row ? (*row)[static_cast<size_t>(star - kMinStar)] : 0;
}

CardExp GrowthRules::cardExp(const LevelExpTable& table, int star, int cost, int level, int exp) {
    CardExp result;
    if (isStar(star)) {
        const BaseExp& base = kBaseExp[star - kMinStar];
        result.base = base.perCost * cost + base.fixed;
    }
    // Adds the rows of level 0 up to level - 1: a card of level 3 adds rows 0, 1 and 2.
    for (int below = 0; below < level; ++below)
        result.invested += gainExp(table, below, star);
    result.invested += exp;
    return result;
}

int GrowthRules::materialExp(const CardExp& exp) {
    // The cast drops the fraction: an invested 101 counts as 75, on top of the whole base.
    return exp.base + static_cast<int>(exp.invested * kMaterialShare);
}

int GrowthRules::consumeGold(const std::vector<int>& expFactors, int star, int materialExp) {
    return isStar(star) ? factorOf(expFactors, star) * materialExp : 0;
}

int GrowthRules::sellValue(const std::vector<int>& expFactors, int star, const CardExp& exp) {
    if (!isStar(star))
        return 0;
    const int gathered = factorOf(expFactors, star) * (exp.base + exp.invested);
    // With factor 2, star 3 and 151 experience in all, this is 302 * 0.5 + 100 * 27 = 2851.
    return static_cast<int>(gathered * kSellShare) + kSellBonusPerCubedStar * star * star * star;
}

SkillExpGain GrowthRules::skillExp(int skillLevel, int materialLevel, int materialExpUsed,
                                   const std::vector<int>& reductionPercents) {
    const int gap = skillLevel - materialLevel;
    if (gap <= 0)
        return {.exp = materialExpUsed, .reduced = false};
    if (static_cast<size_t>(gap) > reductionPercents.size())
        return {.exp = 0, .reduced = true};
    // The first percentage is for a gap of one. With 80 and 50 listed, 200 experience at a gap of
    // two gives 200 * 50 / 100 = 100, and a gap of three has already returned nothing.
    return {.exp = materialExpUsed * reductionPercents[static_cast<size_t>(gap - 1)] / kPercent, .reduced = true};
}

LevelReach GrowthRules::reachLevel(int level, int maxLevel, int exp, const std::function<int(int level)>& expToNext) {
    while (level < maxLevel) {
        const int need = expToNext(level);
        if (exp < need)
            break;
        ++level;
        exp -= need;
    }
    // From level 1 with 250 experience and needs of 100, 120 and 200, this gives level 3 with 30
    // left. At the maximum level the surplus stays in exp.
    return {.level = level, .exp = exp, .isMax = level >= maxLevel};
}

bool GrowthRules::isValuableCard(int star, int level, CARD_USAGE usage) {
    return (star > kMostOrdinaryStars || level > kMostOrdinaryLevel) && usage != CARD_USAGE::Material;
}

bool GrowthRules::isValuableHero(int star, int level) {
    return star > kMostOrdinaryStars || level > kMostOrdinaryLevel;
}

} // namespace qf
