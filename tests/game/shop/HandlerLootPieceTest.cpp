/*
 * Drives the plunder event's handler with server messages and checks what it keeps. An activity
 * message sets the event's window and its four pieces; hunt info then fills in counts by position,
 * so it has to come after the activity. The defence group, ranking and log arrive as messages of
 * their own. Whether the event runs is decided by comparing the window with the server time, and
 * the defence group and chances read as empty once it is over. HandlerRole and InstanceSources
 * take the defence group from this handler.
 */
#include "game/shop/model/HandlerLootPiece.h"

#include "base/TimeUtil.h"
#include "base/events/EventDispatcherMgr.h"
#include "game/common/model/InstanceSources.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <cmath>

namespace qf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Not;

constexpr int32_t kHour = 3'600;

/// The handler as the message queue feeds it, at a fixed server time.
class HandlerLootPieceTest : public testing::Test {
protected:
    HandlerLootPieceTest() {
        IMsgMgr::getInstance()->initialize();
        plunder.initialize();
        // Windows, remaining times and log ages are measured against this time, so the expected
        // values below count from kNow.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
    }

    // The handler is a shared instance; terminating it and the queue keeps one test's event out of
    // the next.
    ~HandlerLootPieceTest() override {
        plunder.terminate();
        IMsgMgr::getInstance()->terminate();
        EventDispatcherMgr::getInstance()->terminate();
    }

    /// An event running from an hour ago for an hour more, on pieces that no table knows.
    void deliverActivity(int64_t start = kNow - kHour, int64_t end = kNow + kHour) {
        MsgQueryCurrentHuntActivityResult activity;
        // This assigns the whole activity, so the pieces must be filled in after it.
        activity.activity = {
            .activityId = 7, .startTime = static_cast<int32_t>(start), .endTime = static_cast<int32_t>(end)};
        // Types alternate 0, 1, 0, 1, ids run from 9000 to 9003 and limits from 10 to 13, so a
        // piece stored at the wrong place shows.
        for (int32_t i = 0; i < 4; ++i)
            activity.activity.pieces[i] = {.pieceType = i % 2, .pieceDefId = 9000 + i, .maxLost = 10 + i};
        deliverMessage(activity);
    }

    void deliverInfo(int32_t chances, std::vector<int32_t> lost, std::vector<int32_t> owned,
                     PlainResult result = PlainResult::Ok) {
        MsgQueryHuntInfoResult info;
        info.huntChances = chances;
        // Both times are absolute; the handler's getters turn them into seconds left, 30 and 90
        // here.
        info.protectEndTime = static_cast<int32_t>(kNow + 30);
        info.nextFreeChanceTime = static_cast<int32_t>(kNow + 90);
        info.lostCounts = std::move(lost);
        info.ownedCounts = std::move(owned);
        info.result = result;
        deliverMessage(info);
    }

    void deliverDefence(int32_t hero, std::vector<int32_t> cards) {
        MsgQueryMyDefendGoupResult group;
        group.heroId = hero;
        group.cardIds = std::move(cards);
        deliverMessage(group);
    }

    HandlerLootPiece& plunder = *HandlerLootPiece::getInstance();
    /// There is no server: a running event without a defence group asks for it, and the request goes nowhere.
    ToleratedError m_defenceQuery{"send message MsgQueryMyDefendGoupReq failed"};
};

