/*
 * Exercises the board-game half of the activity singleton by delivering server messages to it and
 * then reading its state, its event queue and what it sent, raised and prompted. The fixture
 * records three trails: ids of outgoing requests, names and results of handler events, and prompt
 * texts. Most board tests start from enterBoard, which loads the small table, delivers a map
 * answer and clears the sent and raised trails, so that later expectations cover the step under
 * test alone. The last group feeds batches of turn events to parseEvent and compares the queue it
 * builds, including the markers and tips added between the events. Handler, message manager and
 * dispatcher are singletons, so what one test leaves behind has to be undone before the next.
 */
#include "base/StreamWriter.h"
#include "base/TimeUtil.h"
#include "base/events/EventDispatcherMgr.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerChat.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "platform/Json.h"
#include "platform/edition/Config.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/BoardGameRewards.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/RecordingPrompts.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Status = MonoPolyRules::Status;
namespace Kind = MonoPolyEvent;

/// A board of four cells with a gap at 4; cell 3 is a time tunnel, cell 5 a plot.
constexpr const char* kBoardTable = R"(<RichmanCfg>
    <Global><FreeTicketIntervalTime>600</FreeTicketIntervalTime></Global>
    <FloorMapCfg><Floor>1</Floor><PrisionMoney>300</PrisionMoney><TempleCostMoney>200</TempleCostMoney>
        <HouseOccupy>400</HouseOccupy></FloorMapCfg>
    <RichmanMap><MapID>7</MapID><planID>2</planID><CellNums>4</CellNums><GodBuildRate>80</GodBuildRate>
        <cellIndex1>1</cellIndex1><cellType1>1</cellType1><NextCell1>2</NextCell1>
        <cellIndex2>2</cellIndex2><cellType2>2</cellType2><NextCell2>3</NextCell2>
        <cellIndex3>3</cellIndex3><cellType3>10</cellType3><NextCell3>5</NextCell3>
        <cellIndex4>5</cellIndex4><cellType4>2</cellType4><NextCell4>1</NextCell4>
    </RichmanMap></RichmanCfg>)";

// The arguments follow how often the tests need them, not the order of the fields: cell and target
// come last. A throw is just made(1, Kind::kDice, 5), while made(1, Kind::kCardGained, 0, 101, 40)
// puts 101 in param1 and 40 in param2. Owner 1 stands for the own player in these tests.
RICHMAN_ACTION_EVENT made(int16_t owner, int32_t action, int32_t num = 0, int32_t param1 = 0, int32_t param2 = 0,
                          int16_t cell = 0, int16_t target = 0) {
    RICHMAN_ACTION_EVENT event;
    event.ownerUser = owner;
    event.userCellIndex = cell;
    event.targetUser = target;
    event.action = action;
    event.num = num;
    event.param1 = param1;
    event.param2 = param2;
    return event;
}

/// The board-game half of the activity handler, fed as the message queue feeds it, at a fixed server time.
class HandlerActivityMonoPolyTest : public testing::Test {
protected:
    // The members are built before this body runs, so the table file, the prompt recorder and the
    // probe already exist when the singletons are started and the callbacks are connected.
    HandlerActivityMonoPolyTest() {
        IMsgMgr::getInstance()->initialize();
        activity.initialize();
        // Pins the server clock to kNow, so that the times in the messages can be written as
        // offsets from it: kNow - 10 has begun, kNow + 20 is still to come.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        Prompts::connect(&prompts);
        // Listens before sending, so an id is recorded although no connection carries the request
        // any further.
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) { sent.push_back(event.msgId); });
        // The lambdas keep the pointer by value. It points at a static event name and not at the
        // loop variable, so it is still valid when an event is raised long after the loop.
        for (const auto* name :
             {&HandlerActivityEvent::MONOPOLY_UPDATE, &HandlerActivityEvent::MONOPOLY_STATE_UPDATE,
              &HandlerActivityEvent::MONOPOLY_PROP_USE, &HandlerActivityEvent::MONOPOLY_MAP_ENTER,
              &HandlerActivityEvent::MONOPOLY_CARD_GROUP, &HandlerActivityEvent::MONOPOLY_SHOP_UPDATE})
            activity.registerEvent(*name, &probe, [this, name](const HandlerActivityEvent& event) {
                // Name and result are stored by the same callback, so both lists stay in step and
                // results.back() belongs to raised.back().
                raised.emplace_back(name->text);
                results.push_back(event.result);
            });
    }

    // The callbacks capture this fixture, so the probe is taken off both dispatchers before they
    // are terminated and before the vectors it writes to are destroyed.
    ~HandlerActivityMonoPolyTest() override {
        activity.unregisterEvent(&probe);
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        // The recorder is a member and dies right after this body, so the global prompt sink must
        // stop pointing at it first.
        Prompts::connect(nullptr);
        activity.terminate();
        IMsgMgr::getInstance()->terminate();
        // What is still queued for the probe would reach the next test's drain after it has gone.
        EventDispatcherMgr::getInstance()->terminate();
        // The switches live in a singleton. Without this, the "0" applied by the status test would
        // keep the event closed for the tests that follow.
        FeatureSwitches::getInstance()->clear();
    }

    /// Loads the little board and enters it: the own player on cell 2 with the gold, rival 3 on cell 5.
    void enterBoard(int32_t gold = 300) {
        // Reads the table from the in-memory file. The assertion leaves only this helper when it
        // fails, not the calling test, which then goes on without a board.
        ASSERT_TRUE(MonoPolyConfig::getInstance()->initialize());
        MsgRichmanMapInfoRes board;
        // Floor and map index must match the MapID 7 and planID 2 of the table's only map row, as
        // the cells of the board come from that row.
        board.floor = 7;
        board.mapIndex = 2;
        board.gold = gold;
        board.cellIndex = 2;
        // Each entry is cell, owner, house level. Cell 5 belongs to rival 3 with level 0 and cell
        // 2 to the own player with level 2; cells 1 and 3 are left out and so have no owner.
        board.cells = {{5, 3, 0}, {2, 1, 2}};
        RichmanUserInfo rival;
        rival.userIndex = 3;
        rival.name = "monster_9";
        rival.cellIndex = 5;
        rival.gold = 900;
        board.users = {rival};
        deliverMessage(board);
        // Puts the state back to 0 and hands out what is queued before the trails are cleared; in
        // the other order, leftovers of the entry would appear among the events of the test.
        activity.gotoMonoPolyState(0);
        EventDispatcherMgr::getInstance()->dispatchEvents();
        sent.clear();
        raised.clear();
        results.clear();
    }

    const MonoPolyEventState& event() const { return activity.getMonoPoly(); }
    const HandlerActivity::MONOPOLY_MAP_tag& board() const { return activity.getMonoPolyMap(); }

    // Reduces the queue to its action codes in order, so that a test can compare the whole
    // sequence at once and look at single fields by index afterwards.
    std::vector<int32_t> queuedActions() const {
        std::vector<int32_t> actions;
        for (const auto& queued : event().eventQueue)
            actions.push_back(queued.action);
        return actions;
    }

    /// Requests go nowhere here: only their ids are of interest.
    const ToleratedError unconnected{"send message"};
    // Every test works on this one instance; the constructor and destructor of the fixture start
    // and end it around each of them.
    HandlerActivity& activity = *HandlerActivity::getInstance();
    const MemoryFiles files{{"configs/RichmanCfg.xml", kBoardTable}};
    RecordingPrompts prompts;
    EventProbe probe;
    std::vector<MsgId> sent;
    std::vector<std::string> raised;
    std::vector<E_Richman_RES> results;
};

