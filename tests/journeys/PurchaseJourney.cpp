/*
 * Plays purchases through a launched game with a sandbox server behind it, from paying a price
 * directly to the timed step that asks, pays and reports an outcome. The tests set the sandbox
 * player's balances, answer the boxes as a player would, then compare the recorded outcomes, the
 * client's balances and the requests that reached the server. Callbacks and steps deliver later
 * than the call that starts them, so waits stand between an action and its check. The last test
 * pushes server notices and checks where each mode shows them.
 */
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/NormalBuyATL.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Mall.h"
#include "sandbox/server/SandboxPlayers.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/support/LogGuard.h"
#include "timeline/RootTimeLine.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = NormalBuyATL::Outcome;

class PurchaseJourney : public LoginJourney {
protected:
    // The callback is tied to caller and copies the text, so it can run after this call has
    // returned. The order in outcomes is the order of delivery.
    Callback<> note(std::string text) {
        return {&caller, [this, text] { outcomes.push_back(text); }};
    }

    // Successive steps write to the same result member, so check one purchase with endedAs()
    // before starting the next.
    void buy(E_NORMAL_BUY_TYPE type, int count = 1) {
        RootTimeLine::getInstance()->addSubTimeLine(
            std::make_unique<NormalBuyATL>(NormalBuyATL::Info{.type = type, .count = count, .result = &result}));
        wait(0.2f);
    }

    testing::AssertionResult endedAs(Outcome outcome) {
        wait(0.2f);
        return testing::AssertionResult(result.done && result.outcome == outcome);
    }

    void dismissNotice(std::string_view text) {
        wait(1);
        expect("MsgBoxReward/m_LblNormal", text);
        tap("MsgBoxReward");
        wait(0.5f);
    }

    void pushNotice(int mode, int code, std::vector<std::string> params = {}) {
        MsgUINotify message;
        message.displayMode = mode;
        message.noticeType = code;
        message.params = std::move(params);
        server().push(message);
        wait(0.2f);
    }

    HandlerRole& role = *HandlerRole::getInstance();
    HandlerCommon& common = *HandlerCommon::getInstance();
    IEventDispatcher caller;
    std::vector<std::string> outcomes;
    NormalBuyATL::Result result;
};