// The defence group places the player's own cards and hero; as a source of its own it holds no records, so none is
// locked there either.
TEST_F(HandlerLootPieceTest, TheDefenceDeckPlacesThePlayersCardsButHoldsNoRecordsOfItsOwn) {
    // Plays the player's own records: card 7 is held with flags 1, the lock bit, and other kinds
    // keep the base class's answers.
    struct Own : InstanceProvider {
        SC_CARDINFO card{.cardId = 7, .cardDefId = 400, .flags = 1};
        const SC_CARDINFO* findCard(int insId) const override { return insId == card.cardId ? &card : nullptr; }
    } own;
    InstanceSources::supply(GameDefine::INSTANCE_SRC_ROLE, own);
    deliverActivity();
    deliverDefence(3, {7});

    const InstanceProvider& source = InstanceSources::of(GameDefine::INSTANCE_SRC_LOOT_PIECE);
    EXPECT_EQ(source.getDeckedInstance(InstanceKind::Card, 0), 7);
    // The source gives the id at a position but no record, and the lock is read from a record, so
    // card 7 is locked as the player's own and not locked here.
    EXPECT_EQ(source.findCard(7), nullptr);
    EXPECT_EQ(source.findHero(3), nullptr);
    EXPECT_TRUE(InstanceSources::isLocked(InstanceKind::Card, 7, GameDefine::INSTANCE_SRC_ROLE));
    EXPECT_FALSE(InstanceSources::isLocked(InstanceKind::Card, 7, GameDefine::INSTANCE_SRC_LOOT_PIECE));
    // The provider is a local variable that was registered by reference, so it is withdrawn before
    // it goes out of scope.
    InstanceSources::withdraw(GameDefine::INSTANCE_SRC_ROLE);
}

TEST_F(HandlerLootPieceTest, HuntInfoFillsOnlyThePiecesThatBothListsReachAndARefusalKeepsTheState) {
    deliverActivity();
    ASSERT_EQ(plunder.getActivityPieces().size(), 4U);
    // The lost list reaches two pieces and the owned list four, so two are filled: 5 and 6 are
    // taken, 7 and 8 are dropped.
    deliverInfo(3, {1, 2}, {5, 6, 7, 8});
    EXPECT_EQ(plunder.getHuntChances(), 3);
    EXPECT_EQ(plunder.getRemainProtectTime(), 30);
    EXPECT_EQ(plunder.getLeftFreeTime(), 90);
    using Piece = HandlerLootPiece::TS_PIECE_ACTIVITY_ITEM_tag;
    EXPECT_THAT(plunder.getActivityPieces(), ElementsAre(Field(&Piece::ownCount, 5), Field(&Piece::ownCount, 6),
                                                         Field(&Piece::ownCount, 0), Field(&Piece::ownCount, 0)));
    EXPECT_EQ(plunder.getActivityPieces()[1].lostCount, 2);

    // A result other than Ok discards the whole message, its chances as well as its counts.
    deliverInfo(9, {4, 4, 4, 4}, {9, 9, 9, 9}, PlainResult{5});
    EXPECT_EQ(plunder.getHuntChances(), 3);
    EXPECT_EQ(plunder.getActivityPieces()[0].ownCount, 5);
}

TEST_F(HandlerLootPieceTest, AnActivityKeepsAllFourPiecesAndItsWindowDecidesWhetherItRuns) {
    deliverActivity();
    const auto& pieces = plunder.getActivityPieces();
    ASSERT_EQ(pieces.size(), 4U);
    EXPECT_EQ(pieces[1].pieceType, E_PIECE_TYPE::Hero);
    EXPECT_EQ(pieces[3].pieceDefId, 9003);
    EXPECT_EQ(pieces[3].maxLost, 13);
    EXPECT_EQ(pieces[3].exchangeCount, 0); // No table has it.
    EXPECT_TRUE(plunder.PieceActivityIsStart());
    // The running event has no defence group yet, so it asked for one, and that one failed request
    // is in the log.
    EXPECT_EQ(m_defenceQuery.count(), 1);
    EXPECT_EQ(plunder.getActivityEnd(), kNow + kHour);

    // The start belongs to the window and the end does not: an event starting at kNow runs, one
    // ending at kNow is over.
    deliverActivity(kNow, kNow + 1);
    EXPECT_TRUE(plunder.PieceActivityIsStart());
    deliverActivity(kNow - kHour, kNow);
    EXPECT_FALSE(plunder.PieceActivityIsStart());
}