// Each answer triggers the next request: the summary asks for the award table, the table for the
// player's standing, and only the standing raises the update. The second request later skips the
// first two steps, because their answers are already held.
TEST_F(HandlerActivityMonoPolyTest, TheOpeningChainFillsTheStandingAndLaterAsksForItAlone) {
    ASSERT_TRUE(MonoPolyConfig::getInstance()->initialize());
    activity.requestMonoPolySummary();
    MsgRichmanSummaryRes summary;
    summary.startTime = kNow - 10;
    summary.playEndTime = kNow + 10;
    summary.endTime = kNow + 20;
    deliverMessage(summary);
    MsgRichmanAwardCfgRes table;
    // Rank 5 lies outside the row 1 to 3 and inside 4 to 10, so the rank reward expected at the
    // end is the second row. Floor 1 is met by the single floor row.
    table.rankAwards = {{1, 3, {}}, {4, 10, {}}};
    table.floorAwards = {{1, 1, {}}};
    deliverMessage(table);
    MsgRichmanInfoRes info;
    info.score = 50;
    info.rank = 5;
    info.floor = 1;
    info.tickets = 2;
    info.nextTicketTime = kNow - 700; // two intervals of 600 behind
    // Zero means that no hero is in the deck; the handler keeps this as -1 in groupHero.
    info.deckHeroId = 0;
    info.deckCardIds = {4, 5};
    // Card 4 comes twice with different definitions. The lookup by id keeps 101, while
    // bagCardInfos is expected to count 3, as many entries as were delivered.
    info.cards = {{4, 101}, {4, 999}, {5, 201}};
    info.heroes = {{9, 301}};
    info.props = {{1, 5}, {3, 2}};
    deliverMessage(info);
    EXPECT_THAT(sent, ElementsAre(MsgRichmanSummaryReq::ID, MsgRichmanAwardCfgReq::ID, MsgRichmanInfoReq::ID));
    EXPECT_THAT(raised, ElementsAre("MONOPOLY_UPDATE"));

    EXPECT_EQ(event().monoPolyScore, 50);
    EXPECT_EQ(event().groupHero, -1);
    EXPECT_THAT(event().groupCards, ElementsAre(4, 5));
    EXPECT_EQ(event().bagCards.at(4), 101); // the first pair of an id stands
    EXPECT_EQ(event().bagCardInfos.size(), 3U);
    // From kNow - 700, one interval leads to kNow - 100, which is still past, and the second to
    // kNow + 500, the first time that is not behind the clock.
    EXPECT_EQ(event().monoPolyTicketTime, kNow + 500);
    // Only a time in the past moves on: one landing exactly on now, or a whole interval behind it, is due now.
    for (const auto& [given, expected] : {std::pair{kNow - 600, kNow}, std::pair{kNow, kNow},
                                          std::pair{kNow - 601, kNow + 599}, std::pair{kNow + 5, kNow + 5}}) {
        info.nextTicketTime = given;
        deliverMessage(info);
        EXPECT_EQ(event().monoPolyTicketTime, expected) << given;
    }
    info.nextTicketTime = INT64_MIN; // as far back as the field goes: counted in one step, not looped through
    deliverMessage(info);
    EXPECT_GE(event().monoPolyTicketTime, kNow);
    EXPECT_LT(event().monoPolyTicketTime, kNow + 600);
    // The true distance from INT64_MIN does not fit a signed 64-bit value, so it is taken in
    // unsigned arithmetic, where it is exact. A remainder of 0 proves that the time moved by whole
    // intervals of 600 and was not simply set near now.
    EXPECT_EQ((static_cast<uint64_t>(event().monoPolyTicketTime) - static_cast<uint64_t>(INT64_MIN)) % 600, 0U);
    ASSERT_EQ(event().propBag.size(), 1U); // the dice themselves are no prop
    EXPECT_EQ(event().propBag[0].type, 3);
    EXPECT_EQ(event().propBag[0].count, 2);
    std::vector<int> ids;
    activity.getAllCommonCard(ids);
    // Card 4 is listed once despite its two pairs, and the order is part of the expectation: 5
    // before 4.
    EXPECT_THAT(ids, ElementsAre(5, 4));
    // The deck editors reach the bag as instance source 9.
    EXPECT_NE(InstanceSources::of(GameDefine::INSTANCE_SRC_ACTIVITY).findHero(9), nullptr);

    sent.clear();
    activity.requestMonoPolySummary();
    EXPECT_THAT(sent, ElementsAre(MsgRichmanInfoReq::ID));

    // The reward phase alone offers the rows that the rank and floor reach.
    EXPECT_EQ(activity.getMonoPolyStatus(), Status::Running);
    EXPECT_EQ(activity.canClaimMonoPolyRankReward(), nullptr);
    // Moving only the end of play to one second ago turns Running into Rewarding, since the end at
    // kNow + 20 is still ahead. The claim lookup, null a moment before, now finds a row.
    summary.playEndTime = kNow - 1;
    deliverMessage(summary);
    EXPECT_EQ(activity.getMonoPolyStatus(), Status::Rewarding);
    ASSERT_NE(activity.canClaimMonoPolyRankReward(), nullptr);
    EXPECT_EQ(activity.canClaimMonoPolyRankReward()->rankFrom, 4);
    EXPECT_EQ(activity.canClaimMonoPolyFloorReward()->rankTo, 1);
}

