#pragma once

#include "protocol/records/Kinds.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qf {

/// The rules of the card and hero draws that need no window: what is checked before a draw, how a price button shows
/// its discounts, and which drawn heroes the player may split.
namespace DrawRules {

constexpr int kOneDraw = 1;
constexpr int kFiveDraws = 5;
constexpr int kWholePercent = 100;
/// A price button never shows less than this share of its price.
constexpr int kLeastPercent = 1;

/// The share of a cash card draw's price that the running random event asks, or the whole price.
int randomEventPercent();
/// What a card draw costs after the random event's share, which only cash draws get; truncated toward zero.
int64_t cardDrawPrice(EShopMoney money, int64_t price, int percent);
/// The share of the price a draw button shows: the base share less the discount's reduction, at least 1.
int buttonPercent(int basePercent, int reduction);
/// The reduction that a discount paying `payPercent` of the price gives.
constexpr int reductionOf(int payPercent) {
    return kWholePercent - payPercent;
}

/// One of the player's heroes, as the duplicate rule sees it.
struct OwnedHero {
    int32_t instId = 0;
    int32_t defId = 0;
    bool isLocked = false;
};

/// The drawn heroes that duplicate another copy the player holds, in drawn order. Each drawn hero leaves the count as
/// it is handled, so of several new copies of a hero the player did not hold, the last drawn is kept; an id that the
/// player does not hold is passed over.
std::vector<int32_t> findDuplicates(std::span<const int32_t> drawn, std::span<const OwnedHero> owned);
/// The duplicates that may be split: a locked hero never is, whichever of the drawn it is.
std::vector<int32_t> findSplittable(std::span<const int32_t> drawn, std::span<const OwnedHero> owned);

/// The ids in rows of `perRow`; the last row may be shorter.
std::vector<std::vector<int32_t>> inRows(std::span<const int32_t> ids, size_t perRow);

} // namespace DrawRules

} // namespace qf
