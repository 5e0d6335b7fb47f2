#pragma once

#include "base/TimeUtil.h"

#include <cstdint>
#include <map>

namespace qf {

/// A sandbox player's gift-box event: `playerOf(sandbox).state<GiftCouponState>()`. It runs from a day before the
/// first question to two days after, and its ranking pays for three days more; `finish` moves the end behind the
/// clock so that the ranking's rewards can be claimed.
struct GiftCouponState {
    static constexpr int64_t kDay = 24 * 60 * 60;
    static constexpr int64_t kSettledAgo = 2 * 60; ///< More than the minute that the ranking takes to settle.

    int64_t startTime = TimeUtil::getNowTimeStamp() - kDay;
    int64_t endTime = TimeUtil::getNowTimeStamp() + 2 * kDay;
    int64_t rankRewardEndTime = endTime + 3 * kDay;
    int32_t score = 340;
    bool rewardClaimed = false;
    /// Certificates 1001-1005 and boxes 2001-2005.
    std::map<int32_t, int32_t> items = {{1001, 12}, {1002, 7}, {1003, 3}, {2001, 2}, {2002, 1}};

    void finish() {
        endTime = TimeUtil::getNowTimeStamp() - kSettledAgo;
        rankRewardEndTime = TimeUtil::getNowTimeStamp() + kDay;
    }
};

} // namespace qf
