/*
 * Delivers gamble messages to the activity handler and checks the board it keeps, the events it
 * raises and the notices it shows. Messages change the board, while the panel's side is played by
 * the test, which takes bonuses and the box hold through the handler's getters. The handler is a
 * singleton, so the fixture starts it before a test and ends it afterwards. Event order matters
 * here: raised collects the texts as they come, and the tests compare the full list.
 */
#include "game/activity/model/GambleRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/GambleBoard.h"
#include "protocol/messages/Giveaways.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/RecordingPrompts.h"
#include "timeline/TimeLine.h"

namespace qf {
namespace {

using testing::ElementsAre;
using Mode = GambleBoardMode;

class HandlerActivityGambleTest : public testing::Test {
protected:
    HandlerActivityGambleTest() {
        IMsgMgr::getInstance()->initialize();
        activity.initialize();
        Prompts::connect(&prompts);
        for (const auto* name : {&HandlerActivityEvent::GAMBLEINFO_UPDATE, &HandlerActivityEvent::ACTIVITY_INFO_UPDATE,
                                 &HandlerActivityEvent::GAMBLE_ITEMSINFO_UPDATE,
                                 &HandlerActivityEvent::GAMBLE_RUN_START, &HandlerActivityEvent::GAMBLE_SHOP_BUY})
            activity.registerEvent(*name, &probe, [this, name] { raised.emplace_back(name->text); });
    }

