/*
 * The guild handler is driven through a guild war by delivered server messages, and the checks
 * look at the map, the troops, the pool of cards and heroes, the rankings and the requests that go
 * out. The fixture prepares the shared singletons, signs the player into a guild, and records
 * requests, events and prompts. Most tests call startFight, which delivers a war summary and then
 * the main information, and go on from there; those that need strongholds read type rows first,
 * because the map is built from them. Time matters in many of them: end times are set relative to
 * kNow, and the driver's waits let countdowns and request intervals run. A last test, outside the
 * fixture, reads stronghold links.
 */
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/InstanceSources.h"
#include "game/common/model/Question.h"
#include "game/common/view/LinkElement.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/TroopTotals.h"
#include "game/legionwar/view/HoldLink.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/Probe.h"
#include "tests/support/RecordingPrompts.h"

#include <functional>

namespace qf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using R = E_GUILD_WAR_RESPONSE;
using WarEvent = HandlerLegionEvent;

// The id of the player's own guild: a stronghold delivered with it counts as ours.
constexpr int64_t kOurs = 401;
constexpr int64_t kSelf = 77;

/// The guild handler's war, fed as the message queue feeds it, in the fight of a war whose guild is signed up.
class LegionNewWarTest : public GuiTest {
protected:
    // The handlers are singletons that keep their state between tests, so the constructor puts
    // each into a known state. The recording of requests and events is hooked up last, which keeps
    // the setup's own traffic out of the lists.
    LegionNewWarTest() {
        IMsgMgr::getInstance()->initialize();
        LegionConfig& config = *LegionConfig::getInstance();
        // Four troops at most: this is why the own list has four slots in the tests below.
        config.m_nMaxTroopsNum = 4;
        // The player's level of 30, set below, is above this level for taking part.
        config.m_nOpenLevel = 10;
        legion.initialize();
        legion.reset();
        // Ties the server's clock to kNow at the present local time, so that kNow + 60 lies a
        // minute ahead for the countdowns.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        Prompts::connect(&prompts);
        auto& profile = HandlerRole::getInstance()->editProfile();
        profile.playerId = kSelf;
        profile.guildId = kOurs;
        profile.level = 30;
        // Editing the profile raises nothing by itself. The event tells the handlers of the new
        // guild, and the dispatch delivers it before the test goes on.
        HandlerRole::getInstance()->invokeEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
        EventDispatcherMgr::getInstance()->dispatchEvents();
        // Requests are noted just before they are sent, so they are recorded although no
        // connection exists.
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &probe,
                                              [this](const IMsgMgrEvent& event) { sent.push_back(event.msgId); });
        for (const auto& name : {WarEvent::LEGION_NEWWAR_HOLD, WarEvent::LEGION_NEWWAR_MAIN,
                                 WarEvent::LEGION_NEWWAR_MILITARY, WarEvent::LEGION_NEWWAR_CARDGROUP_EDIT,
                                 WarEvent::LEGION_NEWWAR_CARDGROUP_VIEW, WarEvent::LEGION_NEWWAR_CARDGROUP_UPDATE,
                                 WarEvent::LEGION_NEWWAR_CARDS_INFO, WarEvent::LEGION_NEWWAR_SIGNUP})
            listening.listen(legion, name,
                             [this](const HandlerLegionEvent& event) { events.emplace_back(event.getName()); });
        listening.listen(*HandlerCommon::getInstance(), HandlerCommonEvent::NEW_NOTICE,
                         [this](const HandlerCommonEvent&) { ++marquees; });
    }

    // Undoes the constructor for the singletons that live on. The probe and the prompts are
    // members of the fixture, so both are disconnected before they are destroyed; otherwise a
    // later message would reach an object that is gone.
    ~LegionNewWarTest() override {
        IMsgMgr::getInstance()->unregisterEvent(&probe);
        Prompts::connect(nullptr);
        legion.terminate();
        *LegionConfig::getInstance() = LegionConfig{};
        HandlerRole::getInstance()->editProfile() = {};
        IMsgMgr::getInstance()->terminate();
    }

    // The times place the war in its fight: sign-up and fight began in the past, the reward and
    // the end lie ahead. first and last mark where a summary split into parts begins and ends, and
    // both are 1 for a summary in one piece.
    static MsgGuildWarSummaryRes summary(uint8_t first, uint8_t last, std::vector<HoldPos> holds) {
        MsgGuildWarSummaryRes message;
        message.warId = 7;
        message.signUpTime = kNow - 200;
        message.fightTime = kNow - 100;
        message.rewardTime = kNow + 1000;
        message.endTime = kNow + 2000;
        message.resetMap = first;
        message.buildMap = last;
        message.holds = std::move(holds);
        return message;
    }

    // A complete answer for a signed-up guild with 300 points. Strongholds that are not named get
    // no owner or state from it.
    static MsgGuildWarMainInfoNewRes header(std::vector<GuildWar_Holds_Simple> holds = {}) {
        MsgGuildWarMainInfoNewRes main;
        main.isSignedUp = 1;
        main.endTime = kNow + 2000;
        main.guildPoints = 300;
        main.isHeader = 1;
        main.holds = std::move(holds);
        return main;
    }

    // A troop with a real id is placed at stronghold 3 and an empty one at 0. An end of 0 means
    // that the state has no countdown.
    static GuildWar_Troop_Summary troop(int32_t id, int32_t state, int64_t end = 0) {
        return {.troopId = id, .status = state, .holdId = id > 0 ? 3 : 0, .statusEndTime = end};
    }

    // The summary comes first, since it starts the war, and the main information second. That
    // answer also starts the waiting time for the next request of its kind, which the test of the
    // thirty seconds relies on.
    void startFight() {
        deliverMessage(summary(1, 1, {}));
        deliverMessage(header());
        sent.clear();
        events.clear();
    }

    void clearRequests() { legion.reset(); }

    HandlerLegion& legion = *HandlerLegion::getInstance();
    RecordingPrompts prompts;
    IEventDispatcher listener;
    // Refers to the listener above, so it has to be declared after it: members are built in order
    // and destroyed in reverse, which ends the subscriptions while the listener still exists.
    Subscriptions listening{listener};
    std::vector<std::string> events;
    int marquees = 0;
    Probe probe;
    std::vector<MsgId> sent;
    // Sending without a connection logs an error. As a member, this is in place before the
    // constructor's body runs and covers the whole test.
    const ToleratedError unconnected{"send message"};
};

