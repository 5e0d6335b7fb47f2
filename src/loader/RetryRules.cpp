#include "loader/RetryRules.h"

#include "base/StringUtil.h"

#include <curl/curl.h>

namespace qf::RetryRules {
namespace {

constexpr int kLongTimeoutSeconds = 5;
constexpr int kShortTimeoutSeconds = 3;
constexpr int kPaymentHubAlternateTry = 1;

bool names(std::string_view url, std::string_view host) {
    return !host.empty() && url.find(host) != std::string_view::npos;
}

} // namespace

int timeoutSecondsOf(int tryIndex) {
    return tryIndex % 2 == 0 ? kLongTimeoutSeconds : kShortTimeoutSeconds;
}

bool isTriedAgain(int triesMade, int tryLimit, int32_t result) {
    if (result == CURLE_OK || triesMade >= kMaxTries)
        return false;
    return tryLimit > 0 ? triesMade < tryLimit : result == CURLE_OPERATION_TIMEDOUT;
}

std::string urlOfTry(std::string url, int tryIndex, const Deployment::Failover& failover) {
    if (const auto& alternates = failover.accountAlternates; names(url, failover.accountHost) && !alternates.empty()) {
        StringUtil::replaceString(url, "http://", "https://");
        StringUtil::replaceString(url, "https://" + failover.accountHost,
                                  "https://" + alternates[tryIndex % alternates.size()]);
    } else if (names(url, failover.paymentHubHost) && tryIndex == kPaymentHubAlternateTry) {
        StringUtil::replaceString(url, "http://", "https://");
        StringUtil::replaceString(url, failover.paymentHubHost, failover.paymentHubAlternate);
    }
    return url;
}

} // namespace qf::RetryRules