TEST_F(PurchaseJourney, AnOutcomeReachesOnlyItsOwnPurchase) {
    ASSERT_TRUE(launch());
    EXPECT_TRUE(pay(money_type::Cash, 10, note("cash paid"), {.onRefused = note("cash refused")}));
    EXPECT_TRUE(pay(money_type::Gold, role.getGold(), note("gold paid")));
    // A price that cannot be met returns false at once, yet its refusal callback is still
    // delivered later, as the empty outcomes below show.
    EXPECT_FALSE(
        pay(EShopMoney::GuildPoint, 1, note("points paid"), {.showTip = false, .onRefused = note("points refused")}));
    EXPECT_THAT(outcomes, IsEmpty());
    awaitQuestion("Spend diamonds");
    shot("confirmation");
    answer("m_BtnDoNotRemind");
    answer("m_BtnNo");
    // Gold and points are settled while the diamond question is still open; the cash refusal comes
    // last because it waits for the answer.
    EXPECT_THAT(outcomes, ElementsAre("gold paid", "points refused", "cash refused"));

    outcomes.clear();
    // The tick was taken over although the answer was No, so this payment asks nothing.
    pay(money_type::Cash, 10, note("paid unasked"));
    EXPECT_FALSE(pay(money_type::Honor, 99'999, note("honour paid")));
    dismissNotice("enough Honor");
    HandlerTrade::getInstance()->noticeWithCash(10, "Skip the wait?", note("skipped"));
    answer("m_BtnYes");
    // The payment's callback is still waiting when reset() runs, and must be dropped with it:
    // outcomes ends without this text.
    pay(money_type::Gold, 1, note("for the former player"));
    HandlerTrade::getInstance()->reset();
    wait(0.1f);
    EXPECT_THAT(outcomes, ElementsAre("paid unasked", "skipped"));
}

TEST_F(PurchaseJourney, BuysEnergyAndIsRefusedWhenShort) {
    // With 60 diamonds the day's second purchase, at 20, leaves 40, which is too little for the
    // third at 50.
    playerOf(sandbox()).balances[money_type::Cash] = 60;
    playerOf(sandbox()).buyCounts[E_NORMAL_BUY_TYPE::Energy] = 1;
    ASSERT_TRUE(launch());
    const int energy = role.getEnergy();

    buy(E_NORMAL_BUY_TYPE::Energy);
    awaitQuestion("Buy energy for 20 diamonds? (Purchase 2 of 10 today)");
    shot("question");
    answer("m_BtnYes");
    awaitQuestion("Spend diamonds");
    answer("m_BtnYes");
    EXPECT_TRUE(endedAs(Outcome::Bought));
    EXPECT_EQ(role.getCash(), 40);
    EXPECT_EQ(role.getEnergy(), energy + 60);
    dismissNotice("Purchase complete");

    buy(E_NORMAL_BUY_TYPE::Energy);
    awaitQuestion("for 50 diamonds");
    answer("m_BtnYes");
    awaitQuestion("not have enough diamonds");
    shot("short");
    // Leaving the offer of more diamonds counts as Cancelled, not Refused, and the server has
    // still seen only the first request.
    back();
    EXPECT_TRUE(endedAs(Outcome::Cancelled));
    EXPECT_EQ(server().received<MsgNormalBuyReq>().size(), 1);
}

TEST_F(PurchaseJourney, EveryOtherWayOutEndsTheStep) {
    ASSERT_TRUE(launch());
    buy(E_NORMAL_BUY_TYPE{99});
    EXPECT_TRUE(endedAs(Outcome::Cancelled));
    buy(E_NORMAL_BUY_TYPE::Energy, 0);
    EXPECT_TRUE(endedAs(Outcome::Cancelled));
    buy(E_NORMAL_BUY_TYPE::Energy);
    answer("m_BtnNo");
    EXPECT_TRUE(endedAs(Outcome::Cancelled));

    // Eleven exceeds the daily limit of ten, so the step is refused without a question.
    buy(E_NORMAL_BUY_TYPE::Energy, 11);
    EXPECT_TRUE(endedAs(Outcome::Refused));
    dismissNotice("purchase limit");

    // The server's balance is gone, which the game has not heard of: the purchase goes out, and the server refuses it.
    HandlerTrade::setChargeWarn(false);
    playerOf(sandbox()).balances[money_type::Cash] = 0;
    // The client must still believe it has cash, or it would stop the purchase itself and the
    // server's refusal would go untested.
    ASSERT_GT(role.getCash(), 0);
    const size_t sent = server().received<MsgNormalBuyReq>().size();
    buy(E_NORMAL_BUY_TYPE::Energy);
    answer("m_BtnYes");
    EXPECT_TRUE(endedAs(Outcome::Refused));
    EXPECT_EQ(server().received<MsgNormalBuyReq>().size(), sent + 1);
    dismissNotice("enough diamonds");
}

TEST_F(PurchaseJourney, AStepEndedWithItsOutcomeStillOnTheWayHearsNothingOfIt) {
    ASSERT_TRUE(launch());
    // The purchase is cancelled at once, and its step ends in the same frame, as when its screen is left. The cancel
    // was queued for the step, which has gone by the next update: it is passed over and reported.
    const ToleratedError gone("can not find handler, id = ");
    auto step = std::make_unique<NormalBuyATL>(NormalBuyATL::Info{.type = E_NORMAL_BUY_TYPE{99}, .result = &result});
    step->begin();
    TimeLine::destroy(std::move(step));
    wait(0.2f);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(gone.count(), 1);
}

TEST_F(PurchaseJourney, ShowsTheServersNoticesByTheirMode) {
    ASSERT_TRUE(launch());
    pushNotice(3, 0);
    pushNotice(4, 61, {"Ann"});
    EXPECT_FALSE(isShown("m_LblMessage") || isShown("MsgBoxReward"));

    pushNotice(0, 2);
    pushNotice(0, 999);
    dismissNotice("enough scrolls");
    dismissNotice("Undefined EUINotify(999)");
    pushNotice(2, 17);
    expect("m_BtnYes", "Confirm");
    awaitQuestion("not found");

    MsgMarqueeNotify marquee;
    // Eleven marquees numbered 1 to 11 go in and the front is number 2, so each of the two queues
    // read below keeps ten and drops its oldest.
    for (marquee.repeatCount = 1; marquee.repeatCount <= 11; ++marquee.repeatCount)
        common.addMsgMarqueeNotify(marquee);
    EXPECT_EQ(common.popFrontSysNotice()->repeatCount, 2);
    EXPECT_EQ(common.popFrontNormalNotice()->repeatCount, 2);
    EXPECT_FALSE(common.popFrontWarBattleNotice());
    EXPECT_EQ(common.m_globalCfg.getInt("global_cfg_key10"), 3'600);
    EXPECT_EQ(common.m_globalCfg.getInt("global_cfg_key21"), 10);
}

} // namespace
} // namespace qf