TEST_F(LegionNewWarTest, ASummaryInPartsBuildsTheMapOnceFromEveryPart) {
    // The summary names strongholds by type, so the type rows have to be loaded before it arrives.
    MemoryFiles files{{LegionConfig::kHoldTypeFile, "<r><Data><m_iID>1</m_iID><m_iType>1</m_iType></Data></r>"}};
    ASSERT_TRUE(LegionConfig::getInstance()->readNewWarHoldTypeConfig());
    // Three parts carry strongholds 1, 2 and 3; only the first is marked as the start and only the
    // third as the end. The map stays empty until the end mark and is then built from all three,
    // with one event.
    MsgGuildWarSummaryRes first = summary(1, 0, {{.holdId = 1, .holdTypeId = 1}});
    first.roads = {{.type = 1, .value = 2}};
    deliverMessage(first);
    deliverMessage(summary(0, 0, {{.holdId = 2, .holdTypeId = 1}}));
    EXPECT_TRUE(legion.war().m_newWarHolds.empty());
    deliverMessage(summary(0, 1, {{.holdId = 3, .holdTypeId = 1}}));
    EXPECT_EQ(legion.war().m_newWarHolds.size(), 3U);
    EXPECT_THAT(events, Contains("LEGION_NEWWAR_HOLD").Times(1));
    EXPECT_EQ(legion.war().m_newWarRoads.size(), 1U);
    EXPECT_TRUE(legion.war().m_newWarStarted);
    EXPECT_THAT(sent, Contains(MsgGuildWarMainInfoNewReq::ID)) << "after the start the main information follows";

    // A further end part without a start adds its position to the four now collected but does not
    // build again. Building needs a part that clears the map first, so the map keeps 3 strongholds
    // and no second event is raised.
    deliverMessage(summary(0, 1, {{.holdId = 4, .holdTypeId = 1}}));
    EXPECT_EQ(legion.war().m_newWarHoldPos.size(), 4U) << "appended";
    EXPECT_EQ(legion.war().m_newWarHolds.size(), 3U) << "but built only after a clear";
    EXPECT_THAT(events, Contains("LEGION_NEWWAR_HOLD").Times(1));
}

TEST_F(LegionNewWarTest, TheMainInformationWaitsThirtySecondsUnlessItFollowsARefusal) {
    startFight();
    // The interval counts from the last answer as well as from the player's own requests, so
    // startFight's delivery is enough to hold this one back.
    legion.requestNewWarMain();
    EXPECT_TRUE(sent.empty()) << "the answer has just come";
    // At 29 seconds the request is still held; the further 1.5 seconds bring it to 30.5, past the
    // limit.
    driver.wait(29);
    legion.requestNewWarMain();
    EXPECT_THAT(sent, Not(Contains(MsgGuildWarMainInfoNewReq::ID)));
    driver.wait(1.5F);
    legion.requestNewWarMain();
    EXPECT_THAT(sent, Contains(MsgGuildWarMainInfoNewReq::ID).Times(1));

    sent.clear();
    MsgGuildWarApplyRes refused;
    // The request of a moment ago has started the interval again, yet the refusal sends another at
    // once. It has to, because the sign-up shown no longer agrees with the server.
    refused.result = R::SignUpOver;
    deliverMessage(refused);
    EXPECT_THAT(sent, ElementsAre(MsgGuildWarMainInfoNewReq::ID)) << "the shown sign-up follows the server";
    EXPECT_EQ(prompts.texts().size(), 1U) << "the refusal is told";
}

TEST_F(LegionNewWarTest, OwnersStatesAndACaptureFollowTheMainInformation) {
    // The map needs type rows: they come from the stronghold table.
    legion.reset();
    MemoryFiles files{
        {LegionConfig::kHoldTypeFile, "<r><Data><m_iID>1</m_iID><m_iType>1</m_iType><m_iLev>1</m_iLev></Data></r>"}};
    ASSERT_TRUE(LegionConfig::getInstance()->readNewWarHoldTypeConfig());
    // The types are loaded before this, as the map is built as soon as the summary is complete.
    deliverMessage(summary(1, 1, {{.holdId = 1, .holdTypeId = 1}, {.holdId = 2, .holdTypeId = 1, .y = 10}}));
    // Its protection ended a second ago, so neither the protected state nor its end time may
    // remain. What is left is that the guild owns the stronghold and has just taken it.
    GuildWar_Holds_Simple taken{.holdId = 1, .holdState = 2, .guildId = kOurs, .statusEndTime = kNow - 1};
    // The name holds angle brackets, which would be read as markup in a label, so they must be
    // stored in escaped form.
    taken.guildName = "Ember <Hall>";
    // No guild id, so the monsters own this one; its battle still has 60 seconds to run, and that
    // end time is kept.
    GuildWar_Holds_Simple battle{.holdId = 2, .holdState = 1, .statusEndTime = kNow + 60};
    deliverMessage(header({taken, battle}));

    const HoldPointCfg& ours = *legion.getNewWarHoldPoint(1);
    EXPECT_EQ(ours.flags, HOLD_STATE_GUILD | HOLD_STATE_CAPTURED) << "the protection has run out";
    EXPECT_EQ(ours.stateEndTime, 0);
    EXPECT_EQ(ours.ownerName, "Ember &lt;Hall&gt;");
    const HoldPointCfg& fought = *legion.getNewWarHoldPoint(2);
    EXPECT_EQ(fought.flags, HOLD_STATE_MONSTER | HOLD_STATE_BATTLE);
    EXPECT_EQ(fought.stateEndTime, kNow + 60);
    EXPECT_TRUE(legion.war().m_newWarSignedUp);
    EXPECT_EQ(legion.war().m_newWarGuildPoints, 300);

    driver.wait(31);
    // The same owner is delivered again. The captured flag marks the change of owner only, so it
    // disappears while the ownership flag stays.
    deliverMessage(header({taken}));
    EXPECT_EQ(legion.getNewWarHoldPoint(1)->flags, HOLD_STATE_GUILD) << "owned before";
}

