/*
 * Works out draw prices, the percentages on draw buttons, and which drawn heroes are spare copies.
 * Apart from the random event's share, which is read from HandlerAssistant, results depend on the
 * arguments alone. findSplittable() narrows what findDuplicates() returns.
 */
#include "game/shop/model/DrawRules.h"

#include "game/quests/model/HandlerAssistant.h"

#include <algorithm>

namespace qf::DrawRules {

int randomEventPercent() {
    return HandlerAssistant::getInstance()->getRandomEventDiscount(ERandomEventType::RANDOM_EVENT_BUY_CARD);
}

int64_t cardDrawPrice(EShopMoney money, int64_t price, int percent) {
    // The product comes before the division, so 99 at 85 percent is 8415 / 100 = 84.
    return money == EShopMoney::Cash ? price * percent / kWholePercent : price;
}

int buttonPercent(int basePercent, int reduction) {
    // A base of 80 less a reduction of 85 would be -5, and shows as 1.
    return std::max(basePercent - reduction, kLeastPercent);
}

std::vector<int32_t> findDuplicates(std::span<const int32_t> drawn, std::span<const OwnedHero> owned) {
    // A working copy that shrinks as the drawn are handled, while `owned` stays whole for looking
    // up ids.
    std::vector<OwnedHero> all(owned.begin(), owned.end());
    std::vector<int32_t> duplicates;
    for (const int32_t id : drawn) {
        const auto self = std::ranges::find(all, id, &OwnedHero::instId);
        const auto mine = std::ranges::find(owned, id, &OwnedHero::instId);
        if (mine == owned.end())
            continue;
        const int32_t defId = mine->defId;
        if (self != all.end())
            all.erase(self);
        // Say 7 and 8 are the only copies of one hero, drawn in that order: 7 still sees 8 and is
        // listed, then 8 sees none and is kept.
        if (std::ranges::any_of(all, [defId](const OwnedHero& hero) { return hero.defId == defId; }))
            duplicates.push_back(id);
    }
    return duplicates;
}

std::vector<int32_t> findSplittable(std::span<const int32_t> drawn, std::span<const OwnedHero> owned) {
    std::vector<int32_t> splittable = findDuplicates(drawn, owned);
    std::erase_if(splittable, [owned](int32_t id) {
        const auto hero = std::ranges::find(owned, id, &OwnedHero::instId);
        return hero != owned.end() && hero->isLocked;
    });
    return splittable;
}

// `perRow` must be above 0, or the start would never advance. Five ids in rows of 2 give rows of
// 2, 2 and 1.
std::vector<std::vector<int32_t>> inRows(std::span<const int32_t> ids, size_t perRow) {
    std::vector<std::vector<int32_t>> rows;
    for (size_t start = 0; start < ids.size(); start += perRow)
        rows.emplace_back(ids.begin() + static_cast<ptrdiff_t>(start),
                          ids.begin() + static_cast<ptrdiff_t>(std::min(ids.size(), start + perRow)));
    return rows;
}

} // namespace qf::DrawRules
