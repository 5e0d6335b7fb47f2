/*
 * Works out, before a level-up, what the materials are worth, what it costs and where the gem ends
 * up. The sum from materialExp serves as the experience argument of both upgradePrice and
 * previewLevel. No gem or bag is changed here, and the levels come from GemConfig.
 */
#include "game/gem/model/GemLevelling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qf {
namespace {

constexpr uint32_t kMostExp = std::numeric_limits<uint32_t>::max();

// Adds in 64 bits and then cuts to the top, so 4294967290 + 10 gives 4294967295 and not 4.
uint32_t addSaturated(uint32_t sum, int64_t term) {
    if (term <= 0)
        return sum;
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{sum} + static_cast<uint64_t>(term), kMostExp));
}

} // namespace

uint32_t materialExp(const std::map<int, Gem>& bag, std::span<const int> materialIds) {
    uint32_t sum = 0;
    for (const int id : materialIds) {
        const auto found = bag.find(id);
        if (found == bag.end())
            continue;
        const Gem& material = found->second;
        sum = addSaturated(sum, material.def ? material.def->EatExp : 0);
        sum = addSaturated(sum, material.exp);
    }
    return sum;
}

uint32_t upgradePrice(uint32_t exp, int star, float exponent) {
    const double price = static_cast<double>(exp) * std::pow(static_cast<double>(star), static_cast<double>(exponent));
    // Put this way round, the test also catches NaN. The range check has to precede the cast,
    // which is undefined for a double that does not fit.
    if (!(price > 0))
        return 0;
    return price >= static_cast<double>(kMostExp) ? kMostExp : static_cast<uint32_t>(price);
}

GemLevelPreview previewLevel(const Gem& gem, uint32_t addedExp) {
    const GemConfig::GemDef* current = gem.def;
    if (!current)
        return {};
    const GemConfig& config = *GemConfig::getInstance();
    // With 30 of its own, 100 added and steps of 50 and 100, the gem climbs one level and keeps
    // 80.
    uint32_t exp = addSaturated(addedExp, gem.exp);
    int level = current->Lvl;
    // The amount to the next level is taken unsigned, so a negative one in the table is never reached.
    while (exp >= static_cast<uint32_t>(current->ExpToNextLvl)) {
        const GemConfig::GemDef* next = config.getGemDef(current->type, level + 1);
        if (!next)
            break;
        exp -= static_cast<uint32_t>(current->ExpToNextLvl);
        current = next;
        ++level;
    }
    const bool isTop = config.getGemDef(current->type, level + 1) == nullptr;
    return {.level = level, .exp = exp, .expToNext = isTop ? 0 : current->ExpToNextLvl, .isTopLevel = isTop};
}

bool isSameKind(const Gem& first, const Gem& second) {
    // Without the sign test, two gems of no category would count as one kind.
    const int category = first.getType().m_iGemCategory;
    return (category >= 0 && category == second.getType().m_iGemCategory) ||
           first.getType().m_iID == second.getType().m_iID;
}

} // namespace qf