TEST_F(LegionNewWarTest, APlayerWithoutAGuildSeesNoCaptureOfAnUnownedStronghold) {
    // The profile is changed after the fixture's setup, so the event has to be raised and
    // dispatched again for the handler to learn of it.
    HandlerRole::getInstance()->editProfile().guildId = 0;
    HandlerRole::getInstance()->invokeEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
    EventDispatcherMgr::getInstance()->dispatchEvents();
    MemoryFiles files{{LegionConfig::kHoldTypeFile, "<r><Data><m_iID>1</m_iID><m_iType>1</m_iType></Data></r>"}};
    ASSERT_TRUE(LegionConfig::getInstance()->readNewWarHoldTypeConfig());
    deliverMessage(summary(1, 1, {{.holdId = 1, .holdTypeId = 1}}));
    // The stronghold has no guild id, and neither has the player. Comparing the two ids alone
    // would make them equal and show a capture, so an id of 0 must not count as a guild.
    deliverMessage(header({{.holdId = 1}}));
    EXPECT_EQ(legion.getNewWarHoldPoint(1)->flags, HOLD_STATE_MONSTER) << "no guild took it";
}

TEST_F(LegionNewWarTest, DetailsRaiseTheDefenceByLevelAndAGarrisonKeepsWithinItsPlaces) {
    // The type has 2 defence places and 1 attack place at level 0. The added numbers replace the
    // 2: level 1 has 3 places and level 2 has 4. The costs 80 and 160 are the prices of reaching
    // level 1 and level 2.
    MemoryFiles files{{LegionConfig::kHoldTypeFile,
                       "<r><Data><m_iID>1</m_iID><m_iType>1</m_iType>"
                       "<m_iDefGroupNum>2</m_iDefGroupNum><m_iAtkGroupNum>1</m_iAtkGroupNum>"
                       "<m_vAddCardNum>[3,4]</m_vAddCardNum><m_vCostPoint>[80,160]</m_vCostPoint>"
                       "</Data></r>"}};
    ASSERT_TRUE(LegionConfig::getInstance()->readNewWarHoldTypeConfig());
    deliverMessage(summary(1, 1, {{.holdId = 1, .holdTypeId = 1}}));
    // The reference is taken once and read after each delivery, so details must update the
    // stronghold in place and not rebuild the map.
    const HoldPointCfg& hold = *legion.getNewWarHoldPoint(1);
    const struct {
        int32_t level;
        int32_t defCap;
        int32_t nextDefCap;
        int32_t nextCost;
    } levels[] = {{0, 2, 3, 80}, {1, 3, 4, 160}, {2, 4, 0, 0}};
    // With 5 defenders, 2, 3 and 4 places leave 3, 2 and 1 waiting. At the highest level there is
    // no next one, so both its places and its cost read 0.
    for (const auto& [level, defCap, nextDefCap, nextCost] : levels) {
        MsgGuildWarHoldDetailsRes details;
        details.details = {{.holdId = 1, .nextPointTime = kNow - 1, .level = level, .defenderCount = 5}};
        deliverMessage(details);
        EXPECT_EQ(hold.defCap, defCap) << level;
        EXPECT_EQ(hold.nextDefCap, nextDefCap) << level;
        EXPECT_EQ(hold.nextLevelCost, nextCost) << level;
        EXPECT_EQ(hold.defWaiting, 5 - defCap) << level;
        EXPECT_EQ(hold.pointTime, 0) << "a payout that has passed";
    }

    MsgGuildWarHoldTroopsRes garrison;
    garrison.holdId = 1;
    // The stronghold is still at level 2 from the loop. Two attackers for one place leave 1 listed
    // and 1 waiting; five monsters for four places leave 4 listed and 1 waiting.
    garrison.attackers = {troop(1, 4), troop(2, 3)};
    garrison.monsters = {troop(3, 4), troop(4, 4), troop(5, 4), troop(6, 4), troop(7, 4)};
    deliverMessage(garrison);
    EXPECT_EQ(legion.war().m_newWarAtkTroops.size(), 1U);
    EXPECT_EQ(legion.war().m_newWarMonsterTroops.size(), 4U);
    EXPECT_EQ(hold.atkWaiting, 1);
    EXPECT_EQ(hold.defWaiting, 1) << "the monsters count as the defence";
}

TEST_F(LegionNewWarTest, TheOwnListKeepsItsSlotsAndADeletedTroopLeavesAnEmptyOne) {
    startFight();
    // Two troops for four slots: the handler fills the rest with empty entries, so a view can use
    // fixed positions. A deck is asked for each real troop and for none of the empty slots.
    MsgGuildWarToopRes mine;
    mine.troops = {troop(11, TroopState::Home), troop(12, TroopState::Marching)};
    deliverMessage(mine);
    ASSERT_EQ(legion.getMyTroops().size(), 4U);
    EXPECT_EQ(legion.getMyTroops()[2].troopId, kEmptyTroopId);
    EXPECT_THAT(sent, ElementsAre(MsgGuildWarCheckTroopReq::ID, MsgGuildWarCheckTroopReq::ID));
    // Asking for the empty id returns the first free slot, here the third, where a new troop can
    // go. Id 0 is neither a troop nor a free slot.
    EXPECT_EQ(legion.getMyCardGroup(-1), &legion.getMyTroops()[2]);
    EXPECT_EQ(legion.getMyCardGroup(0), nullptr);

    // After the deletion of troop 11, troop 12 moves up to the first slot and an empty one is
    // added at the end. The size stays 4, and the real troops stay in front.
    MsgGuildWarToopOptRes deleted;
    deleted.troopId = 11;
    deliverMessage(deleted);
    ASSERT_EQ(legion.getMyTroops().size(), 4U);
    EXPECT_EQ(legion.getMyTroops()[0].troopId, 12);
    EXPECT_EQ(legion.getMyTroops()[3].troopId, kEmptyTroopId);
}

