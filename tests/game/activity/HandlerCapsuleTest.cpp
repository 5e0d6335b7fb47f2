/*
 * Feeds server messages to the HandlerCapsule singleton and checks what its getters, events and
 * prompts show afterwards. The fixture starts the message manager before the handler and undoes
 * its setup in the destructor, because the singletons outlive a single test. The state() helper
 * supplies a main reply with fixed figures, which the cases vary or follow with exchange, buy and
 * open replies. Event names collect in raised in the order they come, so a test can prove silence
 * as well as order.
 */
#include "game/activity/model/HandlerCapsule.h"

#include "game/common/model/HandlerCommon.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Capsule.h"
#include "tests/support/Deliver.h"
#include "tests/support/Matchers.h"
#include "tests/support/RecordingPrompts.h"
#include "timeline/TimeLine.h"

#include <limits>

namespace qf {
namespace {

using testing::ElementsAre;

class HandlerCapsuleTest : public testing::Test {
protected:
    HandlerCapsuleTest() {
        IMsgMgr::getInstance()->initialize();
        capsules.initialize();
        Prompts::connect(&prompts);
        for (const auto* name : {&HandlerCapsuleEvent::ACT_CAPSULE_MAIN_INFO, &HandlerCapsuleEvent::ACT_CAPSULE_OPEN,
                                 &HandlerCapsuleEvent::ACT_CAPSULE_EXCHANGE, &HandlerCapsuleEvent::ACT_CAPSULE_BUY})
            capsules.registerEvent(*name, &probe, [this, name] { raised.emplace_back(name->text); });
    }

    // The probe and the prompts are detached while those members still exist, and the handler
    // stops before the message manager it was started after.
    ~HandlerCapsuleTest() override {
        capsules.unregisterEvent(&probe);
        Prompts::connect(nullptr);
        capsules.terminate();
        IMsgMgr::getInstance()->terminate();
    }

    /// 50 capsules, 48 opened; the day's first two keys at 80 percent.
    static MsgMazeTreasureMain state(int32_t pointsPerKey, int32_t boughtToday = 0) {
        MsgMazeTreasureMain main;
        main.pointsPerKey = pointsPerKey;
        main.openedCount = 48;
        main.openLimit = 50;
        main.points = 95;
        main.keys = 5;
        main.keysBoughtToday = boughtToday;
        main.buyDiscount = 80;
        main.discountedKeysPerDay = 2;
        return main;
    }

