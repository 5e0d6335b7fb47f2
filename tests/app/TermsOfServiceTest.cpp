#include "app/startup/TeamOfServicesATL.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(TermsOfService, AskOnlyWhenAnAgreementIsDue) {
    using enum TeamOfServicesATL::Verdict;
    const struct {
        int32_t accepted, latest;
        TeamOfServicesATL::Verdict verdict;
    } cases[] = {{-1, 3, Wait}, {3, -1, Wait}, {3, 3, Pass}, {-2, 3, Pass}, {2, -2, Pass}, {2, 3, Ask}, {0, -2, Ask}};
    for (const auto& [accepted, latest, verdict] : cases)
        EXPECT_EQ(TeamOfServicesATL::judge(accepted, latest), verdict) << accepted << ", " << latest;
}

} // namespace

} // namespace qf
