#pragma once

#include "game/gem/model/Gem.h"

#include <cstdint>
#include <map>
#include <span>

// What levelling a gem with others would give and cost, before anything is sent. A bag is HandlerGem's, or any other
// map of gems by id.

namespace qf {

/// Where a gem would stand with more experience.
struct GemLevelPreview {
    int level = 0;
    /// Towards the next level, or beyond the top one.
    uint32_t exp = 0;
    /// Of the level reached; 0 at the top.
    int expToNext = 0;
    bool isTopLevel = false;
};

/// What the gems give as material: each its definition's worth and its own experience. Ids that the bag lacks give
/// nothing, a negative figure counts as none, and the sum stops at the largest value rather than wrapping.
uint32_t materialExp(const std::map<int, Gem>& bag, std::span<const int> materialIds);

/// In gold: the experience times the gem's stars to the power of the exponent, cut to a whole number. A price beyond
/// the range stops at its top.
uint32_t upgradePrice(uint32_t exp, int star, float exponent);

/// Walks up the gem's levels as far as its experience and `addedExp` reach. A gem without a definition stays at 0.
GemLevelPreview previewLevel(const Gem& gem, uint32_t addedExp);

/// Whether two gems would share a bearer's slots: the same category, if they have one, or else the same type.
bool isSameKind(const Gem& first, const Gem& second);

} // namespace qf