// The boundaries belong to the earlier phase: 200 is still Running and 201 Rewarding, 300 still
// Rewarding and 301 Ended. The start itself, 100, already counts as Running.
TEST_F(HandlerActivityMonoPolyTest, TheStatusFollowsTheTimesStrictly) {
    const MonoPolyRules::Times times{.start = 100, .reward = 200, .end = 300};
    struct Case {
        bool enabled;
        int64_t now;
        Status expected;
    };
    for (const Case& test :
         {Case{false, 150, Status::Disabled}, Case{true, 99, Status::NotStarted}, Case{true, 100, Status::Running},
          Case{true, 200, Status::Running}, Case{true, 201, Status::Rewarding}, Case{true, 300, Status::Rewarding},
          Case{true, 301, Status::Ended}})
        EXPECT_EQ(MonoPolyRules::status(test.enabled, true, times, test.now), test.expected) << test.now;
    // The second argument alone decides here: time 150 lies within play and gave Running with
    // true, but gives Locked with false.
    EXPECT_EQ(MonoPolyRules::status(true, false, times, 150), Status::Locked);

    // The server list may close the event; it is open otherwise, and the summary is then never asked.
    FeatureSwitches::getInstance()->apply(parseJsonObject(R"({"isEnableMonoPoly": "0"})").value());
    EXPECT_EQ(activity.getMonoPolyStatus(), Status::Disabled);
    activity.requestMonoPolySummary();
    EXPECT_THAT(sent, IsEmpty());
}

// The return value says whether there was something to tell: false for Ok and true for the rest,
// including None. Code 14 gets a text key ending in its number, while the other two have keys of
// their own.
TEST_F(HandlerActivityMonoPolyTest, ResultsShowTheirTextsAndSuccessShowsNothing) {
    EXPECT_FALSE(activity.notifyMonoPoly(E_Richman_RES::Ok));
    EXPECT_TRUE(activity.notifyMonoPoly(E_Richman_RES{14}));
    EXPECT_TRUE(activity.notifyMonoPoly(E_Richman_RES::None));
    EXPECT_TRUE(activity.notifyMonoPoly(E_Richman_RES::HeroesFull));
    EXPECT_THAT(prompts.texts(), ElementsAre("MONOPOLY_RES_FAIL_CODE_14", "MONOPOLY_RES_FAIL_NONE",
                                             "MONOPOLY_RES_FAIL_CLIENT_MAX_HERO"));
}

// Follows the way onto a board: an empty map answer leads to an enter request, and only an
// accepted entry asks for the map again. A refusal breaks this chain, so that the client does not
// keep asking.
TEST_F(HandlerActivityMonoPolyTest, AMapAnswerWithoutABoardEntersOneAndTheEntryCostsATicket) {
    ASSERT_TRUE(MonoPolyConfig::getInstance()->initialize());
    MsgRichmanInfoRes info;
    info.tickets = 3;
    deliverMessage(info);
    deliverMessage(MsgRichmanMapInfoRes{});
    EXPECT_THAT(sent, ElementsAre(MsgRichmanEnterMapReq::ID));
    EXPECT_FALSE(board().mapReady);

    sent.clear();
    MsgRichmanEnterMapRes refused;
    refused.result = E_Richman_RES::NoTicket;
    deliverMessage(refused);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(raised.back(), "MONOPOLY_MAP_ENTER"); // so that whoever waits for the board stops
    EXPECT_EQ(results.back(), E_Richman_RES::NoTicket);
    deliverMessage(MsgRichmanEnterMapRes{});
    // The ticket is taken on the client when the entry is accepted, 3 to 2, without a new standing
    // from the server. The refusal before it took none, otherwise 1 would be left.
    EXPECT_EQ(event().monoPolyTickets, 2);
    EXPECT_THAT(sent, ElementsAre(MsgRichmanMapInfoReq::ID));
}

// Checks what a board is made of: the rates and costs come from the table, the owners and levels
// from the server's answer, and the own player is put in front of the users that the answer lists.
TEST_F(HandlerActivityMonoPolyTest, AMapAnswerCopiesTheBoardAndPutsTheOwnPlayerFirst) {
    activity.requestMonoPolyInfo();
    enterBoard();
    EXPECT_TRUE(board().mapReady);
    EXPECT_EQ(board().GodBuildRate, 80);
    EXPECT_EQ(board().HouseOccupy, 400);
    // The answer lists only rival 3. The own entry is made from the gold and cell of the message
    // itself, which gives two players.
    ASSERT_EQ(board().players.size(), 2U);
    EXPECT_EQ(board().players[0].playerId, kOwnMonoPolyUser);
    EXPECT_EQ(board().players[0].cellIndex, 2);
    EXPECT_EQ(board().players[1].playerId, 3);
    EXPECT_EQ(activity.getMonoPolyGameMoney(), 300);
    // Only the cells that the table has, the gap at 4 among none of them; a told owner without a level has level 1.
    ASSERT_EQ(board().cells.size(), 4U);
    EXPECT_FALSE(board().cells.contains(4));
    EXPECT_EQ(board().cells.at(5).ownerUser, 3);
    EXPECT_EQ(board().cells.at(5).houseLevel, 1);
    EXPECT_EQ(board().cells.at(2).houseLevel, 2);
    EXPECT_EQ(board().cells.at(1).ownerUser, 0);

    // The board gold is what the purchase check counts as money 23.
    EXPECT_EQ(HandlerRole::getInstance()->hooks.getBoardGold(), 300);

    // The boss answer loads the board.
    MsgRichmanBossInfoRes boss;
    boss.bossMaxHp = 900;
    boss.bossHp = 400;
    deliverMessage(boss);
    EXPECT_EQ(board().bossHp, 400);
    EXPECT_THAT(raised, ElementsAre("MONOPOLY_MAP_ENTER"));
}

