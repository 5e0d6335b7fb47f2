/*
 * Checks the digging event from the server's messages to the tips, events and requests that the
 * handler answers with. The fixture makes the player 77 the local one, records events and counts
 * how often the box queue is held. Room messages drive the phases, and the change from one to the
 * next, not the message alone, sets off tips and new picks. Summaries set timers, which run only
 * when pass() updates the game. The rules for times, rewards and reports and the table of reward
 * pools are tested on their own, without the fixture.
 */
#include "game/mining/model/HandlerDigBomb.h"

#include "base/TimeUtil.h"
#include "game/mining/model/DigBombConfig.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerSocial.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "tests/support/Deliver.h"
#include "tests/support/HandlerFixture.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using testing::ElementsAre;
using DigEvent = HandlerDigBombEvent;

constexpr int64_t kSelf = 77;
constexpr int64_t kRival = 501;

BOMB_USER_IFNO member(int64_t id, std::string_view name, int32_t bid = 0, bool alive = true) {
    BOMB_USER_IFNO entry;
    entry.playerId = id;
    entry.name = name;
    entry.bid = bid;
    entry.alive = alive;
    return entry;
}

// Each room has 3 layers and 2 traps; tests vary the phase, the current layer and the members, and
// add the top bid themselves where a phase ends.
MsgBombRoomInfoRes room(int32_t state, int32_t layer, std::vector<BOMB_USER_IFNO> members = {}) {
    MsgBombRoomInfoRes info;
    info.state = state;
    info.layer = layer;
    info.layerCount = 3;
    info.trapCount = 2;
    info.members = std::move(members);
    return info;
}

/// The handler as the message queue feeds it, at a fixed server time, for the player 77.
class HandlerDigBombTest : public HandlerFixture<HandlerDigBomb> {
protected:
    HandlerDigBombTest() {
        // Who counts as the player is read from the role profile, so the id is set before any room
        // arrives. The profile is shared, which is why the destructor empties it again.
        HandlerRole::getInstance()->editProfile().playerId = kSelf;
        recordEvents(
            {DigEvent::DIG_BONM_ROOM_OPEN_BOX, DigEvent::DIG_BONM_ROOM_EXIT, DigEvent::DIG_BOMB_RANK_LIST,
             DigEvent::DIG_BOMB_GET_REWARD, DigEvent::DIG_BOMB_REPORT_LIST},
            [](const DigEvent& event) { return std::string(event.getName()) + " " + std::to_string(event.m_nValue); });
        // The hook captures this fixture, so the destructor has to remove it before the fixture is
        // gone.
        digs.hooks.holdBoxQueue = [this] { ++holds; };
    }

    ~HandlerDigBombTest() override {
        digs.hooks.holdBoxQueue = nullptr;
        HandlerRole::getInstance()->editProfile() = {};
    }

    // The three times are the start of the digging, its end, from which rewards can be claimed,
    // and the end of the whole event. Tier 0 is free and tier 1 costs 20, a price the reset test
    // looks for.
    static MsgBombSummaryRes summary(int64_t start, int64_t award, int64_t end) {
        MsgBombSummaryRes message;
        message.openTime = start;
        message.digEndTime = award;
        message.endTime = end;
        message.rooms = {BOMB_ROOM_CFG{.entryCost = 0}, BOMB_ROOM_CFG{.entryCost = 20}};
        message.roomSeats = {4, 6};
        return message;
    }

    /// Runs the handler's timers and events for that many seconds, the server's clock going on with them.
    void pass(float seconds) {
        // Time goes in whole rounds of one second, so 1.5 would run two. The server's clock moves
        // ahead of the update, so a timer that fires in that round already sees the new second;
        // queued events are sent out once, after the last round.
        for (float passed = 0; passed < seconds; ++passed) {
            ++m_secondsPassed;
            HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow + m_secondsPassed,
                                                                   static_cast<int32_t>(TimeUtil::getTime()));
            UiSystem::getInstance()->systemUpdate(1);
        }
        EventDispatcherMgr::getInstance()->dispatchEvents();
    }

    // Counts on over all the calls in a test: a later summary that means "now" has to start from
    // kNow plus this.
    int64_t m_secondsPassed = 0;

    std::vector<std::string> autoCloseTexts() const {
        std::vector<std::string> texts;
        // Other kinds of notice are skipped, so the indexes used in the tests count auto-closing
        // tips only.
        for (const auto& notice : prompts.notices)
            if (const auto* tip = std::get_if<AutoCloseTip>(&notice))
                texts.push_back(tip->description);
        return texts;
    }

    HandlerDigBomb& digs = handler;
    int holds = 0;
};

