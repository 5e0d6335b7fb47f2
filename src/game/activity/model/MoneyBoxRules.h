#pragma once

#include "game/activity/model/ActivityRecords.h"

#include <string_view>

// What the money box shows of a box kind, on plain values.

namespace qf::MoneyBoxRules {

/// The three kinds that the box cycles through.
constexpr int32_t kFirstType = 0;
constexpr int32_t kLastType = 2;
/// A box shows at most this many milestones on its bar.
constexpr size_t kMaxMarkers = 3;

int32_t nextType(int32_t type);
int32_t previousType(int32_t type);

/// A milestone's share of the full value, counted in 64 bits: a large box would overflow 32.
int64_t milestoneValue(int32_t share, int32_t fullValue);
/// Where a marker stands along a bar of that width, from the bar's own offset.
float markerX(float offset, int32_t share, float barWidth);
/// The last of the shown milestones whose value the current value reaches, or -1.
int reachedMilestone(const MONEY_BOX_INFO& box);

/// The caption of the progress area.
std::string_view progressTag(const MONEY_BOX_INFO& box);
/// The question before breaking a bought box: a box that is not full may be broken too, it is only worded apart.
std::string_view openConfirmKey(const MONEY_BOX_INFO& box);
/// Whether the buy button shows: not bought, and the offer still runs.
bool canBuy(const MONEY_BOX_INFO& box, int64_t now, int64_t endTime);

} // namespace qf::MoneyBoxRules