TEST_F(HandlerLootPieceTest, TheLogHoldsTheLatestFirstWithTheAgeOfEachEntry) {
    MsgQueryMyPlunderedLogResult log;
    log.entries = {{.time = static_cast<int32_t>(kNow - 300), .name = "A"},
                   {.playerId = 77, .time = static_cast<int32_t>(kNow - 90), .pieceType = 1, .name = "B"},
                   {.time = static_cast<int32_t>(kNow), .name = "C"}};
    deliverMessage(log);
    using Entry = HandlerLootPiece::_ST_BE_LOOTED_LOG;
    EXPECT_THAT(plunder.getLootLog(),
                ElementsAre(Field(&Entry::name, "C"), Field(&Entry::name, "B"), Field(&Entry::name, "A")));
    // Age is the server time less the entry's time: kNow - (kNow - 90) gives 90 for B.
    EXPECT_EQ(plunder.getLootLog()[1].age, 90);
    EXPECT_EQ(plunder.getLootLog()[1].playerId, 77);
    EXPECT_EQ(plunder.getLootLog()[1].pieceType, E_PIECE_TYPE::Hero);
}

TEST_F(HandlerLootPieceTest, TheRankingIsOrderedByCurrentCountTheHighestFirst) {
    MsgQueryHuntPieceRankResult ranking;
    ranking.ranks = {
        {.playerId = 1, .currentCount = 5}, {.playerId = 2, .currentCount = 9}, {.playerId = 3, .currentCount = 5}};
    deliverMessage(ranking);
    using Rank = HandlerLootPiece::RankItem;
    EXPECT_THAT(plunder.getRanking(), ElementsAre(Field(&Rank::currentCount, 9), Field(&Rank::currentCount, 5),
                                                  Field(&Rank::currentCount, 5)));
    // Players 1 and 3 tie at 5, so only the winner's id is checked and no order between the two is
    // promised.
    EXPECT_EQ(plunder.getRanking().front().playerId, 2);
}

TEST_F(HandlerLootPieceTest, TheDefenceGroupReadsEmptyOutsideTheEventAndForgetsTheEventWithIt) {
    deliverActivity();
    deliverDefence(12, {101, 102});
    deliverInfo(3, {0}, {0});
    EXPECT_THAT(plunder.getDefendCards(), ElementsAre(101, 102));
    EXPECT_EQ(plunder.getDefendHero(), 12);
    // Positions run from 0 to 1 here; one outside gives 0 rather than reading past the list.
    EXPECT_EQ(plunder.getCardInsIdByIndex(1), 102);
    EXPECT_EQ(plunder.getCardInsIdByIndex(-1), 0);
    EXPECT_EQ(plunder.getCardInsIdByIndex(2), 0);
    EXPECT_EQ(plunder.getArtifactInsIdByIndex(0), HandlerLootPiece::kNoArtifact);

    // A refused report keeps the group.
    MsgQueryMyDefendGoupResult refused;
    refused.result = PlainResult::Failed;
    deliverMessage(refused);
    EXPECT_EQ(plunder.getDefendHero(), 12);

    deliverActivity(kNow - 2 * kHour, kNow - kHour);
    // Sent once the event is over, this still updates the first piece's counts, 4 owned and 1
    // lost, but its 3 chances and its protection time read as 0.
    deliverInfo(3, {1}, {4});
    MsgQueryHuntPieceRankResult ranking;
    ranking.ranks = {{.playerId = 1, .currentCount = 5}};
    deliverMessage(ranking);
    EXPECT_TRUE(plunder.getDefendCards().empty());
    EXPECT_EQ(plunder.getDefendHero(), 0);
    EXPECT_EQ(plunder.getHuntChances(), 0);
    EXPECT_EQ(plunder.getRemainProtectTime(), 0);
    // The event's final figures stay with the account that made them.
    ASSERT_EQ(plunder.getActivityPieces().size(), 4U);
    EXPECT_EQ(plunder.getActivityPieces()[0].ownCount, 4);
    EXPECT_EQ(plunder.getActivityPieces()[0].lostCount, 1);
    EXPECT_EQ(plunder.getRanking().size(), 1U);
}

TEST_F(HandlerLootPieceTest, TheDefenceGroupIsInUseSoThatNothingOfItCanBeSoldOrFed) {
    const HandlerRole& role = *HandlerRole::getInstance();
    deliverActivity();
    deliverDefence(12, {101, 102});
    // A superset is asked for because the player's other decks may add cards of their own.
    EXPECT_THAT(role.getEquippedCard(), testing::IsSupersetOf({101, 102}));
    EXPECT_THAT(role.getEquippedHero(), Contains(12));

    deliverActivity(kNow - 2 * kHour, kNow - kHour);
    EXPECT_THAT(role.getEquippedCard(), Not(Contains(101))) << "an event that is over holds nothing back";
    EXPECT_THAT(role.getEquippedHero(), Not(Contains(12)));
}