// A deck can arrive because the player wants to edit it or as a mere refresh, and the answer looks
// the same. The handler remembers the wish from the request, and an answer uses it up or cancels
// it.
TEST_F(LegionNewWarTest, OnlyTheDeckFetchedToEditOpensTheEditorAndARefusalDisarmsIt) {
    startFight();
    MsgGuildWarCheckTroopRes deck;
    deck.troopId = 11;
    deck.group.playerId = kSelf;
    deck.group.name = "A very long name of thirty-three b";
    deliverMessage(deck);
    EXPECT_THAT(events, ElementsAre("LEGION_NEWWAR_CARDGROUP_UPDATE")) << "a refresh";
    // The name is longer than the limit and is cut to exactly kMaxNameBytes.
    EXPECT_EQ(legion.getMyMirroCardGroup(11)->name.str().size(), LegionNewWar::kMaxNameBytes);
    EXPECT_EQ(legion.getMyMirroCardGroup(11)->name.str().find('<'), std::string::npos) << "no markup stored";

    // The last argument asks for the editor. The refusal has to forget that wish; otherwise the
    // next refresh would open an editor for which the player is no longer waiting.
    legion.requestNewWarGetGroupCard(11, 0, true);
    MsgGuildWarCheckTroopRes refused = deck;
    refused.result = R::WrongTroop;
    deliverMessage(refused);
    events.clear();
    deliverMessage(deck);
    EXPECT_THAT(events, ElementsAre("LEGION_NEWWAR_CARDGROUP_UPDATE")) << "disarmed by the refusal";

    legion.requestNewWarGetGroupCard(11, 0, true);
    deliverMessage(deck);
    // The update comes before the edit event, so the editor opens on the deck just stored.
    EXPECT_THAT(events, ElementsAre("LEGION_NEWWAR_CARDGROUP_UPDATE", "LEGION_NEWWAR_CARDGROUP_EDIT"));
    legion.setPlayerCardGroup(deck.group);
    // The event for viewing a deck is queued and needs the dispatch to arrive.
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(events.back(), "LEGION_NEWWAR_CARDGROUP_VIEW") << "a name of its own";
}

TEST_F(LegionNewWarTest, TheCountdownCatchesEveryArrivalSinceItsLastRun) {
    startFight();
    MsgGuildWarToopRes mine;
    // The arrivals are 1 and 3 seconds ahead, and the wait of 5 covers both. A countdown that
    // looked only for an end equal to the present second could miss one if a run came late, so the
    // span since the last run is checked.
    mine.troops = {troop(11, TroopState::Marching, kNow + 1), troop(12, TroopState::Returning, kNow + 3)};
    deliverMessage(mine);
    // The list has already asked for both decks; emptied here, the record shows only what the
    // arrivals ask for.
    sent.clear();
    marquees = 0;
    driver.wait(5);
    EXPECT_THAT(sent, Contains(MsgGuildWarCheckTroopReq::ID).Times(2)) << "both arrivals, whatever the runs' instants";
    // A lower bound, as other notices may also be shown during the wait.
    EXPECT_GE(marquees, 2);
}

TEST_F(LegionNewWarTest, AnArrivalAsksForTheListsOnlyWhileTheGuildsScreenIsOnTheStack) {
    bool guildScreen = false;
    // The handler asks this hook whether the guild's screen is on the stack, so the test can
    // answer for the screens.
    legion.newWarHooks.isGuildScreenShown = [&guildScreen] { return guildScreen; };
    startFight();
    MsgGuildWarToopRes mine;
    // The first troop arrives within the first wait of 5 seconds and the second within the next,
    // so each pass of the loop sees one arrival: first elsewhere, then on the guild's screen.
    mine.troops = {troop(11, TroopState::Marching, kNow + 3), troop(12, TroopState::Marching, kNow + 8)};
    deliverMessage(mine);
    for (const bool onGuildScreen : {false, true}) {
        SCOPED_TRACE(onGuildScreen ? "on the guild's screen" : "elsewhere");
        guildScreen = onGuildScreen;
        sent.clear();
        driver.wait(5);
        EXPECT_THAT(sent, Contains(MsgGuildWarCheckTroopReq::ID)) << "the troop's own deck, wherever the player is";
        // The lists are of use only on the guild's screen, so elsewhere none may be asked for;
        // there, one request of each kind is expected for the single arrival.
        const auto refreshes = onGuildScreen ? 1 : 0;
        EXPECT_THAT(sent, Contains(MsgGuildWarToopReq::ID).Times(refreshes));
        EXPECT_THAT(sent, Contains(MsgGuildWarHoldDetailsReq::ID).Times(refreshes));
    }
}

