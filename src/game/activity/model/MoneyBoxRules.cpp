/*
 * Pure calculations behind the money box display: stepping through the box kinds, placing and
 * reaching milestones, and choosing text keys and the buy button from a box's status and cash.
 */
#include "game/activity/model/MoneyBoxRules.h"

#include <algorithm>

namespace qf::MoneyBoxRules {
namespace {

constexpr int64_t kShareScale = 10'000; // Shares are in ten-thousandths.

} // namespace

// A value above the range also wraps to the first kind.
int32_t nextType(int32_t type) {
    return type >= kLastType ? kFirstType : type + 1;
}

int32_t previousType(int32_t type) {
    return type <= kFirstType ? kLastType : type - 1;
}

int64_t milestoneValue(int32_t share, int32_t fullValue) {
    // Widened before multiplying, and rounded down: a share of 2,500 of 9,999 gives 2,499.
    return static_cast<int64_t>(share) * fullValue / kShareScale;
}

float markerX(float offset, int32_t share, float barWidth) {
    return offset + static_cast<float>(share) * barWidth / static_cast<float>(kShareScale);
}

int reachedMilestone(const MONEY_BOX_INFO& box) {
    int reached = -1;
    const size_t shown = std::min(box.milestones.size(), kMaxMarkers);
    // The loop does not stop at a milestone that is missed, so the last match in list order wins.
    for (size_t index = 0; index < shown; ++index) {
        if (milestoneValue(box.milestones[index].ratio, box.fullCash) <= box.currentCash)
            reached = static_cast<int>(index);
    }
    return reached;
}

std::string_view progressTag(const MONEY_BOX_INFO& box) {
    // Tested first: an opened box shows this caption whatever its cash is.
    if (box.status == MONEY_BOX_INFO::Opened)
        return "MONEY_BOX_MAIN_C_OPEN_TAG";
    return box.currentCash < box.fullCash ? "MONEY_BOX_MAIN_U_PROGRESS_TAG" : "MONEY_BOX_MAIN_C_FULL_TAG";
}

std::string_view openConfirmKey(const MONEY_BOX_INFO& box) {
    return box.currentCash < box.fullCash ? "MONEY_BOX_OPEN_CONFIRM_C_NOT_FULL_TIP"
                                          : "MONEY_BOX_OPEN_CONFIRM_C_FULL_TIP";
}

bool canBuy(const MONEY_BOX_INFO& box, int64_t now, int64_t endTime) {
    return box.status == MONEY_BOX_INFO::NotBought && now < endTime;
}

} // namespace qf::MoneyBoxRules
