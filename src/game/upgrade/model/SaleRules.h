#pragma once

#include "protocol/records/Common.h"

#include <array>
#include <functional>
#include <set>
#include <vector>

// What the sell lists share: how their selection changes, and what each kind of thing is worth.

namespace qf::SaleRules {

using Selection = std::set<int64_t>;

/// An item's box was ticked or cleared. Where the list offers several at once (its select-all box shows), a newly
/// ticked item joins the selection; otherwise it replaces it.
Selection toggle(const Selection& current, int64_t id, bool wasSelected, bool isTicked, bool offersSeveral);
/// Ticking adds every listed item that is not locked; clearing takes every listed item out.
Selection selectAll(const Selection& current, const std::vector<int64_t>& listed, bool isTicked,
                    const std::function<bool(int64_t)>& isLocked);

/// Skill points for a skill card: (2 to the power (level - 1), times the star) to the power 0.6. 0 for a star
/// outside one to five.
int skillCardPoints(int star, int level);

/// What a hero's honour price is made of. A skill that cannot be looked up counts nothing.
struct HeroWorth {
    static constexpr int kNoSkill = 0;
    static constexpr size_t kCountedInnates = 3;

    int star = 0;
    int sellPrice = 0;
    int skillLevel = kNoSkill;
    std::array<int, kCountedInnates> innateLevels{};
};
int heroSellPrice(const HeroWorth& hero);

/// One message of a gem sale.
struct GemSalePart {
    BatchMarker kind = BatchMarker::Last;
    std::vector<int32_t> ids;
};
/// At most 100 gems a part: the first part of several is First, the others Middle, and the one that ends it Last.
std::vector<GemSalePart> splitGemSale(const std::vector<int32_t>& ids);

} // namespace qf::SaleRules
