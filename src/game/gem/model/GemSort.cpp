/*
 * Narrows a bag to lists of ids and puts such lists in order. gemFilter splits the ids by whether
 * the gem is new, gemSort compares keys built from the gems, and gemLibrarySort goes by the
 * library index in GemConfig. The bag is read and not changed.
 */
#include "game/gem/model/GemSort.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace qf {
namespace {

using GameDefine::GEM_ORDER;
using GameDefine::GEM_STARS;

/// The smaller key goes first.
std::array<int64_t, 3> sortKey(const Gem& gem, GEM_ORDER order) {
    // A minus sign below turns a figure's order round; places that a case leaves out are zero and
    // decide nothing.
    const int64_t star = gem.getType().m_iStar;
    const int64_t type = gem.getType().m_iID;
    const int64_t obtained = gem.obtainOrder;
    const int64_t level = gem.getLevel();
    const int64_t exp = gem.exp;
    switch (order) {
    case GEM_ORDER::StarDescending: return {-star, -type};
    case GEM_ORDER::StarAscending: return {star, -type};
    case GEM_ORDER::TimeDescending: return {-obtained, -type};
    case GEM_ORDER::TimeAscending: return {obtained, -type};
    case GEM_ORDER::LevelDescending: return {-level, -exp, -type};
    case GEM_ORDER::LevelAscending: return {level, exp, -type};
    }
    return {};
}

bool areAlike(const Gem& a, const Gem& b) {
    return a.getType().m_iID == b.getType().m_iID || a.getType().m_iGemCategory == b.getType().m_iGemCategory;
}

} // namespace

FilteredGems gemFilter(const std::map<int, Gem>& bag, GEM_STARS stars) {
    FilteredGems kept;
    for (const auto& [id, gem] : bag) {
        // The enum counts stars from zero, so a one-star gem matches the value 0.
        if (stars >= GEM_STARS::All || GEM_STARS{gem.getType().m_iStar - 1} == stars)
            (gem.isNew ? kept.newIds : kept.normalIds).push_back(id);
    }
    return kept;
}

void gemSort(std::vector<int>& gemIds, const std::map<int, Gem>& bag, GEM_ORDER order) {
    // Has to come first, because bag.at throws for an id that is missing.
    std::erase_if(gemIds, [&](int id) { return !bag.contains(id); });
    // The id as the last key settles ties, so the result does not depend on the order of the
    // input.
    std::ranges::sort(gemIds, {}, [&](int id) { return std::pair(sortKey(bag.at(id), order), id); });

    for (auto run = gemIds.begin(); run != gemIds.end();) {
        auto end = run + 1;
        // Neighbours are compared, so a run goes on while each gem is like the one before it.
        while (end != gemIds.end() && areAlike(bag.at(end[-1]), bag.at(*end)))
            ++end;
        std::ranges::sort(run, end, {},
                          [&](int id) { return std::tuple(-bag.at(id).getLevel(), sortKey(bag.at(id), order), id); });
        run = end;
    }
}

void gemLibrarySort(std::vector<int>& typeIds) {
    std::ranges::sort(typeIds, {}, [](int id) {
        const auto* type = GemConfig::getInstance()->getGemType(id);
        return type ? type->m_iLibraryIndex : std::numeric_limits<int>::max();
    });
}

} // namespace qf