TEST_F(HandlerLootPieceTest, ResetForgetsThePlayersPartButKeepsTheEventItsCountsAndRanking) {
    deliverActivity();
    deliverDefence(12, {101, 102});
    // The values are not zero, so that what the reset clears can be told from what it keeps.
    deliverInfo(3, {1, 1, 1, 1}, {4, 4, 4, 4});
    MsgQueryHuntPieceRankResult ranking;
    ranking.ranks = {{.playerId = 1, .currentCount = 5}};
    deliverMessage(ranking);

    plunder.reset();
    EXPECT_EQ(plunder.getHuntChances(), 0);
    EXPECT_EQ(plunder.getChanceCap(), HandlerLootPiece::kDefaultChanceCap);
    EXPECT_TRUE(plunder.getDefendCards().empty());
    EXPECT_EQ(plunder.getDefendHero(), 0);
    // The next login's answers replace these.
    EXPECT_EQ(plunder.getRanking().size(), 1U);
    ASSERT_EQ(plunder.getActivityPieces().size(), 4U);
    EXPECT_EQ(plunder.getActivityPieces()[0].ownCount, 4);
    EXPECT_EQ(plunder.getActivityPieces()[0].lostCount, 1);
    EXPECT_EQ(plunder.getActivityPieces()[0].pieceDefId, 9000);
    EXPECT_TRUE(plunder.PieceActivityIsStart());
}

TEST_F(HandlerLootPieceTest, TheHuntAnswerReachesOnlyWhoListensAtOnce) {
    IEventDispatcher listener;
    std::vector<int32_t> heard;
    plunder.registerEvent(HandlerLootPieceEvent::LOOT_TARGET_PIECE_RET, &listener,
                          [&](const HandlerLootPieceEvent& event) { heard.push_back(event.result); });
    MsgHuntForCardPieceResult answer;
    answer.result = MsgHuntForCardPieceResult::Result::TargetProtected;
    deliverMessage(answer);
    // The event carries the server's result as a number; TargetProtected is 3.
    EXPECT_THAT(heard, ElementsAre(3)); // Before any queued event is delivered.
    // The handler outlives the listener and the vector its callback writes to, so the registration
    // must end here.
    plunder.unregisterEvent(&listener);
}

TEST(LootRateBand, FloatRatesFallIntoTheBandAboveTheirBoundary) {
    const struct {
        float rate;
        std::string_view key;
        std::string_view style;
    } cases[] = {
        {1.0f, "LOOT_PIECE_RATE_EXTREME_HIGH", "cs_yellowTxt"},
        {0.8f, "LOOT_PIECE_RATE_EXTREME_HIGH", "cs_yellowTxt"}, // A float 0.8 lies a little above.
        {0.79f, "LOOT_PIECE_RATE_HIGH", "cs_PurpleTxt"},
        {0.6f, "LOOT_PIECE_RATE_HIGH", "cs_PurpleTxt"},
        {0.5f, "LOOT_PIECE_RATE_MID", "cs_line_color_05"},
        {0.4f, "LOOT_PIECE_RATE_MID", "cs_line_color_05"},
        {0.2f, "LOOT_PIECE_RATE_LOW", "cs_GreenTxt"},
        {0.1f, "LOOT_PIECE_RATE_VERY_LOW", "cs_White"},
        {0.0f, "LOOT_PIECE_RATE_VERY_LOW", "cs_White"},
        {-1.0f, "LOOT_PIECE_RATE_VERY_LOW", "cs_White"},
        {std::nanf(""), "LOOT_PIECE_RATE_VERY_LOW", "cs_White"},
    };
    for (const auto& [rate, key, style] : cases) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(describeLootRate(rate).key, key);
        EXPECT_EQ(describeLootRate(rate).style, style);
    }
}

} // namespace
} // namespace qf
