/*
 * Exercises the PvE buff handler through the messages a server would send and reads the resulting
 * entries back from the singleton. The fixture loads the buff table, starts the message manager
 * and the handler, and pins the server clock to kNow, so a slot's start time decides whether its
 * buff is running. Some tests skip the messages and check the time and percent arithmetic
 * directly. Entries belong to the signed-in player, whose id comes from a hook that the restart
 * test swaps.
 */
#include "game/tower/model/HandlerPveBuff.h"

#include "base/TimeUtil.h"
#include "game/common/model/HandlerCommon.h"
#include "game/tower/view/MsgBoxEventPVEBuff.h"
#include "net/HandlerHeartbeat.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/RecordingPrompts.h"
#include "tests/support/TestCatalog.h"

#include <limits>

namespace qf {
namespace {

constexpr int32_t kUnknownType = 4; // The sample tables have types 1, 2, 3 and 5.

/// Over the sample tables: type 1 lasts two hours, and its levels up to 5 have records.
class HandlerPveBuffTest : public GuiTest {
protected:
    HandlerPveBuffTest() {
        // The table and the message manager are up before the handler starts, and the destructor
        // takes them down in the reverse order.
        EXPECT_TRUE(PveBuffConfig::getInstance()->initialize());
        IMsgMgr::getInstance()->initialize();
        buffs.initialize();
        // Pairs kNow with the local clock's present reading, so a start time of kNow - 60 means a
        // minute ago.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        Prompts::connect(&prompts);
    }

    ~HandlerPveBuffTest() override {
        // The recorder is a member and dies with the fixture, so the pointer to it is withdrawn
        // first.
        Prompts::connect(nullptr);
        buffs.terminate();
        IMsgMgr::getInstance()->terminate();
        PveBuffConfig::getInstance()->terminate();
    }

    void deliverList(std::vector<BuffSlot> slots) {
        MsgQueryBuffListResult list;
        list.slots = std::move(slots);
        deliverMessage(list);
    }

    HandlerPveBuff& buffs = *HandlerPveBuff::getInstance();
    RecordingPrompts prompts;
};

TEST_F(HandlerPveBuffTest, TheListLeavesOutUnknownTypesAndAnEndedBuffHasTheFirstLevelsRecord) {
    // Type 1 has run 60 of its 7200 seconds. Type 2 began 8000 seconds ago and counts as ended, so
    // it stays in the list but falls back to the first level's record.
    deliverList({{.buffType = 1, .level = 3, .value = 0.05F, .startTime = kNow - 60},
                 {.buffType = kUnknownType, .level = 1},
                 {.buffType = 2, .level = 4, .value = 0.2F, .startTime = kNow - 8000}});

    const auto& entries = buffs.getTvPevBuff();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].buffType, 1);
    EXPECT_EQ(entries[0].levelInfo->level, 3);
    EXPECT_EQ(entries[0].addValue, 5); // 100 × 0.05.
    EXPECT_EQ(entries[1].buffType, 2);
    EXPECT_EQ(entries[1].level, 4); // Its own level, with the record of level 1.
    EXPECT_EQ(entries[1].levelInfo->level, 1);
    EXPECT_EQ(entries[1].addValue, 0);
    // One running buff is enough: type 1 still runs although type 2 has ended.
    EXPECT_TRUE(buffs.getPveBuffIsExist());
    EXPECT_EQ(PveBuffConfig::getInstance()->getPveBuffByType(PveBuffConfig::HeroHp)->id, 3);
}

TEST_F(HandlerPveBuffTest, ABuffActivatedLateInTheClocksRangeStillRuns) {
    // The end lies past what 32 bits hold.
    const int32_t lastSecond = std::numeric_limits<int32_t>::max();
    // The end is 7190 seconds past the largest 32-bit value (-10 + 7200). A 32-bit sum would
    // overflow, and the buff could look long over.
    HandlerPveBuff::Pve_Buff_Info_Tag entry{
        .buffType = 1, .activeTime = lastSecond - 10, .type = PveBuffConfig::getInstance()->getPveBuffTypeInfo(1)};
    EXPECT_TRUE(entry.isRunning(lastSecond));
    EXPECT_EQ(entry.getLeftTime(lastSecond), entry.type->duration - 10);
}