// The server names cards and heroes by 64-bit ids, while the rest of the client uses 32-bit ones.
// The pool hands out a short id for each copy and translates both ways; the flag says whether a
// card (true) or a hero (false) is meant.
TEST_F(LegionNewWarTest, ThePoolGivesFreshIdsEachTimeAndResetForgetsTheWholeWar) {
    startFight();
    MsgGetGuildWarCardsRes first;
    first.isFirstPart = 1;
    first.cards = {{.cardInsId = 9001, .hp = 50, .cardDefId = 101}};
    first.heroes = {{.heroInsId = 8001, .hp = 70}};
    deliverMessage(first);
    // The pool is announced only when its last part is in, so no view sees half of it.
    EXPECT_THAT(events, Not(Contains("LEGION_NEWWAR_CARDS_INFO")));
    MsgGetGuildWarCardsRes last;
    last.isLastPart = 1;
    last.cards = {{.cardInsId = 9002, .cardDefId = 102}};
    deliverMessage(last);
    EXPECT_THAT(events, Contains("LEGION_NEWWAR_CARDS_INFO"));
    const int32_t card = legion.getInstanceID32(9001, true);
    // An id of -1 means that the pool does not hold the copy.
    ASSERT_NE(card, -1);
    EXPECT_EQ(legion.getInstanceID64(card, true), 9001);
    EXPECT_EQ(legion.getNewWarCardInfo(card)->cardDefId, 101);
    ASSERT_NE(legion.getInstanceID32(9002, true), -1);

    InstanceProvider& copies = InstanceSources::of(GameDefine::INSTANCE_SRC_LEGION_NEW_WAR);
    // The provider gives out the pool's own record, not a copy of it, so changes to the pool are
    // seen through both.
    EXPECT_EQ(copies.findCard(card), legion.getNewWarCardInfo(card));
    EXPECT_EQ(copies.getState(InstanceKind::Card, card)->hp, 50);
    EXPECT_EQ(copies.listInstances(InstanceKind::Card, kEmptyTroopId).size(), 2U);

    driver.wait(3);
    // A first part empties the pool and hands out new ids, even for a card that was there before.
    // A short id kept from an earlier pool must not be used after this.
    deliverMessage(first);
    EXPECT_NE(legion.getInstanceID32(9001, true), card) << "a new id each time";
    EXPECT_EQ(legion.getInstanceID32(9002, true), -1) << "the first part starts the pool anew";

    legion.setPlayerCardGroup(MirroCardGroup{.playerId = 5});
    legion.reset();
    EXPECT_EQ(legion.getInstanceID32(9001, true), -1);
    EXPECT_EQ(legion.getPlayerCardGroup().playerId, 0);
    // After the reset the own list is not empty but has its four slots again, as the views expect.
    EXPECT_EQ(legion.getMyTroops().size(), 4U);
    EXPECT_EQ(legion.getNewWarStage(), NEWWAR_STAGE_OVER);
}

// An update names the copy by its 64-bit id, and its kind decides which record and which fields
// the values mean. The type numbers are read per kind, so the same number can mean different
// fields.
TEST_F(LegionNewWarTest, ACopysUpdatesReachItsPoolEntryAndItsRecord) {
    startFight();
    MsgGetGuildWarCardsRes pool;
    pool.isFirstPart = 1;
    pool.isLastPart = 1;
    pool.heroes = {{.heroInsId = 8001}};
    pool.cards = {{.cardInsId = 9001, .gems = {0, 0}}};
    deliverMessage(pool);
    const int32_t hero = legion.getInstanceID32(8001, false);
    const int32_t card = legion.getInstanceID32(9001, true);
    events.clear();

    MsgGuildWarCardsUpdate update;
    update.instanceId = 8001;
    update.updateType = 1;
    // For this kind of update, type 6 writes the second innate skill and type 2 the time of death.
    // The first skill was not named and stays 0.
    update.values = {{.type = 6, .value = 44}, {.type = 2, .value = 123}};
    deliverMessage(update);
    EXPECT_THAT(legion.getNewWarHeroInfoByInsId(hero)->innateSkills, ElementsAre(0, 44));
    EXPECT_EQ(legion.getNewWarHeroInfoByInsId(hero)->deathTime, 123);

    update.instanceId = 9001;
    update.updateType = 4;
    // Type 1 sets the second of the two gems to 77. Type 5 would lie beyond the card's gems, so
    // its value 78 is dropped and the list does not grow.
    update.values = {{.type = 1, .value = 77}, {.type = 5, .value = 78}};
    deliverMessage(update);
    EXPECT_THAT(legion.getNewWarCardInfoByInsId(card)->gems, ElementsAre(0, 77));

    // The events stood at 2 after the two real updates; kind 0 leaves them there, while the
    // unknown kind 9 below makes 3.
    update.updateType = 0;
    deliverMessage(update);
    EXPECT_EQ(events.size(), 2U) << "kind 0 changes nothing and tells nothing";
    update.updateType = 9;
    deliverMessage(update);
    EXPECT_EQ(events.size(), 3U) << "an unknown kind changes nothing but is told";
    EXPECT_THAT(legion.getNewWarCardInfoByInsId(card)->gems, ElementsAre(0, 77));

    // This kind takes the card out of the pool, so both the record and the translation of its id
    // must be gone.
    update.updateType = 6;
    deliverMessage(update);
    EXPECT_EQ(legion.getNewWarCardInfo(card), nullptr);
    EXPECT_EQ(legion.getInstanceID32(9001, true), -1);
}

// A button that shows a copy rising by its countdown, or cured, tells the war: the pool's copy follows, so that the
// war's screens show it standing and the next refill does not raise it again.
TEST_F(LegionNewWarTest, ACopyRaisedOrCuredOnItsButtonStandsInThePool) {
    // The highest life is worked out from the hero and card tables, so they have to be loaded
    // before the views are built.
    ASSERT_TRUE(HeroConfig::getInstance()->initialize());
    ASSERT_TRUE(CardConfig::getInstance()->initialize());
    startFight();
    constexpr int32_t kFallen = 100, kHeroType = 5, kHeroLevel = 1, kCardDef = 712;
    LegionConfig& config = *LegionConfig::getInstance();
    config.m_nReliveHeroHpPercent = 50;
    config.m_nReliveCardHpPercent = 40;
    MsgGetGuildWarCardsRes pool;
    pool.isFirstPart = 1;
    pool.isLastPart = 1;
    pool.heroes = {{.heroInsId = 8001, .heroType = kHeroType, .level = kHeroLevel, .hp = 0, .deathTime = kFallen}};
    pool.cards = {{.cardInsId = 9001, .hp = 0, .cardDefId = kCardDef, .deathTime = kFallen}};
    deliverMessage(pool);
    const int32_t hero = legion.getInstanceID32(8001, false);
    const int32_t card = legion.getInstanceID32(9001, true);
    // These views work out the highest life independently of the pool's update, and give the
    // numbers to compare with.
    HeroData heroView;
    ASSERT_TRUE(heroView.initWithHeroInstId(hero, kHeroLevel, true, GameDefine::INSTANCE_SRC_LEGION_NEW_WAR));
    CardData cardView;
    ASSERT_TRUE(cardView.initWithCardInsId(card, true, GameDefine::INSTANCE_SRC_LEGION_NEW_WAR));
    // The copies start with life 0. If the highest life were 0 too, the checks below would pass
    // without anything having been raised, so the test stops here in that case.
    ASSERT_GT(heroView.m_nMaxHp, 0);
    ASSERT_GT(cardView.m_iMaxHp, 0);

    InstanceProvider& war = InstanceSources::of(GameDefine::INSTANCE_SRC_LEGION_NEW_WAR);
    war.onRelived(InstanceKind::Hero, hero);
    war.onRelived(InstanceKind::Card, card);
    EXPECT_EQ(legion.getNewWarHeroInfoByInsId(hero)->deathTime, 0);
    // The share is taken in whole numbers, multiplied before the division: a highest life of 1001
    // at 50 percent gives 500.
    EXPECT_EQ(legion.getNewWarHeroInfoByInsId(hero)->hp, heroView.m_nMaxHp * 50 / 100);
    EXPECT_EQ(legion.getNewWarCardInfoByInsId(card)->deathTime, 0);
    EXPECT_EQ(legion.getNewWarCardInfoByInsId(card)->hp, cardView.m_iMaxHp * 40 / 100);

    // A cure, unlike a revival, restores the whole life and takes no percentage.
    war.onRecovered(InstanceKind::Hero, hero);
    EXPECT_EQ(legion.getNewWarHeroInfoByInsId(hero)->hp, heroView.m_nMaxHp);
}