// An accepted purchase does not touch the gold on the client. The token pack costs 800 of 2400,
// yet 2400 is expected after the failed try, after the cash pack and after the accepted token pack
// alike.
TEST_F(HandlerActivityMonoPolyTest, AMerchantPackBoughtLeavesTheTokenGoldToTheNextBoard) {
    enterBoard(2400);
    constexpr int32_t kBoardGold = static_cast<int32_t>(money_type::MonopolyMoney);
    MsgRichmanGameShopInfo merchant;
    merchant.items = {{1, kBoardGold, 800, 4302}, {2, static_cast<int32_t>(money_type::Cash), 120, 4303}};
    deliverMessage(merchant);

    struct Case {
        int32_t goods;
        E_Richman_RES result;
        int32_t goldAfter;
    };
    for (const Case& purchase :
         {Case{1, E_Richman_RES::Failed, 2400}, Case{2, E_Richman_RES::Ok, 2400}, Case{1, E_Richman_RES::Ok, 2400}}) {
        // The answer carries only a result in this test, so the request has to go first to tell
        // the handler which goods are meant.
        activity.requestMonoPolyGameShopBuy(purchase.goods);
        MsgRichmanGameShopBuyRes answer;
        answer.result = purchase.result;
        deliverMessage(answer);
        EXPECT_EQ(activity.getMonoPolyGameMoney(), purchase.goldAfter)
            << "goods " << purchase.goods << ", result " << static_cast<int>(purchase.result);
    }
}

// The same boss answer serves two purposes: it completes the loading of a board, or it fills the
// boss room. A waiting decision must not be taken as a sign of the second, or a resumed board
// would never finish loading.
TEST_F(HandlerActivityMonoPolyTest, ABoardResumedWhileADecisionIsAwaitedStillLoads) {
    ASSERT_TRUE(MonoPolyConfig::getInstance()->initialize());
    int roomRefreshes = 0;
    activity.hooks.refreshMonoPolyBossRoom = [&roomRefreshes](const MsgRichmanBossInfoRes&) { ++roomRefreshes; };
    MsgRichmanMapInfoRes board;
    board.floor = 7;
    board.mapIndex = 2;
    board.cellIndex = 5;
    board.userStatus = 1; // the server waits for the player's decision on the plot
    deliverMessage(board);
    deliverMessage(MsgRichmanBossInfoRes{});
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(roomRefreshes, 0);
    EXPECT_EQ(std::ranges::count(raised, "MONOPOLY_MAP_ENTER"), 1);

    // A boss asked for on the board, while the decision waits, fills the boss room instead.
    raised.clear();
    // This request makes the difference. The board is loaded by now, so the next boss answer
    // refreshes the room once and must not raise a second map entry.
    activity.requestMonoPolyBossInfo(false);
    deliverMessage(MsgRichmanBossInfoRes{});
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(roomRefreshes, 1);
    EXPECT_EQ(std::ranges::count(raised, "MONOPOLY_MAP_ENTER"), 0);
    // The hook holds a reference to a local counter, while the handler outlives this test. It has
    // to be taken off before the counter goes out of scope.
    activity.hooks.refreshMonoPolyBossRoom = nullptr;
}

// While userStatus is 1 a roll request goes out as an action request, and sending it sets
// userStatus back to 0. The next request therefore goes out as a plain roll.
TEST_F(HandlerActivityMonoPolyTest, ARequestIsAnActionWhileTheServerWaitsAndMarksItsStatus) {
    enterBoard();
    activity.editMonoPolyMap().userStatus = 1;
    // Bit 8 is set beforehand to show that sending adds bits and does not overwrite them: 8 | 4 |
    // 1 makes 13, and the second request leaves it at 13.
    activity.editMonoPolyMap().ActionStatus = 8;
    activity.requestMonoPolyRoll(MonoPolyAction::kRobber, 2, 0);
    EXPECT_EQ(board().userStatus, 0);
    EXPECT_EQ(board().ActionStatus, 8 | 4 | 1);
    activity.requestMonoPolyRoll(MonoPolyAction::kRoll, 0, 0);
    EXPECT_EQ(board().ActionStatus, 8 | 4 | 1);
    EXPECT_THAT(sent, ElementsAre(MsgRichmanRoundActionReq::ID, MsgRichmanRoundRollReq::ID));
    EXPECT_EQ(activity.getMonoPolyState(), MonoPolyState::kSent);
    // The requests were called directly and not delivered as messages, so the state event is
    // handed out here before the trail is read.
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_THAT(raised, ElementsAre("MONOPOLY_STATE_UPDATE"));

    // A refused turn is told and signalled, and changes nothing but the answered bit.
    MsgRichmanRoundRollRes refused;
    refused.result = E_Richman_RES::WrongTiming;
    // Cell 9 and the dice event are bait. A refused answer must be dropped before its contents are
    // read, so the player stays on cell 2 and the queue stays empty.
    refused.cellIndex = 9;
    refused.events = {made(1, Kind::kDice, 5)};
    deliverMessage(refused);
    EXPECT_EQ(activity.getMonoPolyState(), MonoPolyState::kReadyToPlay);
    EXPECT_EQ(board().currCell, 2);
    EXPECT_THAT(queuedActions(), IsEmpty());
    EXPECT_THAT(prompts.texts(), ElementsAre("MONOPOLY_RES_FAIL_TIMING"));
    EXPECT_THAT(raised, ElementsAre("MONOPOLY_STATE_UPDATE", "MONOPOLY_STATE_UPDATE", "MONOPOLY_PROP_USE"));
    EXPECT_EQ(results.back(), E_Richman_RES::WrongTiming);

    // The accepted counterpart: cell and status are taken over, and its single event becomes four
    // queue entries, with a run marker on either side and the list end behind.
    MsgRichmanRoundActionRes answer;
    answer.cellIndex = 5;
    answer.userStatus = 1;
    answer.events = {made(1, Kind::kDice, 12, 0, 0, 5)};
    deliverMessage(answer);
    EXPECT_EQ(board().currCell, 5);
    EXPECT_EQ(board().userStatus, 1);
    EXPECT_THAT(queuedActions(), ElementsAre(Kind::kRunMarker, Kind::kDice, Kind::kRunMarker, Kind::kListEnd));
    activity.gotoMonoPolyState(0);
    EXPECT_EQ(activity.getMonoPolyState(), 0);
}