TEST(DigBombRules, TheNextMatchOfATierOrOfAnyTier) {
    const std::map<int32_t, int32_t> times{{0, kNow - 5}, {1, kNow + 300}, {2, kNow + 60}, {4, kNow + 10}};
    struct Case {
        E_BOMB_ROOM_TYPE tier;
        int32_t left;
    };
    // Any tier takes the first future time in tier order, not the soonest; tiers above 3 are never looked at.
    for (const auto& [tier, left] :
         {Case{BOMB_ROOM_ANY, 300}, Case{BOMB_ROOM_0, 0}, Case{BOMB_ROOM_1, 300}, Case{BOMB_ROOM_2, 60}})
        EXPECT_EQ(DigBombRules::matchTimeLeft(times, tier, kNow), left) << tier;
    // The only future time belongs to tier 4, so there is none to report. A time already past, or
    // a tier without one, gives 0 and not a negative number.
    EXPECT_EQ(DigBombRules::matchTimeLeft({{0, kNow - 5}, {4, kNow + 10}}, BOMB_ROOM_ANY, kNow), 0);
    EXPECT_EQ(DigBombRules::matchTimeLeft({}, BOMB_ROOM_1, kNow), 0);
}

TEST(DigBombRules, TheRewardStatusAtTheEventsBoundaries) {
    using S = HandlerDigBomb::RewardStatus;
    const DigBombRules::EventTimes times{.start = 100, .award = 200, .end = 300};
    struct Case {
        int64_t now;
        bool got;
        int32_t rank;
        int status;
    };
    // The start and the award time already belong to the phase they open, and the end still
    // belongs to the claiming: 300 is claimable, 301 is over. Inside that period a reward already
    // taken gives Claimed, and rank 0 gives NotRanked.
    for (const auto& [now, got, rank, status] :
         {Case{99, false, 1, S::NotStarted}, Case{100, false, 1, S::StillPlaying}, Case{200, false, 1, S::Claimable},
          Case{300, false, 1, S::Claimable}, Case{301, false, 1, S::Over}, Case{250, true, 1, S::Claimed},
          Case{250, false, 0, S::NotRanked}})
        EXPECT_EQ(DigBombRules::rewardStatus(times, now, got, rank), status) << now;
}

TEST(DigBombRules, UnseenReportsCountFromTheStoredStateOfThisEventOnly) {
    const std::vector<BombReport> reports{{.time = 10}, {.time = 20}, {.time = 30}};
    // The stored text is the event's number and the time of the last report seen. After 20 only
    // the report at 30 is new; the one at 20 itself counts as seen. Text that does not fit this
    // form exactly makes all three unseen.
    EXPECT_EQ(DigBombRules::unseenReports("500_20", 500, reports), 1);
    EXPECT_EQ(DigBombRules::unseenReports("499_20", 500, reports), 3); // Another event's.
    EXPECT_EQ(DigBombRules::unseenReports("", 500, reports), 3);
    EXPECT_EQ(DigBombRules::unseenReports("500_x", 500, reports), 3);
    EXPECT_EQ(DigBombRules::unseenReports("500_20_1", 500, reports), 3);
}

