#pragma once

#include <optional>
#include <string_view>

namespace qf {

/// What a web host is for. The deployment file names the host of each role; see docs/deployment.md.
enum class HostRole {
    Resource,
    PreRelease,
    ConfigA,
    ConfigB,
    ConfigStandby,
    Web1,
    Web2,
    Web3,
    Web4,
    Collector1,
    Collector2,
    Collector3,
    Collector4,
    Support,
    Ticket,
    Policy,
    GuestLogin,
    Account,
    Pay,
    PayGateway,
    UserView1,
    UserView2,
    Promotion,
    CrashCollector,
    PaymentProvider,
    PartnerWeb,
    PartnerImage,
    PartnerConfigA,
    PartnerConfigB,
    PartnerPay,
    PartnerPolicy,
    PartnerSupport,
    PartnerCollector,
    PartnerUserView,
    PartnerUpdate,
    JapanInquiry,
    JapanRefund,
};

/// The role's name in the deployment file.
const char* nameOf(HostRole role);
std::optional<HostRole> findHostRole(std::string_view name);

} // namespace qf
