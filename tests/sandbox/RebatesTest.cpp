#include "protocol/messages/Giveaways.h"
#include "protocol/messages/Offers.h"
#include "sandbox/server/SandboxPlayers.h"
#include "tests/sandbox/SignedInClient.h"
#include "tests/support/Probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qf {
namespace {

constexpr int32_t kRecharged = 0;
constexpr int32_t kSpent = 1;
/// The hub's activity types of the two rebates, and the state that gives a tab its dot.
constexpr int32_t kRechargeRebate = 2;
constexpr int32_t kSpendingRebate = 3;
constexpr int32_t kToClaim = 2;

/// The veteran, who has recharged 250 diamonds and spent 150 in the rebates' days, and claimed the first recharge tier.
class Rebates : public SignedInClient {
public:
    Rebates() { signIn(); }

    MsgCashAwardInfoRes rebate(int32_t awardType) {
        MsgCashAwardInfoReq request;
        request.awardType = awardType;
        return ask<MsgCashAwardInfoRes>(request);
    }

    MsgGetCashAwardRes claim(int32_t awardType, int32_t tier) {
        MsgGetCashAwardReq request;
        request.awardType = awardType;
        request.tierId = tier;
        return ask<MsgGetCashAwardRes>(request);
    }

    bool hasDot(int32_t activity) {
        const auto states = ask<MsgActivityStateRes>(MsgActivityStateReq{}).states;
        return std::ranges::find(states, KEY_VAL{activity, kToClaim}) != states.end();
    }

    void spend(int32_t diamonds) {
        sandbox.messages().withNewestSession([&](Session& session) {
            player().earn(session, money_type::Cash, diamonds);
            EXPECT_TRUE(player().charge(session, money_type::Cash, diamonds));
        });
        sandbox.messages().converse();
    }
};

// Each rebate counts its own diamonds and keeps its own claims, and its tab's dot follows what waits in it.
TEST_F(Rebates, TheSpendingRebateCountsWhatWasSpentAndIsClaimedApart) {
    EXPECT_EQ(rebate(kRecharged).total, 250);
    EXPECT_EQ(rebate(kRecharged).claimedMask, 0b001);
    EXPECT_EQ(rebate(kSpent).total, 150) << "what was spent, not what was recharged";
    EXPECT_EQ(rebate(kSpent).claimedMask, 0);
    EXPECT_TRUE(hasDot(kSpendingRebate)) << "its first tier of 100 waits";

    EXPECT_EQ(claim(kSpent, 1).result, PlainResult::Failed) << "150 does not reach 200";
    std::vector<RewardItem> told;
    Probe notices;
    notices.subscribe([&told](const MsgRewardItem& notice) { told = notice.rewards; });
    EXPECT_EQ(claim(kSpent, 0).claimedMask, 0b001);
    ASSERT_EQ(told.size(), 1U) << "the page shows only that the tier was claimed, so a notice tells what it brought";
    EXPECT_EQ(told.front().kind, ERewardItemType::Cash);
    EXPECT_EQ(told.front().count, 20);
    EXPECT_FALSE(hasDot(kSpendingRebate));
    EXPECT_EQ(rebate(kRecharged).claimedMask, 0b001) << "the recharge rebate's claims are its own";
    EXPECT_TRUE(hasDot(kRechargeRebate)) << "its tier of 200 still waits";

    spend(60);
    EXPECT_EQ(rebate(kSpent).total, 210);
    EXPECT_EQ(rebate(kRecharged).total, 250) << "spending recharges nothing";
    EXPECT_TRUE(hasDot(kSpendingRebate));
    EXPECT_EQ(claim(kSpent, 1).result, PlainResult::Ok);
    EXPECT_EQ(claim(kSpent, 1).result, PlainResult::Failed) << "once only";
}

} // namespace
} // namespace qf