// For rent and the robber the number is an amount of gold: 300 held covers 300 but not 500. For
// the prop action it is not compared, as one prop of type 5 is enough even with 99 asked.
TEST_F(HandlerActivityMonoPolyTest, ThePropCheckCountsGoldForRentAndTheRobberAndPropsForTheRest) {
    enterBoard(300);
    EXPECT_FALSE(activity.checkMonoPolyPropItem(MonoPolyAction::kPayRent, 500, true));
    EXPECT_TRUE(activity.checkMonoPolyPropItem(MonoPolyAction::kRobber, 300, true));
    EXPECT_FALSE(activity.checkMonoPolyPropItem(5, 1, true));
    // With false the check stays silent, which is why four refusals leave only three prompts. A
    // text given as the fourth argument replaces the standard one.
    EXPECT_FALSE(activity.checkMonoPolyPropItem(5, 1, false));
    EXPECT_FALSE(activity.checkMonoPolyPropItem(5, 1, true, "Not now"));
    activity.insertMonoPolyProp(5, 1);
    EXPECT_TRUE(activity.checkMonoPolyPropItem(5, 99, true));
    EXPECT_THAT(prompts.texts(), ElementsAre("MONOPOLY_RES_FAIL_NO_GOLD",
                                             "MONOPOLY_RES_FAIL_NEED_PROPERTY_E_RICHMAN_PROPERTY_GUN", "Not now"));
}

// Covers direct changes to the bag between two server messages. Losing something also takes it out
// of the deck, so that the deck never names a card or hero that is gone.
TEST_F(HandlerActivityMonoPolyTest, TheBagGainsAndLosesItsCardsHeroesAndProps) {
    MsgRichmanInfoRes info;
    info.deckHeroId = 7;
    info.deckCardIds = {1, 2};
    info.heroes = {{7, 301}, {8, 501}};
    deliverMessage(info);
    activity.insertMonoPolyCard(1, 101);
    // A second insert of the same id does not replace the first definition, the same rule as for
    // duplicates in the delivered standing.
    activity.insertMonoPolyCard(1, 999);
    EXPECT_EQ(event().bagCards.at(1), 101);
    // What the board gives is found in the bag at once, as the bag screen and the deck editor look it up.
    ASSERT_NE(activity.getCardInfo(1), nullptr);
    EXPECT_EQ(activity.getCardInfo(1)->cardDefId, 101);
    activity.insertMonoPolyHero(9, 302);
    ASSERT_NE(activity.getHeroInfo(9), nullptr);
    EXPECT_EQ(activity.getHeroInfo(9)->heroDefId, 302);
    // A bag card or hero is the table's alone: neither the gems set into the player's own nor the dressed equipment,
    // and its hit points are the definition's.
    for (const auto& [kind, insId] : {std::pair{InstanceKind::Card, 1}, std::pair{InstanceKind::Hero, 9}}) {
        SCOPED_TRACE(insId);
        const auto bare = InstanceSources::of(GameDefine::INSTANCE_SRC_ACTIVITY).getState(kind, insId);
        ASSERT_TRUE(bare && bare->gemDefIds && bare->equipment);
        EXPECT_TRUE(bare->gemDefIds->empty());
        EXPECT_TRUE(bare->equipment->attrs.empty() && bare->equipment->skills.empty());
        EXPECT_FALSE(bare->hp);
    }
    EXPECT_EQ(event().bagHeroInfos.size(), 3U);
    activity.lostMonoPolyCard(1);
    EXPECT_THAT(event().groupCards, ElementsAre(2));
    EXPECT_EQ(activity.getCardInfo(1), nullptr);
    // Hero 8 is in the bag but not in the deck, so its loss leaves hero 7 chosen. Only losing hero
    // 7 itself puts groupHero to -1.
    activity.lostMonoPolyHero(8);
    EXPECT_EQ(event().groupHero, 7);
    EXPECT_EQ(activity.getHeroInfo(8), nullptr);
    activity.lostMonoPolyHero(7);
    EXPECT_EQ(event().groupHero, -1);

    // Type 3 gains 2 and loses 2, so its entry disappears. Type 4 is added up to 6 and falls to 3.
    // Losing type 9, which is not held, changes nothing.
    activity.insertMonoPolyProp(3, 2);
    activity.insertMonoPolyProp(4, 5);
    activity.insertMonoPolyProp(4, 1);
    activity.lostMonoPolyProp(3, 2);
    activity.lostMonoPolyProp(4, 3);
    activity.lostMonoPolyProp(9, 1);
    ASSERT_EQ(event().propBag.size(), 1U);
    EXPECT_EQ(event().propBag[0].count, 3);

    // The server's drop message clears the last deck card, although card 2 was named only in the
    // deck and never delivered as a bag card. The two updates expected stand for the two messages;
    // the direct calls between them add none.
    MsgRichmanDropCardRes dropped;
    dropped.cardIds = {2};
    deliverMessage(dropped);
    EXPECT_THAT(event().groupCards, IsEmpty());
    EXPECT_THAT(raised, ElementsAre("MONOPOLY_UPDATE", "MONOPOLY_UPDATE"));
}