TEST_F(HandlerDigBombTest, TheEndOfABiddingPhaseTellsWhoWonOnceAndHoldsTheQueueForTheWinner) {
    // The tip hangs on the step from Bidding to Opening, so a Bidding room has to come before
    // every result that should be told.
    deliverMessage(room(HandlerDigBomb::Bidding, 1));
    auto opening = room(HandlerDigBomb::Opening, 1, {member(kSelf, "Me", 30), member(kRival, "<b>Rook</b>", 20)});
    opening.topBidderId = kSelf;
    opening.topBid = 30;
    deliverMessage(opening);
    deliverMessage(opening); // Seen twice: nothing more.
    ASSERT_EQ(autoCloseTexts().size(), 1U);
    EXPECT_THAT(autoCloseTexts()[0], testing::HasSubstr("30"));
    EXPECT_EQ(holds, 1);

    // Another's win: the player's own failed bid, then a phase in which the player did not bid; nobody at all.
    auto rivalWins = opening;
    // The members are still those copied from the first result, where the player's bid is 30. The
    // tip below must name 25, the bid requested in this phase, and the following phase must count
    // as one without a bid, so the list of members decides neither.
    rivalWins.topBidderId = kRival;
    deliverMessage(room(HandlerDigBomb::Bidding, 2));
    digs.requestBombBidReq(25);
    deliverMessage(rivalWins);
    deliverMessage(room(HandlerDigBomb::Bidding, 2));
    deliverMessage(rivalWins);
    auto nobody = rivalWins;
    // The rival is still named as top bidder; the top bid of 0 alone means that nobody bid.
    nobody.topBid = 0;
    deliverMessage(room(HandlerDigBomb::Bidding, 2));
    deliverMessage(nobody);
    const auto texts = autoCloseTexts();
    ASSERT_EQ(texts.size(), 4U);
    EXPECT_EQ(texts[1], tr("DIG_BOMB_BID_FAID_#0", 25));
    // The rival's name holds markup, which must come out escaped so that the tip shows it as text.
    EXPECT_THAT(texts[2], testing::HasSubstr("&lt;b&gt;Rook"));
    EXPECT_EQ(texts[3], tr("DIG_BOMB_BID_NO_ONEER"));
}

TEST_F(HandlerDigBombTest, RoomsRememberTheOtherPlayersOnceAndALaterLayerHoldsTheQueue) {
    deliverMessage(room(HandlerDigBomb::Waiting, 0, {member(kSelf, "Me"), member(kRival, "Rook")}));
    deliverMessage(room(HandlerDigBomb::Bidding, 1, {member(kSelf, "Me"), member(kRival, "Rook"), member(9, "Wren")}));
    // The rival is in both rooms but listed once, and the player is left out.
    EXPECT_THAT(digs.m_lLogUsers, ElementsAre(kRival, 9));
    EXPECT_TRUE(HandlerSocial::getInstance()->hooks.wasMetInDigRoom(kRival));
    EXPECT_FALSE(HandlerSocial::getInstance()->hooks.wasMetInDigRoom(kSelf));
    EXPECT_EQ(holds, 0);
    // Going from layer 0 to 1 held nothing; going on from 1 to 2 does, even though the phase is
    // Bidding both times.
    deliverMessage(room(HandlerDigBomb::Bidding, 2, {member(kSelf, "Me")}));
    EXPECT_EQ(holds, 1);
}