    HandlerCapsule& capsules = *HandlerCapsule::getInstance();
    RecordingPrompts prompts;
    EventProbe probe;
    std::vector<std::string> raised;
};

TEST_F(HandlerCapsuleTest, PointsPerKeyZeroKeepsTheLastAndCountsFollowTheState) {
    deliverMessage(state(0));
    EXPECT_EQ(capsules.getMainInfo().pointsPerKey, 1);
    deliverMessage(state(10));
    // A zero rate leaves the 10 in place, where a handler without an earlier rate holds 1. The 95
    // points then give 95 / 10 = 9 keys, and the remaining 5 points give none.
    deliverMessage(state(0));
    EXPECT_EQ(capsules.getExchangeMaxCount(), 9);
    // The smaller of two limits counts: 5 keys held, but only 50 - 48 = 2 capsules left.
    EXPECT_EQ(capsules.getOpenCount(), 2);

    MazeTreasureMainInfo info = capsules.getMainInfo();
    info.keys = 0;
    EXPECT_EQ(info.getOpenCount(), 0);
    info.keys = 5;
    // With 52 opened of 50 the raw remainder goes negative, while the count that may be opened
    // stops at 0.
    info.openedCount = 52;
    EXPECT_EQ(info.getOpenCount(), 0);
    EXPECT_EQ(info.getTreasureLastCount(), -2);
    EXPECT_THAT(raised, ElementsAre("ACT_CAPSULE_MAIN_INFO", "ACT_CAPSULE_MAIN_INFO", "ACT_CAPSULE_MAIN_INFO"));
}

TEST_F(HandlerCapsuleTest, TheDaysFirstKeysCostTheDiscount) {
    struct Case {
        int32_t boughtToday;
        int32_t discountedPerDay;
        int32_t count;
        int32_t cost;
    };
    // Keys already bought today use up the discount first. One bought of two leaves one at 80, so
    // three keys cost 80 + 2 x 100 = 280. Five bought of two must count as none left, not as minus
    // three.
    for (const Case& test : {Case{1, 2, 3, 280}, Case{0, 2, 3, 260}, Case{0, 3, 3, 240}, Case{2, 2, 1, 100},
                             Case{5, 2, 1, 100}, Case{0, 2, 1, 80}}) {
        MsgMazeTreasureMain main = state(10, test.boughtToday);
        main.discountedKeysPerDay = test.discountedPerDay;
        deliverMessage(main);
        EXPECT_EQ(capsules.getBuyNeedCost(test.count, 100), test.cost) << test.boughtToday << " " << test.count;
    }
    EXPECT_EQ(capsules.getBuyDiscountText(), "8.0");
    MsgMazeTreasureMain main = state(10);
    main.buyDiscount = 85;
    deliverMessage(main);
    EXPECT_EQ(capsules.getBuyDiscountText(), "8.5");
}

TEST_F(HandlerCapsuleTest, KeysGainedAreToldAndPaidForAndRefusalsChangeAndShowNothing) {
    deliverMessage(state(10, 0));
    MsgMazeTreasureExchangeKeyRes exchanged;
    exchanged.keys = 8;
    // The reply carries the new total of keys, not the gain: 8 - 5 = 3 keys at 10 points each take
    // 95 down to 65.
    deliverMessage(exchanged);
    EXPECT_EQ(capsules.getMazeTreasureSoces(), 65);
    MsgMazeTreasureBuyKeyRes bought;
    bought.keys = 10;
    bought.openLimit = 60;
    // From 8 keys to 10 makes 2 bought, which are added to today's count.
    deliverMessage(bought);
    EXPECT_EQ(capsules.getBuyCountTodayCount(), 2);
    EXPECT_EQ(capsules.getMainInfo().totalCount, 60);
    MsgMazeTreasureOpenRes opened;
    opened.openedCount = 58;
    opened.openLimit = 60;
    opened.keys = 0;
    deliverMessage(opened);
    EXPECT_EQ(capsules.getOpenCount(), 0);

    raised.clear();
    // The refused replies still carry their old totals of 0, 8 and 10 keys, so a handler that read
    // them before the result would change its keys and points again.
    opened.result = exchanged.result = bought.result = PlainResult::Failed;
    deliverMessage(opened);
    deliverMessage(exchanged);
    deliverMessage(bought);
    EXPECT_TRUE(raised.empty());
    const std::string keys = std::to_string(static_cast<int>(TipType::MazeKey));
    EXPECT_THAT(prompts.described(), ElementsAre("amount " + keys + " 3", "amount " + keys + " 2"));
    EXPECT_EQ(capsules.getMainInfo().keys, 0);
    EXPECT_EQ(capsules.getMazeTreasureSoces(), 65);
}

TEST_F(HandlerCapsuleTest, ThePreviewSkipsEmptyIdsAndAResetKeepsTheStateForTheSamePlayerOnly) {
    MsgMazeTreasurePreViewRes preview;
    // Ids of 0 and below are dropped, and the rest keep their group's kind: 2 for a card, 11 for a
    // hero.
    preview.cardIds = {0, 301};
    preview.cardPieceIds = {-1};
    preview.heroIds = {55};
    deliverMessage(preview);
    ASSERT_EQ(capsules.getPreData().size(), 2U);
    EXPECT_EQ(capsules.getPreData()[0].kind, 2);
    EXPECT_EQ(capsules.getPreData()[0].defId, 301);
    EXPECT_EQ(capsules.getPreData()[1].kind, 11);
    EXPECT_EQ(capsules.getPreData()[1].defId, 55);

    constexpr int64_t kPlayer = 7;
    constexpr int64_t kOtherPlayer = 8;
    int64_t present = kPlayer;
    // The hook reads the local variable by reference, so assigning present later changes the
    // signed-in player without any message.
    HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
    MsgMazeTreasureMain main = state(10);
    main.startTime = 0;
    main.endTime = std::numeric_limits<int32_t>::max();
    deliverMessage(main);
    capsules.reset();
    // The same player comes back to its keys and points.
    EXPECT_EQ(capsules.getMainInfo().keys, 5);
    EXPECT_EQ(capsules.getMazeTreasureSoces(), 95);
    EXPECT_EQ(capsules.getExchangeMaxCount(), 9);
    EXPECT_EQ(capsules.getOpenCount(), 2);
    // Another finds none of them; the event's window and prizes are everyone's.
    present = kOtherPlayer;
    // No message came since the player changed, so ownership is settled at reading: figures kept
    // for player 7 read as -1 for player 8.
    EXPECT_EQ(capsules.getMainInfo().keys, -1);
    EXPECT_EQ(capsules.getMazeTreasureSoces(), -1);
    EXPECT_EQ(capsules.getBuyCountTodayCount(), -1);
    EXPECT_EQ(capsules.getOpenCount(), 0);
    EXPECT_TRUE(capsules.isOpenMazeTreasure());
    EXPECT_EQ(capsules.getPreData().size(), 2U);
    deliverMessage(state(10, 1));
    EXPECT_EQ(capsules.getBuyCountTodayCount(), 1);
    // The hook refers to a local of this test and must be gone before that local is.
    HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
}

} // namespace
} // namespace qf