// An award without an owner set counts as the own player's: it is played through the hook at once,
// the standing is asked for again and the turn goes on with a roll request. A rival's award only
// enters the queue, as one visit and one entry for each reward.
TEST_F(HandlerActivityMonoPolyTest, TheOwnTempleRollEndsTheDecisionAndARivalsIsQueued) {
    enterBoard();
    int32_t played = -1;
    activity.hooks.playMonoPolyTempleRoll = [&played](int32_t rolled, const std::vector<RewardItem>&) {
        played = rolled;
    };
    MsgRichmanTempleAward own;
    own.num = 250;
    own.diceResult = 203;
    deliverMessage(own);
    EXPECT_THAT(sent, ElementsAre(MsgRichmanInfoReq::ID, MsgRichmanRoundRollReq::ID));
    EXPECT_EQ(played, 203) << "the dice show the faces that were rolled, not the amount of a visit";
    EXPECT_THAT(queuedActions(), IsEmpty());
    MsgRichmanTempleAward rival;
    rival.ownerUser = 3;
    rival.num = 250;
    rival.rewards = {{ERewardItemType::Gold, 0, 100}, {ERewardItemType::MonopolyProp, 4, 1}};
    deliverMessage(rival);
    EXPECT_THAT(queuedActions(), ElementsAre(Kind::kTempleVisit, Kind::kTempleReward, Kind::kTempleReward));
    // Index 2 is the second reward entry, the prop; its param1 carries the prop type 4.
    EXPECT_EQ(event().eventQueue[2].param1, 4);
    activity.hooks.playMonoPolyTempleRoll = nullptr;
}

// NotJoined is treated like Ok: the board is cleared either way and no prompt appears. The loop
// enters a new board each time, so the second round does not merely find what the first one
// cleared.
TEST_F(HandlerActivityMonoPolyTest, ASurrenderEndsTheBoardWhateverItsAnswerSaysAndResetForgetsItAll) {
    for (const E_Richman_RES result : {E_Richman_RES::Ok, E_Richman_RES::NotJoined}) {
        enterBoard();
        MsgRichmanSurrenderRes answer;
        answer.result = result;
        deliverMessage(answer);
        EXPECT_EQ(board().MapID, 0) << static_cast<int>(result);
        EXPECT_EQ(board().planID, 0) << static_cast<int>(result);
    }
    EXPECT_THAT(prompts.texts(), IsEmpty());

    // Half of a turn in parts, then a new account: nothing of the old one is left to join the next.
    MsgRichmanStringRes first;
    first.part = "half";
    deliverMessage(first);
    activity.insertMonoPolyCard(3, 101);
    activity.reset();
    EXPECT_TRUE(event().stringBuffer.empty());
    EXPECT_TRUE(event().bagCards.empty());
    EXPECT_TRUE(board().players.empty());
    EXPECT_TRUE(activity.isMonoPolyEnabled());
}

// The mail screen asks through a hook before it lets something be claimed. Gold passes while the
// event is closed, and a card still passes while tickets are full, so each refusal concerns only
// what it applies to.
TEST_F(HandlerActivityMonoPolyTest, AMailOfTheBoardGameIsRefusedWhileItIsClosedOrItsRoomIsFull) {
    ASSERT_TRUE(MonoPolyConfig::getInstance()->initialize());
    HandlerGameMenu::Hooks& inbox = HandlerGameMenu::getInstance()->hooks;
    const RewardItem ticket{ERewardItemType::MonopolyTicket, 0, 1};
    EXPECT_TRUE(inbox.mayClaim({ERewardItemType::Gold, 0, 100}));
    EXPECT_FALSE(inbox.mayClaim(ticket)); // no summary yet: the event is not running
    MsgRichmanSummaryRes summary;
    summary.startTime = kNow - 10;
    summary.playEndTime = kNow + 10;
    summary.endTime = kNow + 20;
    deliverMessage(summary);
    EXPECT_TRUE(inbox.mayClaim(ticket));
    MsgRichmanInfoRes info;
    // With 5 tickets held, one more is refused under a different text than the closed event, which
    // shows that the two conditions are told apart.
    info.tickets = 5;
    deliverMessage(info);
    EXPECT_FALSE(inbox.mayClaim(ticket));
    EXPECT_TRUE(inbox.mayClaim({ERewardItemType::CardVariant, 101, 1}));
    EXPECT_THAT(prompts.texts(), ElementsAre("MONOPOLY_RES_FAIL_CLOSE", "MONOPOLY_RES_FAIL_CLIENT_MAX_TICKET"));
}

// The decoder.

TEST_F(HandlerActivityMonoPolyTest, EachRunIsBracketedAndATimeTunnelTipsTheNextRunnerOnly) {
    enterBoard();
    activity.parseEvent({});
    EXPECT_THAT(queuedActions(), ElementsAre(Kind::kListEnd));
    activity.getMonoPolyEvents().clear();

    // The first event stands on the tunnel too: no tip before the first run.
    activity.parseEvent(
        {made(1, Kind::kDice, 3, 0, 0, 3), made(1, 99, 0, 0, 0, 3), made(3, Kind::kDice, 4, 0, 0, 3), made(3, 99)});
    EXPECT_THAT(queuedActions(), ElementsAre(Kind::kRunMarker, Kind::kDice, 99, Kind::kTimeTunnelTip, Kind::kRunMarker,
                                             Kind::kDice, 99, Kind::kRunMarker, Kind::kListEnd));
    EXPECT_EQ(event().eventQueue[3].ownerUser, 3);
    EXPECT_EQ(event().eventQueue[3].fightData, "E_RICHMAN_CELL_TYPE_TimeTunnel_TIP_monster_9");
    EXPECT_EQ(event().eventQueue[7].ownerUser, 3);
}