// A refused result is told and adds no score, but the phase's pick is still spent: the box is counted as opened, the
// player's own request stays the player's, a box the server chose marks hosting, and a trap named in it ends the stay.
TEST_F(HandlerDigBombTest, ARefusedBoxAddsNothingButSpendsThePickWhileAServerOpenedBoxMarksHosting) {
    deliverMessage(room(HandlerDigBomb::Opening, 1, {member(kSelf, "Me")}));
    digs.requestBombOpenBoxReq(2);
    // The request itself holds the queue, before any answer has come.
    EXPECT_EQ(holds, 1);
    MsgBombOpenBoxRes refused;
    refused.boxIndex = 2;
    refused.score = 40;
    refused.result = E_BOMB_RES::BoxAlreadyOpen;
    deliverMessage(refused);
    EXPECT_TRUE(digs.m_bOpenBox);
    EXPECT_EQ(digs.getUserOpert(), HandlerDigBomb::OwnOpen);
    // The refused answer carries a score of 40, which must reach neither the total nor the box's
    // own score.
    EXPECT_EQ(digs.m_nMyScore, 0);
    EXPECT_EQ(digs.m_nBoxScore, 0);
    EXPECT_EQ(digs.m_nExitCode, HandlerDigBomb::InRoom);
    EXPECT_EQ(digs.getOpenBoxState(), HandlerDigBomb::AlreadyOpened);
    EXPECT_THAT(prompts.texts(), ElementsAre(tr("DIG_BOMB_RES_FAIL_BOX_OPEN"), tr("DIG_BOMB_ROOM_OPEN_BOX_DONE")));

    deliverMessage(room(HandlerDigBomb::Bidding, 2, {member(kSelf, "Me")}));
    EXPECT_FALSE(digs.m_bOpenBox) << "the next bidding gives a new pick";
    deliverMessage(room(HandlerDigBomb::Opening, 2, {member(kSelf, "Me")}));
    digs.initHosting();
    // Nothing was requested in this phase, so the answer for box 4 counts as the server's choice.
    // It still has the refused result from above, and yet its trap is obeyed.
    refused.boxIndex = 4;
    refused.hitTrap = true;
    deliverMessage(refused);
    EXPECT_TRUE(digs.m_bOpenBox);
    EXPECT_TRUE(digs.getIsHosting());
    EXPECT_EQ(digs.m_nExitCode, HandlerDigBomb::Trapped);
    // Put back by hand, so that the trap in the last answer has to set the code anew.
    digs.m_nExitCode = HandlerDigBomb::InRoom;

    MsgBombOpenBoxRes hosted;
    hosted.boxIndex = 3;
    hosted.score = 40;
    deliverMessage(hosted);
    EXPECT_TRUE(digs.getIsHosting());
    // This answer is accepted, although the phase's pick is already spent, and its 40 is the first
    // score to count.
    EXPECT_EQ(digs.m_nMyScore, 40);
    EXPECT_EQ(digs.getOpenBoxState(), HandlerDigBomb::AlreadyOpened);

    MsgBombOpenBoxRes trap;
    trap.boxIndex = 5;
    trap.hitTrap = true;
    deliverMessage(trap);
    EXPECT_EQ(digs.m_nExitCode, HandlerDigBomb::Trapped);
    // Every answer raises the event with its box number, the refused ones included.
    EXPECT_THAT(events, ElementsAre("DIG_BONM_ROOM_OPEN_BOX 2", "DIG_BONM_ROOM_OPEN_BOX 4", "DIG_BONM_ROOM_OPEN_BOX 3",
                                    "DIG_BONM_ROOM_OPEN_BOX 5"));
}

TEST_F(HandlerDigBombTest, AnExitCodeOutsideTheKnownOnesIsStoredAsATrapAndEnteringQueuesThePlayerAtOnce) {
    MsgBombRoomExitRes exit;
    exit.exitCode = 7;
    deliverMessage(exit);
    EXPECT_EQ(digs.m_nExitCode, HandlerDigBomb::Trapped);
    EXPECT_EQ(digs.m_msgRoomInfo.state, HandlerDigBomb::NoRoom);
    digs.requestBombRoomEnterReq(1);
    EXPECT_EQ(digs.m_nExitCode, HandlerDigBomb::InRoom); // Before any answer: leaving must now be asked for.
    exit.exitCode = -1;
    deliverMessage(exit);
    EXPECT_EQ(digs.m_nExitCode, HandlerDigBomb::InRoom);
    // The event carries the code as it was received, 7, while the field above held Trapped.
    EXPECT_THAT(events, ElementsAre("DIG_BONM_ROOM_EXIT 7", "DIG_BONM_ROOM_EXIT -1"));
}

TEST_F(HandlerDigBombTest, RankPagesReplaceAppendOrLeaveThePlayersPlace) {
    MsgBombRankInfoRes page;
    page.listKey = 4;
    page.myRank = 3;
    page.myScore = 500;
    page.rows = {{.rank = 1}, {.rank = 2}};
    deliverMessage(page);
    MsgBombRankInfoRes more;
    // A page in this mode adds its rows to the 2 already there, and its key 9 and its missing rank
    // are ignored: the key stays 4 and the place stays 3.
    more.listMode = RankPageBody::Mode::Unchanged;
    more.listKey = 9;
    more.rows = {{.rank = 3}};
    deliverMessage(more);
    EXPECT_EQ(digs.m_lRankList.size(), 3U);
    EXPECT_EQ(digs.m_nRankKey, 4);
    EXPECT_EQ(digs.m_nMyRank, 3);
    MsgBombRankInfoRes empty;
    // A page left at its defaults replaces the list, and without rows that means emptying it.
    deliverMessage(empty);
    EXPECT_TRUE(digs.m_lRankList.empty());
}