    // The handler keeps a pointer to the probe, and Prompts one to the prompts member, so both are
    // released before the fixture's members are destroyed.
    ~HandlerActivityGambleTest() override {
        activity.unregisterEvent(&probe);
        Prompts::connect(nullptr);
        activity.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    // Cell 3 gets a cash prize of 50 with each state, so a test can see that the prizes reached
    // the board.
    void deliverState(int32_t luckyValue, int32_t luckyMax, int32_t mode) {
        MsgQueryGambleStateResult state;
        state.luckyValue = luckyValue;
        state.luckyMax = luckyMax;
        state.boardMode = mode;
        state.prizes[3] = {static_cast<int32_t>(EGamebleReward::Cash), 50};
        deliverMessage(state);
    }

    const GambleState& board() const { return activity.getGamble(); }

    HandlerActivity& activity = *HandlerActivity::getInstance();
    RecordingPrompts prompts;
    EventProbe probe;
    std::vector<std::string> raised;
};

TEST_F(HandlerActivityGambleTest, TheStateReplyKeepsTheBoardAndMakesAFullMeterLucky) {
    struct Case {
        int32_t value;
        int32_t mode;
        Mode expected;
    };
    for (const Case& test : {Case{50, 0, Mode::Lucky}, Case{50, 2, Mode::Platinum}, Case{49, 0, Mode::Normal}}) {
        deliverState(test.value, 50, test.mode);
        EXPECT_EQ(board().boardMode, test.expected) << test.value << " " << test.mode;
    }
    EXPECT_EQ(board().boardItems[3].value, 50);
    // Three replies raise the same pair of events, the board's first and the general one after it.
    EXPECT_THAT(raised, ElementsAre("GAMBLEINFO_UPDATE", "ACTIVITY_INFO_UPDATE", "GAMBLEINFO_UPDATE",
                                    "ACTIVITY_INFO_UPDATE", "GAMBLEINFO_UPDATE", "ACTIVITY_INFO_UPDATE"));
}

TEST_F(HandlerActivityGambleTest, ASpinKeepsItsLandingLightsAndBonusesInOrder) {
    MsgRunGambleResult spin;
    spin.stopCell = 7;
    spin.lightsStopCell = true;
    spin.luckyValue = 30;
    // Taken one at a time in the order of the message: 4, then 9.
    spin.bonuses = {{.stopCell = 4}, {.stopCell = 9}};
    spin.jackpot = {ERewardItemType::Cash, 0, 500};
    deliverMessage(spin);
    EXPECT_EQ(board().runResult, 0);
    EXPECT_EQ(board().lightFlags, 1 << 7);
    EXPECT_EQ(board().luckyValue, 30);
    EXPECT_EQ(activity.getJackpotRewardItem().count, 500);
    GambleState::GambleResBonus bonus;
    ASSERT_TRUE(activity.getBonusItem(bonus));
    EXPECT_EQ(bonus.stopCell, 4);
    ASSERT_TRUE(activity.getBonusItem(bonus));
    EXPECT_EQ(bonus.stopCell, 9);
    EXPECT_FALSE(activity.getBonusItem(bonus));
    // A false return leaves the caller's bonus as it was, so the old 9 is still in it; the return
    // value must be checked before the bonus is used.
    EXPECT_EQ(bonus.stopCell, 9);

    // A refused spin and a landing off the board both still tell the panel, which then does not walk.
    spin.bonuses.clear();
    spin.stopCell = 40;
    deliverMessage(spin);
    EXPECT_EQ(board().runResult, GambleRules::kOffBoardLanding);
    // The spin still asks to light its cell, but 40 is not on the board, so the lights of the
    // first spin remain.
    EXPECT_EQ(board().lightFlags, 1 << 7);
    spin.result = PlainResult::Failed;
    spin.stopCell = 2;
    deliverMessage(spin);
    EXPECT_NE(board().runResult, 0);
    EXPECT_THAT(raised, ElementsAre("GAMBLE_RUN_START", "GAMBLE_RUN_START", "GAMBLE_RUN_START"));
}

TEST_F(HandlerActivityGambleTest, ASuccessfulSpinHoldsTheBoxesUntilTheBoardTakesThemOver) {
    int32_t holds = 0;
    // Counts the holds in force: calling the hook adds one, and the end of the Guard it returns
    // takes that one away.
    activity.hooks.holdBoxes = [&holds] {
        ++holds;
        return Guard([&holds] { --holds; });
    };
    MsgRunGambleResult spin;
    spin.stopCell = 3;
    // A bonus that would land off the board is not played; the others are.
    spin.bonuses = {{.stopCell = 12}, {.stopCell = 5}};
    deliverMessage(spin);
    EXPECT_EQ(board().runResult, 0);
    EXPECT_EQ(holds, 1) << "the boxes that come with the spin wait for its walk";
    GambleState::GambleResBonus bonus;
    ASSERT_TRUE(activity.getBonusItem(bonus));
    EXPECT_EQ(bonus.stopCell, 5);
    EXPECT_FALSE(activity.getBonusItem(bonus));
    {
        // Hands the hold over to the caller. The count stays at 1 while taken lives and drops to 0
        // at the closing brace, which shows that the handler has kept no hold of its own.
        const Guard taken = activity.takeSpinBoxHold();
        EXPECT_EQ(holds, 1);
    }
    EXPECT_EQ(holds, 0);

    spin.result = PlainResult::Failed;
    deliverMessage(spin);
    EXPECT_EQ(holds, 0) << "a refused spin leaves the queue open";
    // The hook refers to holds, a local of this test, while the handler lives on, so the hook must
    // be dropped before the test returns.
    activity.hooks.holdBoxes = nullptr;
}

TEST_F(HandlerActivityGambleTest, ARefusedRefreshChangesNothing) {
    MsgRefleshGambleTableResult refresh;
    refresh.result = PlainResult::Failed;
    refresh.prizes[0] = {static_cast<int32_t>(EGamebleReward::Gold), 9};
    deliverMessage(refresh);
    // The refused table carries a prize of 9 for cell 0, so a 0 here shows that the prizes were
    // not copied.
    EXPECT_EQ(board().boardItems[0].value, 0);
    EXPECT_TRUE(raised.empty());
    refresh.result = PlainResult::Ok;
    deliverMessage(refresh);
    EXPECT_EQ(board().boardItems[0].value, 9);
    EXPECT_THAT(raised, ElementsAre("GAMBLE_ITEMSINFO_UPDATE"));
}

TEST_F(HandlerActivityGambleTest, ShopAndResetAnswersAreToldWhereTheyStandAndRaiseNothing) {
    using Buy = MsgGetGambleShopBuyRes::Result;
    using Reset = MsgRefleshPlatinumRes::Result;
    MsgGetGambleShopBuyRes bought;
    // Sent with its default result, which adds no text, as does the first reset answer. That is
    // why five answers leave three texts.
    deliverMessage(bought);
    bought.result = Buy::NotEnoughPoints;
    deliverMessage(bought);
    MsgRefleshPlatinumRes reset;
    deliverMessage(reset);
    reset.result = Reset::NotPlatinum;
    deliverMessage(reset);
    // A number without a text of its own is told by the general text with the code at its end.
    reset.result = Reset{7};
    deliverMessage(reset);
    EXPECT_TRUE(raised.empty());
    EXPECT_THAT(prompts.texts(),
                ElementsAre("GAMBLE_SHOP_BUY_RES_FAIL_SCORE", "PANEL_GAMBLE_PLATINUM_RESET_RES_C_FAILE_NOT_PLATINUM",
                            "PANEL_GAMBLE_PLATINUM_RESET_RES_C_FAILE_ERROR_CODE_7"));
    for (const RewardShowOptions& options : prompts.optionsOf)
        EXPECT_FALSE(options.slideIn);
}

TEST_F(HandlerActivityGambleTest, TheExtraDropWaitsForThePanelAndAResetForgetsTheBoard) {
    MsgGamebleExDrop drop;
    drop.giftItems = {{301, 2}};
    drop.reward28 = 5;
    deliverMessage(drop);
    // One entry for the gift and one for the coins made from reward28.
    EXPECT_EQ(activity.getGambleExRewardItem().size(), 2U);
    MsgGambleLightReward light;
    light.rewards = {{ERewardItemType::Gold, 0, 3000}};
    deliverMessage(light);
    // Together with the jackpot below, this gives the board values other than its defaults;
    // otherwise the zeros checked after the reset would prove nothing.
    deliverState(60, 100, 0);
    MsgGambleJackpotRes jackpot;
    jackpot.jackpot = 8800;
    deliverMessage(jackpot);

    activity.reset();
    EXPECT_TRUE(activity.getGambleExRewardItem().empty());
    EXPECT_TRUE(activity.getLigthRewardItem().empty());
    EXPECT_EQ(board().luckyValue, 0);
    EXPECT_EQ(board().jackpotCash, 0);
    EXPECT_EQ(board().boardMode, Mode::Normal);
}

} // namespace
} // namespace qf