// Each turn read sets the chat's debug switch from the build: the game's end is told there outside production only.
TEST_F(HandlerActivityMonoPolyTest, TheGameOverLineShowsInTheChatOnlyWhileTheChatsDebugSwitchIsOn) {
    // The expectation follows the switch set in the loop, in both environments, and it is checked
    // after a turn has been read, so the reading must not have changed it.
    enterBoard();
    HandlerChat& chat = *HandlerChat::getInstance();
    constexpr int32_t kWhispers = static_cast<int32_t>(E_CHAT_CHANNEL::Private);
    for (const ENVIRONMENT environment : {ENVIRONMENT::Dev, ENVIRONMENT::Production}) {
        for (const bool isDebugging : {false, true}) {
            Config::getInstance()->clear();
            Config::getInstance()->initialize({}, {.environment = environment});
            // Empties the chat for each combination, so that a line told in an earlier round is
            // not counted again. A missing whisper channel counts as not told.
            chat.reset();
            chat.setDebugEnabled(isDebugging);
            activity.parseEvent({});
            deliverMessage(MsgRichmanGameOver{});
            const HandlerChat::Channel* whispers = chat.getChannelChatInfo(kWhispers);
            const bool isTold = whispers && std::ranges::any_of(*whispers, [](const auto& line) {
                                    return line.second->text.find("MonoPoly Event Action:103") != std::string::npos;
                                });
            EXPECT_EQ(isTold, isDebugging) << tagOf(environment) << " debugging " << isDebugging;
        }
    }
    // The environment set last would otherwise stay in the shared configuration for later tests.
    Config::getInstance()->clear();
    chat.reset();
}

// Gold gained right after passing the start is marked with that action in param1 and gets its own
// text, so that the walk can find it. Index 3 is the gold, behind the marker, the throw and the
// passing.
TEST_F(HandlerActivityMonoPolyTest, PassingTheStartMarksItsGoldWhichTheWalkTakesFromTheMiddle) {
    enterBoard();
    activity.parseEvent({made(1, Kind::kDice, 5), made(1, Kind::kPassStart), made(1, Kind::kGoldGained, 200)});
    const RICHMAN_ACTION_EVENT& gold = event().eventQueue[3];
    EXPECT_EQ(gold.param1, Kind::kPassStart);
    EXPECT_EQ(gold.fightData, "E_RICHMAN_ACTION_PASS_START_GET_GOLD_" + board().players[0].name.str() + "_200");

    RICHMAN_ACTION_EVENT taken;
    // With true, the call looks for the start gold of the given player anywhere in the queue: none
    // for player 3, the 200 for player 1. The entry is lifted out and the others keep their order.
    EXPECT_FALSE(activity.popMovmentInfo(taken, 3, true));
    ASSERT_TRUE(activity.popMovmentInfo(taken, 1, true));
    EXPECT_EQ(taken.num, 200);
    EXPECT_THAT(queuedActions(),
                ElementsAre(Kind::kRunMarker, Kind::kDice, Kind::kPassStart, Kind::kRunMarker, Kind::kListEnd));
    // With false, the entry at the front is taken, here the run marker. An empty queue gives
    // false.
    ASSERT_TRUE(activity.popMovmentInfo(taken, 1, false));
    EXPECT_EQ(taken.action, Kind::kRunMarker);
    activity.getMonoPolyEvents().clear();
    EXPECT_FALSE(activity.popMovmentInfo(taken, 0, false));
}

// The bag and the gold change while the batch is read, not when the queue is played later. That is
// why the props, cards and gold can be checked right after parseEvent.
TEST_F(HandlerActivityMonoPolyTest, GainsAndLossesKeepTheBagAndGoldInStep) {
    enterBoard();
    activity.parseEvent({made(1, Kind::kMystery), made(1, Kind::kPropGained, 0, 3),
                         made(1, Kind::kCardGained, 0, 101, 40), made(3, Kind::kAllGoldLost, 0, 0, 0, 5),
                         made(1, Kind::kHouseRaised, 0, 2), made(1, Kind::kPropSpent, 0, 3)});
    EXPECT_THAT(event().eventQueue[2].fightData, StartsWith("E_RICHMAN_ACTION_Mystery_GET_PROP_"));
    EXPECT_THAT(event().eventQueue[3].fightData, StartsWith("E_RICHMAN_ACTION_Mystery_GET_CARD_"));
    EXPECT_EQ(event().bagCards.at(40), 101);
    // Rival 3 entered with 900 and loses it all. A token change is queued behind the loss so that
    // the display can follow.
    EXPECT_EQ(activity.getMonoPolyChar(3)->gold, 0);
    EXPECT_EQ(activity.getMonoPolyPropItem(3), nullptr); // gained, then spent on the house
    EXPECT_THAT(queuedActions(),
                ElementsAre(Kind::kRunMarker, Kind::kMystery, Kind::kPropGained, Kind::kCardGained, Kind::kRunMarker,
                            Kind::kAllGoldLost, Kind::kTokenChange, Kind::kRunMarker, Kind::kHouseRaised,
                            Kind::kCellChange, Kind::kPropSpent, Kind::kRunMarker, Kind::kListEnd));
    // Index 9 is the cell change that was added behind the raised house. It names cell 2 and keeps
    // the cause in param1.
    const RICHMAN_ACTION_EVENT& raisedCell = event().eventQueue[9];
    EXPECT_EQ(raisedCell.userCellIndex, 2);
    EXPECT_EQ(raisedCell.param1, Kind::kHouseRaised);
}

// A number holds one die per digit. A single die such as 7 counts as a double, 222 does as well,
// and 122 does not, since all digits must be equal.
TEST_F(HandlerActivityMonoPolyTest, DoublesEarnFreeThrowsThatARivalSpendsWithATip) {
    enterBoard();
    EXPECT_TRUE(MonoPolyRules::isDouble(7));
    EXPECT_TRUE(MonoPolyRules::isDouble(222));
    EXPECT_FALSE(MonoPolyRules::isDouble(122));
    EXPECT_FALSE(MonoPolyRules::isDouble(35));

    // Player 2 earns a free throw with 33 and spends it with 35, which puts the tip before that
    // second throw. The own player's 33 earns one too, but the following 35 neither spends it nor
    // adds a tip, so the count stays 1.
    activity.parseEvent(
        {made(2, Kind::kDice, 33), made(2, Kind::kDice, 35), made(1, Kind::kDice, 33), made(1, Kind::kDice, 35)});
    EXPECT_FALSE(board().freeDice.contains(2));
    EXPECT_EQ(board().freeDice.at(1), 1);
    EXPECT_THAT(queuedActions(),
                ElementsAre(Kind::kRunMarker, Kind::kDice, Kind::kFreeDiceTip, Kind::kDice, Kind::kRunMarker,
                            Kind::kDice, Kind::kDice, Kind::kRunMarker, Kind::kListEnd));
    EXPECT_EQ(event().eventQueue[3].num, 35);
}