TEST_F(HandlerDigBombTest, TheRewardTiersAreAskedForOnceUntilAReset) {
    digs.requestBombRewardCfg();
    MsgBombRankRewardCfgRes tiers;
    tiers.tiers = {{1, 1, {}}};
    deliverMessage(tiers);
    digs.requestBombRewardCfg();
    digs.reset();
    digs.requestBombRewardCfg();
    // Three calls send two requests: the second call finds the tiers already received, and the
    // reset forgets them for the third.
    EXPECT_THAT(sent, ElementsAre(MsgBombRankRewardCfgReq::ID, MsgBombRankRewardCfgReq::ID));
}

TEST_F(HandlerDigBombTest, TheSummaryFetchesItselfAtTheStartAndTheRankingAtTheAwardTimeAndAMinuteLater) {
    deliverMessage(summary(kNow + 10, kNow + 100, kNow + 200));
    pass(11);
    EXPECT_THAT(sent, ElementsAre(MsgBombSummaryReq::ID));

    sent.clear();
    // The clock already stands at kNow + 11, so the award time is 89 seconds off. The 101 seconds
    // pass it by 12, which is too short for the second refresh.
    deliverMessage(summary(kNow - 10, kNow + 100, kNow + 200));
    pass(101);
    EXPECT_THAT(sent, ElementsAre(MsgBombRankInfoReq::ID));
    pass(HandlerDigBomb::kSecondRankRefreshSeconds);
    EXPECT_THAT(sent, ElementsAre(MsgBombRankInfoReq::ID, MsgBombRankInfoReq::ID));

    // Received exactly at the start, or once the reward period has begun, it awaits nothing.
    for (const int64_t sinceStart : {0, 91}) {
        sent.clear();
        // Taken from the running clock, which the steps above have moved on. With 0 the digging
        // starts this very second; with 91 the award time was one second ago.
        const int64_t start = kNow + m_secondsPassed - sinceStart;
        deliverMessage(summary(start, start + 90, start + 190));
        pass(90 + HandlerDigBomb::kSecondRankRefreshSeconds);
        EXPECT_TRUE(sent.empty()) << sinceStart;
    }
}

TEST_F(HandlerDigBombTest, TheRefreshesCountTheGamesOwnSecondsAndNotTheServersJumps) {
    // The game is put aside as soon as the summary is in: the server's clock runs on, the game's stands.
    const auto putAside = [&](int64_t seconds) {
        // Only the clock is moved. No update runs, so the timers see none of these seconds.
        m_secondsPassed += seconds;
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow + m_secondsPassed,
                                                               static_cast<int32_t>(TimeUtil::getTime()));
    };
    deliverMessage(summary(kNow + 10, kNow + 100, kNow + 200));
    putAside(60);
    // By the server's clock the start is long past, but the timer has had 9 of its 10 seconds, and
    // the request must wait for the tenth.
    pass(9);
    EXPECT_TRUE(sent.empty());
    pass(1);
    EXPECT_THAT(sent, ElementsAre(MsgBombSummaryReq::ID));

    sent.clear();
    // The digging began 10 seconds ago and lasts 20, so the ranking is due in 10 seconds of game
    // time.
    const int64_t start = kNow + m_secondsPassed - 10;
    deliverMessage(summary(start, start + 20, start + 200));
    putAside(60);
    pass(9);
    EXPECT_TRUE(sent.empty());
    pass(1);
    EXPECT_THAT(sent, ElementsAre(MsgBombRankInfoReq::ID));
}

TEST_F(HandlerDigBombTest, AResetKeepsTheEventsTimesTiersAndTimersUntilTheNextSummary) {
    deliverMessage(summary(kNow - 10, kNow + 100, kNow + 200));
    digs.reset();
    EXPECT_TRUE(digs.isOpen());
    EXPECT_EQ(digs.getDigBombRoomConfig(1)->entryCost, 20);
    pass(101);
    EXPECT_THAT(sent, ElementsAre(MsgBombRankInfoReq::ID));

    // The next entry's summary replaces them, with its own timers.
    sent.clear();
    // The second ranking refresh of the earlier summary is still pending here. This one has to
    // cancel it, or the seconds below would send it.
    MsgBombSummaryRes none = summary(0, 0, 0);
    none.rooms.clear();
    deliverMessage(none);
    pass(HandlerDigBomb::kSecondRankRefreshSeconds);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(digs.isOpen());
    // Without any rooms from the server a tier still has a configuration to return, here with a
    // cost of 100 in place of the 20 sent before.
    EXPECT_EQ(digs.getDigBombRoomConfig(1)->entryCost, 100);
}

