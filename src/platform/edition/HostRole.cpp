/*
 * Translates between a HostRole and the name that the deployment file uses for it. One array
 * serves both directions: nameOf() indexes it with the role, and findHostRole() searches it and
 * turns the position found back into a role. Both rely on the names standing in the order of the
 * enumerators.
 */
#include "platform/edition/HostRole.h"

#include <algorithm>

namespace qf {
namespace {

// A new role needs its name at the same position here.
constexpr const char* kNames[] = {"resource",
                                  "preRelease",
                                  "configA",
                                  "configB",
                                  "configStandby",
                                  "web1",
                                  "web2",
                                  "web3",
                                  "web4",
                                  "collector1",
                                  "collector2",
                                  "collector3",
                                  "collector4",
                                  "support",
                                  "ticket",
                                  "policy",
                                  "guestLogin",
                                  "account",
                                  "pay",
                                  "payGateway",
                                  "userView1",
                                  "userView2",
                                  "promotion",
                                  "crashCollector",
                                  "paymentProvider",
                                  "partnerWeb",
                                  "partnerImage",
                                  "partnerConfigA",
                                  "partnerConfigB",
                                  "partnerPay",
                                  "partnerPolicy",
                                  "partnerSupport",
                                  "partnerCollector",
                                  "partnerUserView",
                                  "partnerUpdate",
                                  "japanInquiry",
                                  "japanRefund"};
// This compares the count only, 37 names against a last value of 36, so two swapped names would
// pass. JapanRefund has to remain the last role for the count to hold.
static_assert(std::size(kNames) == static_cast<size_t>(HostRole::JapanRefund) + 1);

} // namespace

// The role must be a declared enumerator. The text is a literal and stays valid for the whole run.
const char* nameOf(HostRole role) {
    return kNames[static_cast<size_t>(role)];
}

std::optional<HostRole> findHostRole(std::string_view name) {
    // Comparing with a string_view compares the characters, not the pointers, and case matters.
    // "configB" is found at offset 3, which is HostRole::ConfigB.
    const auto found = std::find(std::begin(kNames), std::end(kNames), name);
    if (found == std::end(kNames))
        return std::nullopt;
    return static_cast<HostRole>(found - kNames);
}

} // namespace qf