TEST_F(HandlerPveBuffTest, TheAddValueIsTheRateInPercentForTheFirstTypeAndNothingForTheOthers) {
    struct Case {
        int32_t buffType;
        float rate;
        int32_t addValue;
    };
    // Converting a float that int cannot hold is undefined in C++, so the value has to be limited
    // before the conversion.
    constexpr float kPastAnInt = 1e30F; // A factor from the server that no int holds in percent.
    // The percentage is cut towards zero, not rounded: -0.029 gives -2.9 and then -2. Rates out of
    // range stop at the nearest int limit.
    for (const Case& slot : {Case{1, 0.05F, 5}, Case{1, -0.029F, -2}, Case{1, kPastAnInt, INT32_MAX},
                             Case{1, -kPastAnInt, INT32_MIN}, Case{4, 0.5F, 0}, Case{5, 0.5F, 0}}) {
        SCOPED_TRACE(testing::Message() << slot.buffType << " at " << slot.rate);
        EXPECT_EQ(HandlerPveBuff::getBuffAddValue({.buffType = slot.buffType, .value = slot.rate}), slot.addValue);
    }
}

TEST_F(HandlerPveBuffTest, AFailedLevelUpSaysSoAndKeepsTheLevel) {
    const TestCatalog catalog{{"PVE_BUFF_LEVUP_FAIL", "No luck"}};
    deliverList({{.buffType = 1, .level = 2, .value = 0.1F, .startTime = kNow - 60}});

    MsgLevelupBuffSlotResult answer;
    answer.succeeded = false;
    // The refusal carries level 3 on purpose: a handler that stored the slot without looking at
    // succeeded would fail the next check.
    answer.slot = {.buffType = 1, .level = 3, .value = 0.15F, .startTime = kNow - 60};
    deliverMessage(answer);
    EXPECT_EQ(buffs.getBuffInfoByType(1)->level, 2);
    EXPECT_THAT(prompts.texts(), testing::ElementsAre("No luck"));

    // The same slot is now accepted, and 100 × 0.15 gives the add value 15.
    answer.succeeded = true;
    deliverMessage(answer);
    EXPECT_EQ(buffs.getBuffInfoByType(1)->level, 3);
    EXPECT_EQ(buffs.getBuffInfoByType(1)->addValue, 15);

    MsgActivateBuffSlotResult activation;
    activation.result = PlainResult::Failed;
    // A failed activation must not put its level 1 over the stored level 3.
    activation.slot = {.buffType = 1, .level = 1};
    deliverMessage(activation);
    EXPECT_EQ(buffs.getBuffInfoByType(1)->level, 3);
}

TEST_F(HandlerPveBuffTest, ARestartKeepsTheSlotsForTheSamePlayerOnly) {
    constexpr int64_t kPlayer = 5;
    constexpr int64_t kOtherPlayer = 6;
    struct Case {
        int64_t signedInAfter;
        size_t slots;
        bool running;
    };
    for (const Case& next : {Case{kPlayer, 1, true}, Case{kOtherPlayer, 0, false}}) {
        SCOPED_TRACE(next.signedInAfter);
        int64_t present = kPlayer;
        // The hook reads the local variable by reference, so assigning to it changes the signed-in
        // player without a new hook.
        HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
        deliverList({{.buffType = 1, .level = 2, .value = 0.1F, .startTime = kNow - 60}});
        buffs.reset();
        present = next.signedInAfter;
        EXPECT_EQ(buffs.getTvPevBuff().size(), next.slots);
        EXPECT_EQ(buffs.getPveBuffIsExist(), next.running);
        EXPECT_EQ(buffs.getBuffInfoByType(1) != nullptr, next.running);

        // The last player's slots take no activation of the next one's.
        MsgActivateBuffSlotResult activation;
        activation.slot = {.buffType = 1, .level = 4, .value = 0.2F, .startTime = kNow};
        deliverMessage(activation);
        // Back to the first player to see what was kept: level 4 if the activation was theirs, or
        // the old level 2 if it arrived while the other player was signed in.
        present = kPlayer;
        const HandlerPveBuff::Pve_Buff_Info_Tag* kept = buffs.getBuffInfoByType(1);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->level, next.running ? 4 : 2);
        // The hook refers to a variable of this pass, so it is removed before that variable goes
        // out of scope.
        HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
    }
}

// A rise from 120 to 150 shows the difference, 30. A fall from 120 to 90 shows the new value 90
// and not -30. From 0 both readings agree on 12.
TEST(PanelEventPVEBuffItem, AChangeShowsTheGainOrElseTheNewValue) {
    EXPECT_EQ(PanelEventPVEBuffItem::shownIncrease(120, 150), 30);
    EXPECT_EQ(PanelEventPVEBuffItem::shownIncrease(120, 90), 90);
    EXPECT_EQ(PanelEventPVEBuffItem::shownIncrease(0, 12), 12);
}

} // namespace
} // namespace qf