TEST_F(HandlerDigBombTest, AClaimedRewardAndReportsInParts) {
    MsgBombGetRewardRes refused;
    // A code without a text of its own is shown by its number.
    refused.result = static_cast<E_BOMB_RES>(42);
    deliverMessage(refused);
    EXPECT_FALSE(digs.m_bRewardGot);
    EXPECT_THAT(prompts.texts(), ElementsAre(tr("DIG_BOMB_RES_FAIL_CODE_#0", 42)));
    deliverMessage(MsgBombGetRewardRes());
    EXPECT_TRUE(digs.m_bRewardGot);

    MsgBombReportRes first;
    first.firstPage = true;
    first.reports = {{.time = 1}};
    MsgBombReportRes last;
    last.lastPage = true;
    last.reports = {{.time = 2}};
    deliverMessage(first);
    deliverMessage(last);
    // The second part is added to the first, and the event list below shows a single report event
    // for the two.
    EXPECT_EQ(digs.m_lReports.size(), 2U);
    EXPECT_THAT(events, ElementsAre("DIG_BOMB_GET_REWARD -1", "DIG_BOMB_REPORT_LIST -1"));
}

// The table keeps all four rows, while the lookup by type gives the first: type 1 has dropId 7,
// not 8. The third row has no dropId and takes 8 from the row above, and the fourth takes its type
// 2 the same way. A title is not carried over but left empty.
TEST(DigBombConfig, RowsKeepTheFirstOfATypeAndAMissingFieldIsThePreviousRows) {
    MemoryFiles files{{std::string(DigBombConfig::kFile),
                       "<r><Data><type>1</type><title>T1</title><dropId>7</dropId></Data>"
                       "<Data><type>1</type><dropId>8</dropId></Data><Data><type>2</type></Data>"
                       "<Data><dropId>9</dropId></Data></r>"}};
    DigBombConfig& config = *DigBombConfig::getInstance();
    ASSERT_TRUE(config.readRewardPreViewConfig());
    EXPECT_EQ(config.getRewardPoolCfg(1)->dropId, 7);
    EXPECT_EQ(config.getRewardPoolCfg(1)->title, "T1");
    EXPECT_EQ(config.getRewardPoolCfg(2)->dropId, 8);
    EXPECT_EQ(config.getRewardPoolCfg(2)->title, "");
    ASSERT_EQ(config.getRows().size(), 4U);
    EXPECT_EQ(config.getRows()[3].type, 2);
    EXPECT_EQ(config.getRows()[3].dropId, 9);
    EXPECT_EQ(config.getRewardPoolCfg(3), nullptr);
    files.add(DigBombConfig::kFile, "<r><Data>");
    // A file that cannot be parsed fails, and the four rows read before stay in use.
    EXPECT_FALSE(config.readRewardPreViewConfig());
    EXPECT_EQ(config.getRows().size(), 4U);
    files.add(DigBombConfig::kFile, "<r><Data><dropId>5</dropId></Data></r>");
    ASSERT_TRUE(config.readRewardPreViewConfig());
    // The first row has none above it, so its type is 0 and not the 2 that ended the earlier
    // table.
    EXPECT_EQ(config.getRows()[0].type, 0);
}

TEST(DigBombConfig, AFileWithoutAnElementIsATableWithoutRows) {
    MemoryFiles files{{std::string(DigBombConfig::kFile), "<r><Data><type>1</type></Data></r>"}};
    DigBombConfig& config = *DigBombConfig::getInstance();
    for (const char* text : {"<?xml version=\"1.0\"?>", "<!-- no pools -->"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(config.readRewardPreViewConfig());
        // One row is loaded first each time, so the empty table below must come from reading the
        // new text. Unlike a broken file, one without elements succeeds and drops the old rows.
        ASSERT_EQ(config.getRows().size(), 1U);
        files.add(DigBombConfig::kFile, text);
        EXPECT_TRUE(config.readRewardPreViewConfig());
        EXPECT_TRUE(config.getRows().empty());
        files.add(DigBombConfig::kFile, "<r><Data><type>1</type></Data></r>");
    }
}

} // namespace
} // namespace qf
