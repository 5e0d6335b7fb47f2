#pragma once

#include <cstdint>
#include <optional>

namespace qf {

/// How energy comes back: `amount` every `interval` seconds, up to `limit`.
struct EnergyRecovery {
    int limit = 0;
    int amount = 0;
    int interval = 0;

    /// 0 at the very moment of a step, and without an interval.
    constexpr int64_t getSecondsToNextStep(int64_t secondsSinceBase) const {
        const int64_t elapsed = interval > 0 ? secondsSinceBase % interval : 0;
        return elapsed == 0 ? 0 : interval - elapsed;
    }

    /// Nothing when it is full, or never will be.
    constexpr std::optional<int64_t> getSecondsToFull(int energy, int64_t secondsToNextStep) const {
        if (amount <= 0 || energy >= limit)
            return std::nullopt;
        const int64_t steps = (int64_t{limit} - energy + amount - 1) / amount;
        return secondsToNextStep + interval * (secondsToNextStep > 0 ? steps - 1 : steps);
    }
};

} // namespace qf
