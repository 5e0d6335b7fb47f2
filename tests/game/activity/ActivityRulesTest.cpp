/*
 * Checks the calculations behind several activities: sign-in, money boxes, the trader, the
 * consumption ranking and festival quests. Each test fills a small state or text by hand, passes
 * the current time in where it matters, and compares the answer. No clock, server or table is
 * involved, so the edges of a time span can be hit exactly.
 */
#include "game/activity/model/ActivityRules.h"

#include "tests/support/Matchers.h"

// Without a catalog a key stands for its own text.

namespace qf {
namespace {

using namespace ActivityRules;
using testing::ElementsAre;

TEST(ActivityRules, MasksReadTheirBitModulo32) {
    // Bit 32 wraps around to bit 0, which is set in 0b101, so the last answer is true.
    EXPECT_THAT((std::vector{maskBit(0b101, 0), maskBit(0b101, 1), maskBit(0b101, 2), maskBit(0b101, 32)}),
                ElementsAre(true, false, true, true));
    // INT32_MIN has only its sign bit set, so bit 31 must be readable without the sign getting in
    // the way.
    EXPECT_TRUE(maskBit(INT32_MIN, 31));
}

TEST(ActivityRules, TheSignInCalendarSkipsTheLeadingEntryAndEndsWithTheShorterList) {
    EXPECT_EQ(signInMonth(1203), 3);
    // The lists are paired by position after dropping the first entry of each: 2 with 101, 1 with
    // 500, 2 with 102. Kinds may repeat.
    EXPECT_THAT(signInRewards({9, 2, 1, 2}, {0, 101, 500, 102}),
                ElementsAre(KEY_VAL{2, 101}, KEY_VAL{1, 500}, KEY_VAL{2, 102}));
    // Kind 1 has no partner in the shorter list and is dropped.
    EXPECT_THAT(signInRewards({9, 2, 1}, {0, 101}), ElementsAre(KEY_VAL{2, 101}));
    EXPECT_TRUE(signInRewards({9}, {0}).empty());

    SignInState signIn{.rewards = {{2, 1}, {1, 1}, {6, 1}, {35, 1}}, .signedDays = 3};
    // The number of signed days doubles as the index of the next reward: after 3 days it is the
    // fourth entry, kind 35. After 4 days the index is past the end and the answer is Nothing.
    EXPECT_EQ(nextSignInKind(signIn), 35);
    signIn.signedDays = 4;
    EXPECT_EQ(nextSignInKind(signIn), static_cast<int32_t>(ERewardItemType::Nothing));
}

TEST(ActivityRules, MoneyBoxTextsBecomePreviewsAndMilestones) {
    // Entries are split at the bar and their fields at the underscore. "10_5" has two fields
    // instead of three and is skipped, so kind 9 becomes the second entry.
    const auto preview = parsePreviewText("2_101_1|10_5|9_7_1");
    ASSERT_EQ(preview.size(), 2U);
    EXPECT_EQ(preview[0].kind, 2);
    EXPECT_EQ(preview[0].defId, 101);
    EXPECT_EQ(preview[1].kind, 9);
    EXPECT_TRUE(parsePreviewText("").empty());

    // The bar separates lines, and the text after a colon fills #0, so "GAIN_#0:CARD" reads
    // "GAIN_CARD". The heading is put on top only when there is some text.
    EXPECT_EQ(milestoneText("GAIN_#0:CARD|BONUS"), "MONEY_BOX_MAIN_C_EXTRA_TAG\nGAIN_CARD\nBONUS");
    EXPECT_EQ(milestoneText(""), "");

    MONEY_BOX_INFO box{.boxType = 1};
    dressMoneyBox(box);
    EXPECT_EQ(box.closedPicture, "formal_icon_a543");
    EXPECT_EQ(box.spriteName, "pig");
    // A type without pictures clears the fields, so the "pig" set for type 1 does not stay behind.
    box.boxType = 7;
    dressMoneyBox(box);
    EXPECT_EQ(box.storeIcon, "");
    EXPECT_EQ(box.spriteName, "");
}

TEST(ActivityRules, TheMoneyBoxOfferShowsWhileABoxFillsOrTheOfferRuns) {
    constexpr int64_t kEnd = 1000;
    // Builds a state in which a status's position in the list is the kind of its box.
    const auto boxes = [](std::vector<int32_t> statuses) {
        MoneyBoxState state{.endTime = kEnd};
        for (size_t kind = 0; kind < statuses.size(); ++kind)
            state.boxes[static_cast<int32_t>(kind)].status = statuses[kind];
        return state;
    };
    struct Case {
        std::vector<int32_t> statuses;
        bool switchOn;
        int64_t now;
        bool shown;
    };
    // A box at status 1 keeps the offer up even after its end. One at status 0 does so only before
    // the end, so at exactly 1000 it is gone. Boxes at status 2 do not count, and the switch
    // overrides everything.
    for (const Case& test :
         {Case{{2, 2}, true, 10, false}, Case{{1, 2}, true, kEnd + 5, true}, Case{{0, 2}, true, 10, true},
          Case{{0, 2}, true, kEnd, false}, Case{{1}, false, 10, false}, Case{{}, true, 10, false}})
        EXPECT_EQ(isMoneyBoxEnable(boxes(test.statuses), test.switchOn, test.now), test.shown)
            << test.statuses.size() << " boxes at " << test.now;

    MoneyBoxState state = boxes({0, 0});
    state.boxes[1].productIds = {6002, 6001};
    state.boxes[0].productIds = {6001};
    EXPECT_EQ(findMoneyBoxByItem(state, 6001)->boxType, 0);
    EXPECT_EQ(findMoneyBoxByItem(state, 6009), nullptr);
}

TEST(ActivityRules, TheTradersBonusTruncatesItsRatio) {
    TraderState trader{.bonusBase = 3000, .favorBonuses = {{1, 2500}, {1, 9000}}};
    // The ratio is in ten-thousandths: 3000 * 2500 / 10000 = 750. Id 1 is listed twice and the
    // earlier entry wins, as 9000 would give 2700.
    EXPECT_EQ(favorAddition(trader, 1), 750);
    EXPECT_EQ(favorAddition(trader, 2), 0);
    trader.bonusBase = 3;
    trader.favorBonuses = {{1, 3333}};
    // 3 * 3333 / 10000 is 0.9999, which is cut to 0 and not rounded to 1.
    EXPECT_EQ(favorAddition(trader, 1), 0);
}

TEST(ActivityRules, TheConsumptionRankingWalksThroughItsPhases) {
    using enum ConsumeAwardStatus;
    ConsumeRankingState consume{.rankingStart = 100,
                                .awardStart = 200,
                                .awardEnd = 300,
                                .ownRank = 10,
                                .rankAwards = {{1, 3, {}}, {4, 10, {}}}};
    EXPECT_EQ(consumeAwardStatus(consume, false, 250), Off);
    EXPECT_EQ(consumeAwardStatus(consume, true, 99), NotStarted);
    EXPECT_EQ(consumeAwardStatus(consume, true, 199), Running);
    // The last second of the award span still counts: 300 can be claimed, 301 cannot.
    EXPECT_EQ(consumeAwardStatus(consume, true, 300), Claimable);
    EXPECT_EQ(consumeAwardStatus(consume, true, 301), Over);
    EXPECT_EQ(consumeSelfRank(consume), 10);

    // The award bands end at rank 10, so rank 11 earns nothing and the own rank reads as -1.
    consume.ownRank = 11;
    EXPECT_EQ(consumeAwardStatus(consume, true, 250), Unranked);
    EXPECT_EQ(consumeSelfRank(consume), -1);
    // The rank is still 11 here, so an award already taken is checked before the rank.
    consume.awardTaken = true;
    EXPECT_EQ(consumeAwardStatus(consume, true, 250), Taken);
    EXPECT_EQ(findConsumeRankAward(consume, 4)->rankTo, 10);
}

TEST(ActivityRules, AFestivalQuestNeedsTheServersAndThePlayersPieces) {
    using enum QuestState;
    const FestivalMultiCfg::MultiQuest quest{.questId = 3, .serverTarget = 100, .personalTarget = 5};
    EXPECT_EQ(questState(quest, 120, 5, 0), Claimable);
    // The claimed mask is indexed by the quest's id, here bit 3, and a set bit outweighs both
    // targets being met.
    EXPECT_EQ(questState(quest, 120, 5, 1 << 3), Claimed);
    EXPECT_EQ(questState(quest, 80, 6, 0), ServerShort);
    EXPECT_EQ(questState(quest, 80, 2, 0), Neither);
    EXPECT_EQ(questState(quest, 100, 4, 0), OwnShort);
}

TEST(ActivityRules, APieceUpdateReachesOnlyTheFirstCounterAndAddsNone) {
    std::vector<FestivalPieceCount> counters{{.count = 1, .pieceKind = 9, .pieceDefId = 5},
                                             {.count = 2, .pieceKind = 9, .pieceDefId = 6}};
    // This names the second counter, and its count of 2 stays, because an update is compared with
    // the first counter alone.
    updatePieceCount(counters, {.count = 7, .pieceKind = 9, .pieceDefId = 6});
    updatePieceCount(counters, {.count = 3, .pieceKind = 10, .pieceDefId = 6});
    EXPECT_EQ(pieceCount(counters, 9, 6), 2);
    EXPECT_EQ(pieceCount(counters, 10, 6), 0);
    EXPECT_EQ(counters.size(), 2U);
    // A match replaces the whole entry and not just its count, which is why the unused field
    // arrives too.
    updatePieceCount(counters, {.count = 4, .pieceKind = 9, .pieceDefId = 5, .unused = 11});
    EXPECT_EQ(pieceCount(counters, 9, 5), 4);
    EXPECT_EQ(counters.front().unused, 11);
    std::vector<FestivalPieceCount> none;
    updatePieceCount(none, {.count = 4, .pieceKind = 9, .pieceDefId = 5});
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace qf