TEST_F(LegionNewWarTest, AReviveCostsTheConfiguredPriceWhateverTheCopysState) {
    startFight();
    LegionConfig& config = *LegionConfig::getInstance();
    config.m_nReliveCardCostCash = 30;
    config.m_nReliveHeroCostCash = 50;
    MsgGetGuildWarCardsRes pool;
    pool.isFirstPart = 1;
    pool.isLastPart = 1;
    // The hero fell ten seconds ago, the first card is alive with 12 life, and the second died
    // long ago. The price must be the same for a kind in all these states.
    pool.heroes = {{.heroInsId = 8001, .hp = 0, .deathTime = kNow - 10}};
    pool.cards = {{.cardInsId = 9001, .hp = 12, .deathTime = 0}, {.cardInsId = 9002, .hp = 0, .deathTime = 1}};
    deliverMessage(pool);
    // An id that the pool does not hold: it has to be priced as well, so the price cannot depend
    // on finding the copy.
    constexpr int kMissing = 123456;

    // No count-down stands in this war, so the revive controls stay up on living copies and long-dead ones.
    const InstanceProvider& war = InstanceSources::of(GameDefine::INSTANCE_SRC_LEGION_NEW_WAR);
    const struct {
        InstanceKind kind;
        int insId;
        int64_t cash;
    } cases[] = {
        {InstanceKind::Hero, legion.getInstanceID32(8001, false), 50},
        {InstanceKind::Card, legion.getInstanceID32(9001, true), 30},
        {InstanceKind::Card, legion.getInstanceID32(9002, true), 30},
        {InstanceKind::Card, kMissing, 30},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.insId);
        const std::optional<CarePrice> price = war.getRelivePrice(expected.kind, expected.insId);
        // Stops before the price is read, as an empty optional must not be dereferenced.
        ASSERT_TRUE(price.has_value());
        EXPECT_EQ(price->cash, expected.cash);
        EXPECT_EQ(price->gold, 0);
    }
}

} // namespace
} // namespace qf

