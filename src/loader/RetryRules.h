#pragma once

#include "platform/edition/Deployment.h"

/// How often, how long and where a request is tried. Tries are counted from 0.
namespace qf::RetryRules {

inline constexpr int kMaxTries = 4;
/// How long a try may go without receiving a byte before it counts as timed out.
inline constexpr int kStallSeconds = 15;

int timeoutSecondsOf(int tryIndex);
/// Without a limit, only a time-out is tried again, a stall among them.
bool isTriedAgain(int triesMade, int tryLimit, int32_t result);
std::string urlOfTry(std::string url, int tryIndex, const Deployment::Failover& failover);

} // namespace qf::RetryRules
