/*
 * Pure rules behind the sell lists: no function here keeps state or reads the player model, so
 * each result follows from its arguments alone. The selection functions work on a copy and return
 * it, so a caller has to store the result for the change to count. Prices are worked out in double
 * and lose their fraction once, in the final cast.
 */
#include "game/upgrade/model/SaleRules.h"

#include <algorithm>
#include <cmath>

namespace qf::SaleRules {
namespace {

constexpr int kMinStar = 1;
constexpr int kMaxStar = 5;
constexpr double kSkillPointExponent = 0.6;
constexpr double kHeroStarExponent = 1.25;
constexpr double kHeroStarWorth = 500;
constexpr double kHeroSkillWorth = 1000;
constexpr double kHeroInnateWorth = 100;
constexpr double kHeroWorthShare = 0.5;
constexpr size_t kGemsPerPart = 100;

} // namespace

// Being selected already outweighs the tick: such an item is taken out even when `isTicked` is
// true.
Selection toggle(const Selection& current, int64_t id, bool wasSelected, bool isTicked, bool offersSeveral) {
    if (wasSelected || !isTicked) {
        Selection rest = current;
        rest.erase(id);
        return rest;
    }
    Selection chosen = offersSeveral ? current : Selection{};
    chosen.insert(id);
    return chosen;
}

Selection selectAll(const Selection& current, const std::vector<int64_t>& listed, bool isTicked,
                    const std::function<bool(int64_t)>& isLocked) {
    Selection chosen = current;
    for (const int64_t id : listed) {
        // A locked item is erased even while ticking, so one selected earlier drops out. Selected
        // ids that are not listed stay.
        if (isTicked && !isLocked(id))
            chosen.insert(id);
        else
            chosen.erase(id);
    }
    return chosen;
}

int skillCardPoints(int star, int level) {
    if (star < kMinStar || star > kMaxStar)
        return 0;
    // For star 4 at level 3 this is (4 * 4) to the power 0.6, about 5.28, which gives 5 points.
    return static_cast<int>(std::pow(std::pow(2.0, level - 1) * star, kSkillPointExponent));
}

int heroSellPrice(const HeroWorth& hero) {
    const double star = hero.star;
    const double starFactor = std::pow(star, kHeroStarExponent);
    // Without the test a missing skill, level 0, would count as -1 and lower the price. Level 1
    // adds nothing either.
    const auto levelsAboveFirst = [](int level) { return level == HeroWorth::kNoSkill ? 0.0 : level - 1.0; };
    double worth = kHeroStarWorth * star + kHeroSkillWorth * levelsAboveFirst(hero.skillLevel) * starFactor;
    for (const int innate : hero.innateLevels)
        worth += kHeroInnateWorth * levelsAboveFirst(innate) * starFactor;
    // With one star, a sell price of 200, skill level 3 and innate levels 2, 1 and 0, worth is 500
    // + 2000 + 100 = 2600, so the price is 200 + 1300 = 1500.
    return static_cast<int>(hero.sellPrice + kHeroWorthShare * worth);
}

std::vector<GemSalePart> splitGemSale(const std::vector<int32_t>& ids) {
    std::vector<GemSalePart> parts;
    for (size_t begin = 0; begin < ids.size(); begin += kGemsPerPart) {
        const size_t end = std::min(begin + kGemsPerPart, ids.size());
        // Last is tested before First, so a sale that fits one part is Last. 250 ids give First,
        // Middle and a Last of 50; no ids give no parts.
        const BatchMarker kind = end == ids.size() ? BatchMarker::Last
                                 : begin == 0      ? BatchMarker::First
                                                   : BatchMarker::Middle;
        parts.push_back(
            {kind, {ids.begin() + static_cast<std::ptrdiff_t>(begin), ids.begin() + static_cast<std::ptrdiff_t>(end)}});
    }
    return parts;
}

} // namespace qf::SaleRules