// Here param1 tells whether the owner won and param2 the kind of fight. Rival 3 won against the
// own player, so the entry is turned round to 0 and reads as a failure against monster_9. A fight
// that the own player started keeps its result.
TEST_F(HandlerActivityMonoPolyTest, AFightReadsAsTheOwnPlayerSawItAndAReplayPlaysFirst) {
    enterBoard();
    activity.parseEvent({made(3, Kind::kFight, 0, 1, 1, 2, kOwnMonoPolyUser), made(1, Kind::kFight, 0, 1, 4),
                         made(1, Kind::kFight, 0, 0, 9)});
    const auto& queue = event().eventQueue;
    EXPECT_EQ(queue[1].param1, 0);
    EXPECT_EQ(queue[1].fightData, "E_RICHMAN_FIGHT_TYPE_HOUSE_FAIL_monster_9");
    EXPECT_EQ(queue[3].param1, 1);
    EXPECT_THAT(queue[3].fightData, StartsWith("E_RICHMAN_FIGHT_TYPE_PRISON_SUCC_"));
    EXPECT_EQ(queue[4].param1, 0);
    EXPECT_TRUE(queue[4].fightData.empty()); // a kind above 4 has no text

    // Empties the queue so that the expected order and the index below cover the second batch
    // alone.
    activity.getMonoPolyEvents().clear();
    RICHMAN_ACTION_EVENT replayed = made(1, Kind::kFightWithReplay);
    replayed.fightData = "script";
    // The first fight brings a script, which becomes a replay entry of its own ahead of the fight.
    // The second has no script and stays a single entry.
    activity.parseEvent({replayed, made(1, Kind::kFightWithReplay)});
    EXPECT_THAT(queuedActions(), ElementsAre(Kind::kRunMarker, Kind::kFightReplay, Kind::kFightWithReplay,
                                             Kind::kFightWithReplay, Kind::kRunMarker, Kind::kListEnd));
    EXPECT_EQ(event().eventQueue[1].fightData, "script");
}

// A long turn arrives as pieces of its byte stream, which are collected in stringBuffer and
// decoded after the last one. The result must equal that of the whole message delivered at once.
TEST_F(HandlerActivityMonoPolyTest, ATurnInPartsIsReadOnceItsLastPartHasCome) {
    enterBoard();
    MsgRichmanRoundRollRes whole;
    whole.cellIndex = 5;
    whole.round = 4;
    whole.events = {made(1, Kind::kDice, 3, 0, 0, 5), made(3, Kind::kDice, 6)};
    StreamWriter writer;
    ASSERT_TRUE(whole.toStream(writer));
    // The length is passed along because the stream may hold zero bytes, at which a plain C string
    // would end.
    const std::string bytes(reinterpret_cast<const char*>(writer.getBytes().data()), writer.getLength());

    // A stale beginning is dropped by the next first part.
    MsgRichmanStringRes part;
    part.part = "stale";
    deliverMessage(part);
    // The cuts ignore field borders. With 30 bytes the pieces are 0 to 9, the single byte 10, 11
    // to 20, and 21 to 29: no gap and no overlap.
    const size_t third = bytes.size() / 3;
    for (const auto& [marker, piece] :
         {std::pair{BatchMarker::First, bytes.substr(0, third)}, std::pair{BatchMarker::Middle, bytes.substr(third, 1)},
          std::pair{BatchMarker::Middle, bytes.substr(third + 1, third)},
          std::pair{BatchMarker::Last, bytes.substr(2 * third + 1)}}) {
        // Checked before each piece goes out, so it proves that none of the pieces before the last
        // has applied anything yet.
        EXPECT_EQ(board().currRound, 0);
        part.marker = marker;
        part.part = piece;
        deliverMessage(part);
    }
    EXPECT_EQ(board().currRound, 4);
    EXPECT_EQ(board().currCell, 5);
    // Two owners with one throw each give three run markers, two throws and the list end.
    EXPECT_EQ(queuedActions().size(), 6U);
    EXPECT_TRUE(event().stringBuffer.empty());
    EXPECT_THAT(raised, ElementsAre("MONOPOLY_STATE_UPDATE", "MONOPOLY_PROP_USE"));
}

// The roll request leaves the client waiting for an answer. Two bytes cannot be decoded into one,
// so the handler has to answer itself with Failed; without that the state would stay at kSent and
// the turn would hang.
TEST_F(HandlerActivityMonoPolyTest, ATurnInPartsTooShortForItsResultStillEndsTheTurnAsAFailure) {
    enterBoard();
    activity.requestMonoPolyRoll(MonoPolyAction::kRoll, 0, 0);
    EventDispatcherMgr::getInstance()->dispatchEvents();
    raised.clear();

    MsgRichmanStringRes part;
    part.marker = BatchMarker::Last;
    part.part = "ab";
    // Declared before the delivery, so that it is in force when the expected read error is logged.
    const ToleratedError unreadable{"could not be read"};
    deliverMessage(part);
    EXPECT_EQ(activity.getMonoPolyState(), MonoPolyState::kReadyToPlay) << "the turn no longer waits";
    EXPECT_EQ(board().currCell, 2);
    EXPECT_THAT(queuedActions(), IsEmpty());
    EXPECT_THAT(prompts.texts(), ElementsAre("MONOPOLY_RES_FAIL"));
    EXPECT_THAT(raised, ElementsAre("MONOPOLY_STATE_UPDATE", "MONOPOLY_PROP_USE"));
    EXPECT_EQ(results.back(), E_Richman_RES::Failed);
    // The unreadable bytes are dropped as well, otherwise they would end up in front of the next
    // turn in parts.
    EXPECT_TRUE(event().stringBuffer.empty());
}

} // namespace
} // namespace qf