namespace qf {
namespace {

TEST_F(LegionNewWarTest, RankClaimsSayWhyTheyAreRefusedAndResetKeepsOnlyThePlayersClaimStateAndPointsLog) {
    startFight();
    // These events are not among those that the fixture records, so the test adds them to the same
    // list.
    for (const auto& name :
         {WarEvent::GET_REWARD, WarEvent::LEGION_NEWWAR_WAREHOUSE_UPDATE, WarEvent::LEGION_NEWWAR_REPORT})
        listening.listen(legion, name,
                         [this](const HandlerLegionEvent& event) { events.emplace_back(event.getName()); });
    MsgGWRankInfoRes ranking;
    ranking.rankType = GW_REWARD_GUILD;
    ranking.listKey = 4;
    // A rank of 1 with no claim yet makes the reward available, which the refusal below must not
    // change.
    ranking.myRank = 1;
    deliverMessage(ranking);
    legion.requestGWRankInfoReq(GW_REWARD_GUILD);
    EXPECT_THAT(sent, Contains(MsgGWRankInfoReq::ID));

    MsgGWGetRewardRes claim;
    claim.rankType = GW_REWARD_GUILD;
    claim.result = R::AlreadyClaimed;
    deliverMessage(claim);
    EXPECT_TRUE(legion.rankings().isCanGetAward(GW_REWARD_GUILD)) << "a refusal leaves the flag";
    EXPECT_THAT(events, Not(Contains("GET_REWARD")));
    // Only an accepted claim uses up the reward and raises the event.
    claim.result = R::Ok;
    deliverMessage(claim);
    EXPECT_FALSE(legion.rankings().isCanGetAward(GW_REWARD_GUILD));
    EXPECT_THAT(events, Contains("GET_REWARD"));

    MsgGuildWarCheckStorageRes storage;
    storage.rewards = {{.kind = ERewardItemType::Gold, .id = 0, .count = 500}};
    deliverMessage(storage);
    // Prompts shown so far are counted, so that only those from the refused claim would make a
    // difference.
    const size_t toldBefore = prompts.texts().size();
    MsgGuildWarGetStorageRes claimAll;
    claimAll.result = R::NoReward;
    deliverMessage(claimAll);
    EXPECT_EQ(prompts.texts().size(), toldBefore) << "a refused claim of all tells nothing";
    EXPECT_THAT(events, Contains("LEGION_NEWWAR_WAREHOUSE_UPDATE"));
    EXPECT_EQ(legion.records().m_newWarWareHouseState, WAREHOUSE_UNCLAIMED);
    claimAll.result = R::Ok;
    deliverMessage(claimAll);
    // The state changes to claimed, but the one reward stays in the list, so a view can go on
    // showing what was received.
    EXPECT_EQ(legion.records().m_newWarWareHouseState, WAREHOUSE_CLAIMED);
    EXPECT_EQ(legion.records().m_newWarWareHouse.size(), 1U) << "the rewards stay in view";

    MsgGuildWarPointsDetailRes points;
    points.entries.resize(2);
    deliverMessage(points);
    MsgGuildWarReportRes reports;
    // The reports come in pages. The first has one entry and no end mark, so nothing is told; the
    // second is marked as an addition and as the last, so its entry joins the first and makes 2.
    reports.reports.resize(1);
    deliverMessage(reports);
    EXPECT_THAT(events, Not(Contains("LEGION_NEWWAR_REPORT"))) << "only a list's last page tells";
    reports.isAppend = 1;
    reports.isLastPart = 1;
    deliverMessage(reports);
    EXPECT_THAT(events, Contains("LEGION_NEWWAR_REPORT"));
    EXPECT_EQ(legion.records().reports.size(), 2U);

    legion.reset();
    EXPECT_EQ(legion.rankings().getMyRankGrade(GW_REWARD_GUILD), 0);
    EXPECT_EQ(legion.rankings().getRankVersion(GW_REWARD_GUILD), 0);
    EXPECT_TRUE(legion.records().m_newWarWareHouse.empty());
    EXPECT_TRUE(legion.records().reports.empty());
    // The claim state and the points log outlive the reset, but each is tied to the player it was
    // received for.
    EXPECT_EQ(legion.getWareHouseState(), WAREHOUSE_CLAIMED) << "kept until the next answer";
    EXPECT_EQ(legion.getPointDetails().size(), 2U);
    // Only the id is changed, and no event is raised. The getters compare the owner whenever they
    // are read, so another player on the same client sees neither the claim nor the log.
    HandlerRole::getInstance()->editProfile().playerId = kSelf + 1;
    EXPECT_EQ(legion.getWareHouseState(), WAREHOUSE_UNCLAIMED) << "not another player's";
    EXPECT_TRUE(legion.getPointDetails().empty());
}

TEST_F(LegionNewWarTest, ThePointsLogIsAskedForOnlyWhileTheWarRunsForASignedUpGuild) {
    startFight();
    legion.requestNewWarPointsDetail();
    EXPECT_THAT(sent, Contains(MsgGuildWarPointsDetailReq::ID));
    sent.clear();
    // Stage and times stay as they were; only the sign-up is taken away, and that alone must stop
    // the request.
    MsgGuildWarMainInfoNewRes notSigned = header();
    notSigned.isSignedUp = 0;
    deliverMessage(notSigned);
    legion.requestNewWarPointsDetail();
    EXPECT_THAT(sent, Not(Contains(MsgGuildWarPointsDetailReq::ID)));
}

// The war's equipment reaches a troop's totals for the copies that the pool holds, and the deck's own equipment those
// that it does not.
TEST_F(LegionNewWarTest, ATroopsTotalsCarryTheWarsEquipmentOfThePoolsCopies) {
    ASSERT_TRUE(CardConfig::getInstance()->initialize());
    constexpr int32_t kCardDef = 100;
    constexpr int32_t kTroopId = 3;
    // Fills every attribute that the list has room for with the same 5000, so that the attack is
    // certain to be among those raised.
    EquipModifiers worn;
    for (size_t attr = 0; attr < EquipModifiers::max_size(); ++attr)
        worn.push_back({.first = 0, .second = 5000});
    // Delivers a pool with a single card, then a deck that always holds card 9001. A pooledCard of
    // 9001 puts the deck's card in the pool, and 9002 leaves it out. As each pool is both first
    // and last part, it replaces the one before.
    const auto totalsWith = [&](const EquipModifiers& poolEquipment, const EquipModifiers& deckEquipment,
                                int64_t pooledCard) {
        MsgGetGuildWarCardsRes pool;
        pool.isFirstPart = 1;
        pool.isLastPart = 1;
        pool.cards = {{.cardInsId = pooledCard, .hp = 1, .cardDefId = kCardDef}};
        pool.equipModifiers = poolEquipment;
        deliverMessage(pool);
        MsgGuildWarCheckTroopRes deck;
        deck.troopId = kTroopId;
        deck.group.cards = {{.cardInsId = 9001, .hp = 1, .cardDefId = kCardDef}};
        deck.group.equipModifiers = deckEquipment;
        deliverMessage(deck);
        return TroopTotals::of(legion, kTroopId);
    };
    startFight();
    const TroopTotals bare = totalsWith({}, {}, 9001);
    // A power of 0 would mean that the card was not worked out at all, and the comparisons below
    // would say nothing.
    ASSERT_GT(bare.power, 0);
    const TroopTotals pooled = totalsWith(worn, {}, 9001);
    EXPECT_GT(pooled.atk, bare.atk);
    // Built from the deck, its own equipment counts, and the pool's does not.
    EXPECT_EQ(totalsWith(worn, {}, 9002).atk, bare.atk);
    // The same modifiers give the same attack, whether they come with the pool or with the deck.
    EXPECT_EQ(totalsWith({}, worn, 9002).atk, pooled.atk);
    CardConfig::getInstance()->terminate();
}

// The refusal SupportExists becomes a question only if a reinforcement is known for that
// stronghold. The list has one for stronghold 3, so 3 asks and 4 merely shows a notice; both count
// as handled.
TEST_F(LegionNewWarTest, AStrongholdWithAReinforcementOffersToJoinItOrToCancel) {
    MsgGuildWarReinListRes list;
    list.reinforcements = {{.holdId = 3, .name = NameBlock<36>("Ada"), .gatherId = 12}};
    deliverMessage(list);
    EXPECT_TRUE(legion.notify(R::SupportExists, 3, "S-Call"));
    ASSERT_EQ(prompts.confirmed.size(), 1U);
    EXPECT_EQ(prompts.confirmed[0].yesText, tr("LEGION_NEWWAR_MILITARY_U_TAB_LEGIONGROUP"));
    EXPECT_EQ(prompts.confirmed[0].noText, std::string(Question::STR_CANCEL));
    EXPECT_FALSE(prompts.confirmed[0].closeButton);

    EXPECT_TRUE(legion.notify(R::SupportExists, 4, "S-Call"));
    EXPECT_EQ(prompts.confirmed.size(), 1U) << "without a reinforcement there the refusal is a notice";
    EXPECT_EQ(prompts.texts().size(), 1U);
}

// A call is found by its whole id: one whose id lies past 32 bits answers to no 32-bit id, not even its low half.
TEST_F(LegionNewWarTest, ACallIsFoundByItsWholeId) {
    // The low 32 bits of this id are 5, so a lookup that shortened the stored id would wrongly
    // find it under 5.
    constexpr int64_t kPastThirtyTwoBits = (int64_t{1} << 32) + 5;
    // A call stores only an index into these times: index 1 gives 1200 seconds. For a call that is
    // not found the duration is 0.
    LegionConfig::getInstance()->m_vSupportTime = {600, 1200};
    startFight();
    MsgGuildWarReinListRes list;
    list.reinforcements = {{.holdId = 3, .gatherId = kPastThirtyTwoBits, .status = 5, .durationIndex = 0},
                           {.holdId = 4, .gatherId = 9, .status = 5, .durationIndex = 1}};
    deliverMessage(list);
    ASSERT_EQ(legion.getNewWarGather().size(), 2U);
    EXPECT_EQ(legion.getGatherById(5), nullptr);
    EXPECT_EQ(legion.getNewWarGatherDuration(5), 0);
    ASSERT_NE(legion.getGatherById(9), nullptr);
    EXPECT_EQ(legion.getGatherById(9)->holdId, 4);
    EXPECT_EQ(legion.getNewWarGatherDuration(9), 1200);
}

// An answered order asks for the own troops again however short a while ago they were listed: without it the row
// would show the troop where it stood before the order until something else asks.
TEST_F(LegionNewWarTest, AnAnsweredOrderAsksForTheOwnTroopsRightAfterAList) {
    startFight();
    const auto answers = std::vector<std::pair<const char*, std::function<void()>>>{
        {"sent to a stronghold", [] { deliverMessage(MsgGuildWarFightRes{}); }},
        {"joined a call", [] { deliverMessage(MsgGuildWarJoinReinforcementsRes{}); }},
        {"call dismissed", [] { deliverMessage(MsgGuildWarRetreatReinRes{}); }},
    };
    for (const auto& [order, deliver] : answers) {
        // Makes sure that the waiting time is running at the start of each pass, whether or not
        // this call itself is sent. The second call is then held back, so a request seen
        // afterwards can only come from the answer.
        legion.requestNewWarMilitary(0);
        sent.clear();
        legion.requestNewWarMilitary(0);
        EXPECT_THAT(sent, Not(Contains(MsgGuildWarToopReq::ID))) << "the list was just asked for";
        deliver();
        EXPECT_THAT(sent, Contains(MsgGuildWarToopReq::ID).Times(1)) << order;
    }
}

// A garrison's monster names are cut to 32 bytes, and a cut that would split a letter's bytes ends before the letter:
// a name must not end in half a character.
TEST_F(LegionNewWarTest, AMonsterNameIsCutToThirtyTwoBytesAndNeverInsideALetter) {
    struct Case {
        std::string_view name;
        std::string_view stored;
    };
    // The letters before the last word take 29 bytes, and ü takes two in UTF-8. Gate ends at byte
    // 33 and loses its e. In Gaüe the ü fills bytes 32 and 33, so the cut falls back to 31. In Güe
    // it fills 31 and 32 and just fits.
    const Case cases[] = {
        {"Warden of the Sunken Ossuary Gate", "Warden of the Sunken Ossuary Gat"},
        {"Warden of the Sunken Ossuary Gaüe", "Warden of the Sunken Ossuary Ga"},
        {"Warden of the Sunken Ossuary Güe", "Warden of the Sunken Ossuary Gü"},
    };
    startFight();
    for (const auto& [name, stored] : cases) {
        GuildWar_Troop_Summary monster;
        monster.name = name;
        MsgGuildWarHoldTroopsRes garrison;
        garrison.monsters = {monster};
        deliverMessage(garrison);
        // Each garrison replaces the one before, so the name checked is at index 0 in every pass.
        ASSERT_EQ(legion.war().m_newWarMonsterTroops.size(), 1U);
        EXPECT_EQ(legion.war().m_newWarMonsterTroops[0].name.str(), stored) << name;
    }
}

// A stronghold link's id and extra are read from their leading number; one that begins with none reads as 0.
TEST(HoldLinkTest, ALinksIdAndExtraAreTheirLeadingNumbers) {
    struct Case {
        const char* id;
        const char* extra;
        int32_t holdId;
        int32_t gatherId;
    };
    // Text after the digits is ignored, so 12x gives 12, while x12 and an empty text give 0. A
    // leading minus belongs to the number: -4 stays -4 and is not turned into 0.
    for (const Case& c :
         {Case{"12", "3", 12, 3}, Case{"12x", "7 and on", 12, 7}, Case{"x12", "", 0, 0}, Case{"-4", "0", -4, 0}}) {
        const auto link = std::make_shared<LinkElement>(
            LinkElement::Target{.type = LinkElement::E_TYPE::Stronghold, .id = c.id, .extra = c.extra});
        RichLabelEvent event;
        event.element = link;
        const std::optional<HoldLink> clicked = HoldLink::clicked(event);
        // The result is empty when the click was on no stronghold link, so it is checked before it
        // is read.
        ASSERT_TRUE(clicked) << c.id;
        EXPECT_EQ(clicked->holdId, c.holdId) << c.id;
        EXPECT_EQ(clicked->gatherId, c.gatherId) << c.extra;
    }
}

} // namespace
} // namespace qf
