/*
 * Drives the HandlerPvpGods singleton with server messages and checks the state, prompts and
 * events that come out. The fixture starts the card tables, the message manager and the handler,
 * fixes the server clock at kNow and writes the events it listens for into a list of strings.
 * Tests deliver messages through the helpers or directly, then read the handler's getters. The
 * handler, the configs and the hooks are shared by the whole process, so whatever a test changes
 * there has to be undone before the next one.
 */
#include "game/gods/model/HandlerPvpGods.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/model/CardConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/InstanceSources.h"
#include "game/gods/model/PvpGodsConfig.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Heroes.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/RecordingPrompts.h"

namespace qf {
namespace {

using testing::ElementsAre;
using Gods = HandlerPvpGods;
using GodsEvent = HandlerPvpGodsEvent;

// Of the sample tables: a three-star knight, a four-star lich, and two five-star cards.
constexpr int32_t kKnight = 100;
constexpr int32_t kLich = 400;
constexpr int32_t kDragon = 700;
constexpr int32_t kBoneKing = 2100;

// Describes one slot of a ruin as the server sends it. The cards fill the defence from its first
// place on and must not outnumber its places; those not given keep their default. The artifacts
// are all set to the pair of -1.
GodRuinsSlotInfo slot(int32_t cardDefId, int64_t heroId, std::vector<int64_t> cards = {}, int32_t bootyLeft = 1) {
    GodRuinsSlotInfo info;
    info.cardDefId = cardDefId;
    info.bootyLeft = bootyLeft;
    info.defence.heroId = heroId;
    for (size_t place = 0; place < cards.size(); ++place)
        info.defence.cardIds[place] = cards[place];
    for (auto& artifact : info.defence.artifacts)
        artifact = {.key = -1, .value = -1};
    return info;
}

/// The handler as the message queue feeds it, over the sample card tables. Nothing is connected, so every request's
/// send fails.
class HandlerPvpGodsTest : public GuiTest {
protected:
    // The handler starts only once the card tables and the message manager are up. The listeners
    // come last, so nothing raised while starting is recorded.
    HandlerPvpGodsTest() {
        EXPECT_TRUE(CardConfig::getInstance()->initialize());
        IMsgMgr::getInstance()->initialize();
        gods.initialize();
        // Pairs kNow with the present local time, so that the times in the tests can be written as
        // offsets from kNow.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
        Prompts::connect(&prompts);
        // The handler itself is the listener's key. A test that registers more events under the
        // same key has them removed by the destructor's single unregisterEvent().
        gods.registerEvent(GodsEvent::PVP_GODS_JION_STATE_SET, &gods, [this](const GodsEvent& e) { heard("join", e); });
        gods.registerEvent(GodsEvent::PVP_GODS_END_CHALLAGE, &gods, [this](const GodsEvent& e) { heard("end", e); });
        gods.registerEvent(GodsEvent::PVP_GODS_SEARCH, &gods, [this](const GodsEvent& e) { heard("search", e); });
        gods.registerEvent(GodsEvent::PVP_DODS_AWARD, &gods, [this](const GodsEvent& e) { heard("award", e); });
    }

    // The handler outlives the fixture, while its listeners hold this and Prompts holds a pointer
    // to a member. Both are detached first, then the services stop in the reverse order of their
    // start.
    ~HandlerPvpGodsTest() override {
        gods.unregisterEvent(&gods);
        Prompts::connect(nullptr);
        gods.terminate();
        IMsgMgr::getInstance()->terminate();
        CardConfig::getInstance()->terminate();
    }

    // Records an event as its name, value and win flag: "end 1 1" is a won challenge.
    void heard(const char* name, const GodsEvent& event) {
        events.push_back(std::string(name) + " " + std::to_string(event.m_iValue) + " " +
                         std::to_string(event.getIsWin()));
    }

    // Sends the player's own ruins in the growing state with one challenge used and two bought. A
    // refusal carries the same contents, so that a test can show they are not taken over.
    void deliverInfo(std::vector<GodRuinsSlotInfo> slots, PlainResult result = PlainResult::Ok) {
        MsgGodRuinsGetUserInfoRes info;
        info.result = result;
        info.growEndTime = kNow + 100;
        info.protectEndTime = kNow + 200;
        info.ruins.slots = std::move(slots);
        info.ruins.growState = Gods::StateGrowing;
        info.ruins.usedChallenges = 1;
        info.ruins.boughtChallenges = 2;
        deliverMessage(info);
    }

    // Sends the result of one fought slot. The attacking hero is always 31 with 400 hit points,
    // the two defending cards have 0 and 5 and the defending hero 9; the tests expect these
    // numbers.
    void deliverSlotResult(int32_t slotNumber, std::vector<KEY_VAL> cards, int32_t firstNumber = 0) {
        MsgGodRuinschallengeRes answer;
        answer.unused1 = firstNumber;
        answer.slotIndex = slotNumber;
        answer.slotResult = 1;
        answer.cardHps = std::move(cards);
        answer.heroId = 31;
        answer.heroHp = 400;
        answer.defenderHps = {0, 5};
        answer.defenderHeroHp = 9;
        deliverMessage(answer);
    }

    Gods& gods = *Gods::getInstance();
    RecordingPrompts prompts;
    std::vector<std::string> events;
    // Covers the error that each failed send logs, for as long as the fixture lives.
    ToleratedError m_unsent{"send message"};
};

// The result map counts slots from 1 and the defence map from 0: the lich's slot is number 2 in
// the first and key 1 in the second. A hero id of 0 means no defence, so slot 1 is done from the
// start and gets no group. Card ids 0 and -1 mark empty places and are left out, which turns {0,
// 11, -1, 12} into 11 and 12.
TEST_F(HandlerPvpGodsTest, PlayerInformationFillsTheOwnRuinsAndARefusalOnlyTellsOfIt) {
    gods.requestPvpGodsUserInfo(false);
    deliverInfo({slot(kKnight, 0), slot(kLich, 21, {0, 11, -1, 12})});
    EXPECT_TRUE(events.empty()) << "a request that did not ask to hear of it";
    const auto& own = gods.getMyPvpGodsData();
    EXPECT_EQ(gods.getGrowTimeEnd(), kNow + 100);
    EXPECT_EQ(gods.getProtectedTimeEnd(), kNow + 200);
    EXPECT_EQ(gods.getCurrentState(), Gods::StateGrowing);
    EXPECT_EQ(own.m_mapSlotResult, (std::map<int32_t, int32_t>{{1, 1}, {2, 0}})) << "an undefended slot counts as done";
    ASSERT_EQ(own.m_mapDefGroup.size(), 1U);
    EXPECT_EQ(own.m_mapDefGroup.at(1).heroId, 21);
    EXPECT_THAT(own.m_mapDefGroup.at(1).cardIds, ElementsAre(11, 12));
    EXPECT_FALSE(gods.getPvpGodsServerIsFristJoin());

    // The wish to hear of the answer outlives a refusal: the refused answer raises only a prompt
    // and keeps the two known slots, and the next accepted one raises the event. Its slot's hero
    // id of -1 is what marks a first join; the 0 in the earlier answer did not.
    gods.requestPvpGodsUserInfo(true);
    deliverInfo({slot(kKnight, -1)}, PlainResult::Failed);
    EXPECT_THAT(prompts.texts(), ElementsAre(tr("PVP_GODS_GodsUserInfo_FAIL")));
    EXPECT_EQ(gods.getMyPvpGodsData().m_vecSlot.size(), 2U);
    EXPECT_TRUE(events.empty());
    deliverInfo({slot(kKnight, -1)});
    EXPECT_THAT(events, ElementsAre("join 1 0"));
    EXPECT_TRUE(gods.getPvpGodsServerIsFristJoin());
}

// The number of beaten slots is the count of ones in slotStates: {1, 0, 1} gives 2. A second
// beginning replaces the count and the end time instead of adding to them, and its first number of
// 1 does not make it a refusal.
TEST_F(HandlerPvpGodsTest, AChallengeCountsItsBeatenSlotsAndItsBeginningStandsWhateverItsFirstNumber) {
    MsgGodRuinsBeginchallengeRes begin;
    begin.challengeEndTime = kNow + 600;
    begin.slotStates = {1, 0, 1};
    deliverMessage(begin);
    EXPECT_EQ(gods.getIsBeginEnd(), 2);
    EXPECT_EQ(gods.getChallengeEndTime(), kNow + 600);

    begin.unused1 = 1;
    begin.challengeEndTime = kNow + 900;
    begin.slotStates = {0, 0, 1};
    deliverMessage(begin);
    EXPECT_EQ(gods.getIsBeginEnd(), 1);
    EXPECT_EQ(gods.getChallengeEndTime(), kNow + 900);

    // Three notices are delivered and two are heard. The first has won set, the second has neither
    // won nor ended and stays silent, and the third has only ended set and is reported as a loss.
    MsgGodRuinsEndchallengeNtf end;
    end.won = 1;
    end.bootyCardDefIds = {kKnight, kLich};
    deliverMessage(end);
    EXPECT_THAT(gods.getChallageResult().bootyCardDefIds, ElementsAre(kKnight, kLich));
    end.won = 0;
    deliverMessage(end);
    end.ended = 1;
    deliverMessage(end);
    EXPECT_THAT(events, ElementsAre("end 1 1", "end 0 0")) << "a notice with neither flag raises nothing";
}

// Hit points are kept by card id across slots: card 7 falls from 100 to 30 with the second result,
// while card 8, which that result does not mention, stays at 50.
TEST_F(HandlerPvpGodsTest, SlotResultsCarryTheHitPointsOverWhateverTheirFirstNumberOrSlot) {
    gods.setIsInChallage(true);
    deliverSlotResult(2, {{7, 100}, {8, 50}});
    deliverSlotResult(3, {{7, 30}});
    EXPECT_TRUE(gods.getInstIdIsHave(7));
    EXPECT_EQ(gods.getCradHp(7), 30) << "one entry a card, with the later hit points";
    EXPECT_EQ(gods.getCradHp(8), 50);
    EXPECT_EQ(gods.getHeroHp(31), 400);
    const auto hero = InstanceSources::of(Gods::kSource).getState(InstanceKind::Hero, 31);
    ASSERT_TRUE(hero);
    EXPECT_EQ(std::tuple(hero->hp, hero->maxHp, hero->keepsLock), std::tuple(400, 400, false))
        << "the ruins' hit points are the whole hero, which no lock holds back";
    // Slots count from 1 here and the defending cards from 0, so (2, 1) is the second of the two
    // defenders of slot 2, with 5 hit points.
    EXPECT_EQ(gods.getDefCradData(2, 1), 5);
    EXPECT_EQ(gods.getDefHeroHp(2), 9);
    EXPECT_EQ(gods.getChallageSoltResult(2), 1);

    // A slot number outside the three still carries the attackers' and the defending hero's hit points and its
    // result over; only a defending-card list has no place to go.
    deliverSlotResult(0, {{7, 20}, {9, 20}});
    deliverSlotResult(4, {{9, 15}});
    EXPECT_EQ(gods.getCradHp(7), 20);
    EXPECT_EQ(gods.getCradHp(9), 15);
    EXPECT_EQ(gods.getChallageSoltResult(0), 1);
    EXPECT_EQ(gods.getChallageSoltResult(4), 1);
    EXPECT_EQ(gods.getDefHeroHp(4), 9);
    // Each pair misses for its own reason: slots 0 and 4 lie outside the three, indexes 2 and -1
    // lie outside the two defenders, and slot 1 has no result yet. All of them give -1, which
    // stays distinct from a defender beaten down to 0.
    for (const auto& [slotNumber, index] : {std::pair{0, 0}, {4, 0}, {2, 2}, {2, -1}, {1, 0}})
        EXPECT_EQ(gods.getDefCradData(slotNumber, index), -1) << slotNumber << " " << index;
    EXPECT_EQ(gods.getDefHeroHp(1), -1);

    // A first number other than 0 does not turn the result away: the attackers' hit points, the
    // slot's result and the defending hero's hit points are all taken over.
    deliverSlotResult(1, {{7, 1}, {9, 1}}, 1);
    EXPECT_EQ(gods.getCradHp(7), 1);
    EXPECT_EQ(gods.getCradHp(9), 1);
    EXPECT_EQ(gods.getChallageSoltResult(1), 1);
    EXPECT_EQ(gods.getDefHeroHp(1), 9);

    // A notice with neither flag raises no event, yet it still ends the challenge and clears the
    // hit points of both sides.
    deliverMessage(MsgGodRuinsEndchallengeNtf());
    EXPECT_FALSE(gods.isInChallage());
    EXPECT_FALSE(gods.getInstIdIsHave(7));
    EXPECT_EQ(gods.getDefHeroHp(2), -1);
}

// Both events are recorded under the one name "bought". Four protection answers and one refused
// purchase make the five entries, each with the value 0, so a listener cannot tell a refusal from
// the event.
TEST_F(HandlerPvpGodsTest, AProtectionAnswerMovesTheEndToTheTimesItNamesAndPurchaseEventsCarryNoResult) {
    for (const auto& name : {GodsEvent::PVP_GODS_SET_SPEED_TIMES, GodsEvent::PVP_DODS_BUY_CHALLAGE})
        gods.registerEvent(name, &gods, [this](const GodsEvent& e) { heard("bought", e); });
    // Sets the protection to end at kNow + 200, so that the 0 checked below can only come from the
    // refused answer's own empty times.
    deliverInfo({});
    MsgGodRuinsSetProtectTimeRes answer;
    answer.result = PlainResult::Failed;
    deliverMessage(answer);
    EXPECT_EQ(gods.getProtectedTimeEnd(), 0) << "a refusal's times stand too: the server names the running end";
    answer.protectBase = kNow + 200;
    answer.protectSeconds = 0;
    deliverMessage(answer);
    answer.protectBase = kNow;
    answer.protectSeconds = 3'600;
    deliverMessage(answer);
    // The end is the base plus the seconds. The answers so far were all refusals, which move the
    // end but show no prompt; the accepted one that follows shows the success text.
    EXPECT_EQ(gods.getProtectedTimeEnd(), kNow + 3'600) << "the server's times stand whatever its result";
    EXPECT_TRUE(prompts.texts().empty());
    answer.result = PlainResult::Ok;
    answer.protectSeconds = 7'200;
    deliverMessage(answer);
    EXPECT_EQ(gods.getProtectedTimeEnd(), kNow + 7'200);
    EXPECT_THAT(prompts.texts(), ElementsAre(tr("PVP_GODS_BUY_SUCCESSS")));

    MsgGodRuinsBuyChallengeRes bought;
    bought.result = PlainResult::Failed;
    deliverMessage(bought);
    EXPECT_THAT(events, ElementsAre("bought 0 0", "bought 0 0", "bought 0 0", "bought 0 0", "bought 0 0"));
}

// A common card carries its definition id as its id as well, while an own card has an id of its
// own, such as 12 for a lich. Three cards are the limit, so the bone king is refused although
// nothing else speaks against it.
TEST_F(HandlerPvpGodsTest, ResourceCardsBeingSetRefuseNoIdARepeatAndAFourth) {
    using Card = TS_PVP_GODS_CARD_Tag;
    const Card first{Card::Kind::Common, kKnight, kKnight};
    EXPECT_TRUE(gods.addBuyCardGods(first));
    const struct {
        Card card;
        bool added;
    } cases[] = {
        {{Card::Kind::Common, 0, kLich}, false},
        {first, false},
        {{Card::Kind::Own, 12, kLich}, true},
        {{Card::Kind::Common, kDragon, kDragon}, true},
        {{Card::Kind::Common, kBoneKing, kBoneKing}, false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(gods.addBuyCardGods(entry.card), entry.added) << entry.card.id;
    EXPECT_EQ(gods.getBuyCardGroudSize(), 3);
    // Selection goes by definition: own card 99 was never added, but another lich was.
    EXPECT_TRUE(gods.getIsBuyCardSelect({Card::Kind::Own, 99, kLich}));

    // Staying in the setting state keeps the cards that were set; moving on to growing clears
    // them.
    gods.setCurrentState(Gods::StateSetting);
    EXPECT_EQ(gods.getBuyCardGroudSize(), 3);
    gods.setCurrentState(Gods::StateGrowing);
    EXPECT_EQ(gods.getBuyCardGroudSize(), 0);
}

TEST_F(HandlerPvpGodsTest, BeforeAGrowthTheSlotsPlantedAreTheCardsSetWhereNoneAreKnown) {
    // A sender of its own is needed because deliverInfo() reports the growing state, in which no
    // cards are being set.
    const auto deliverSetting = [](std::vector<GodRuinsSlotInfo> slots) {
        MsgGodRuinsGetUserInfoRes info;
        info.ruins.slots = std::move(slots);
        info.ruins.growState = Gods::StateSetting;
        deliverMessage(info);
    };
    // A restart has forgotten what was set; the server's slots still hold it.
    deliverSetting({slot(kKnight, 0), slot(-1, 0), slot(kLich, 0)});
    // The slot with the definition id -1 is empty and is skipped without leaving a gap, so the
    // lich from the third slot is the second card.
    ASSERT_EQ(gods.getBuyCardGroudSize(), 2);
    EXPECT_EQ(gods.getBuyCardGroud()[1].defId, kLich);
    // What is known here stands.
    deliverSetting({slot(kDragon, 0)});
    // The dragon is neither added nor put in place of the two cards, since the server's slots
    // count only while the handler knows of none.
    EXPECT_EQ(gods.getBuyCardGroudSize(), 2);

    // After a collect the slots may still name the last growth's cards: they are not set for the next.
    MsgGodRuinsGetResourceRes collected;
    // The collect empties the cards being set and also stops the next answer's slots from being
    // taken as new ones.
    deliverMessage(collected);
    deliverSetting({slot(kKnight, 0)});
    EXPECT_EQ(gods.getBuyCardGroudSize(), 0);
}

// The four-star lich can be planted without any list, the five-star dragon only after the server
// has named it. The answer lists three, five and four stars; the handler sorts them to five, four
// and three. An index before or past the list gives -1.
TEST_F(HandlerPvpGodsTest, FiveStarCardsArePlantableOnlyOnceListedAndTheListRunsFromTheHighestStar) {
    EXPECT_TRUE(gods.isInPlantSet(kLich));
    EXPECT_FALSE(gods.isInPlantSet(kDragon));
    MsgGodRuinsGetRecommandAllRes all;
    all.cardDefIds = {kKnight, kDragon, kLich};
    deliverMessage(all);
    EXPECT_TRUE(gods.isInPlantSet(kDragon));
    EXPECT_EQ(gods.getRecommandDefId(0), kDragon);
    EXPECT_EQ(gods.getRecommandDefId(1), kLich);
    EXPECT_EQ(gods.getRecommandDefId(2), kKnight);
    EXPECT_EQ(gods.getRecommandDefId(3), -1);
    EXPECT_EQ(gods.getRecommandDefId(-1), -1);
}

// Two limits are told apart here: the lich is stopped by an empty slot, the knight by the
// configured count of two a day.
TEST_F(HandlerPvpGodsTest, PlunderStopsAtTheDailyCountOrAnEmptySlot) {
    const MemoryFiles files{{"configs/GodRuins.xml", "<r><MaxPlunderCountPerDay>2</MaxPlunderCountPerDay></r>"},
                            {"configs/GodRuinsCardPiece.xml", "<r/>"}};
    ASSERT_TRUE(PvpGodsConfig::getInstance()->initialize());
    gods.initPvpGodsConfigData();
    MsgGodRuinsSearchRes found;
    found.opponentId = 77;
    found.ruins.slots = {slot(kKnight, 5, {}, 3), slot(kLich, 6, {}, 2), slot(kLich, 7, {}, 0)};
    // Answering a search calls this hook to open the enemy's ruins; an empty one lets the test run
    // without that view.
    gods.hooks.openEnemyRuins = [] {};
    deliverMessage(found);
    EXPECT_THAT(events, ElementsAre("search 0 0"));
    EXPECT_EQ(gods.getEnemyPvpGodsData().m_llPlayerId, 77);
    EXPECT_EQ(gods.getAwardDefId(1), kLich);

    EXPECT_FALSE(gods.isCanLvDuo(kLich)) << "nothing is left in one of its slots, though the other still holds two";
    // The return value tells whether the daily count has now been reached: false after the first
    // plunder, true after the second. The knight's slot began with three left, so it is the count
    // that closes it.
    EXPECT_FALSE(gods.addCardPrices(kKnight));
    EXPECT_TRUE(gods.isCanLvDuo(kKnight));
    EXPECT_TRUE(gods.addCardPrices(kKnight));
    EXPECT_FALSE(gods.isCanLvDuo(kKnight));

    // A refused search keeps the opponent found before, 77, but is still announced, with the value
    // 1 in place of 0.
    found.result = PlainResult::Failed;
    found.opponentId = 78;
    deliverMessage(found);
    EXPECT_EQ(gods.getEnemyPvpGodsData().m_llPlayerId, 77);
    EXPECT_THAT(events, ElementsAre("search 0 0", "search 1 0"));
    // The hooks belong to the singleton and would otherwise stay set for later tests.
    gods.hooks.openEnemyRuins = nullptr;
    PvpGodsConfig::getInstance()->terminate();
}

// A refusal raises an award event with the value 1 and leaves nothing pending. An accepted answer
// marks an award as pending and adds one entry to the player's own plunder list.
TEST_F(HandlerPvpGodsTest, ABootyRefusalIsHeardAndAnAcceptedOneCountsThePlunder) {
    MsgGodRuinsGetRewardRes answer;
    answer.result = PlainResult::Failed;
    deliverMessage(answer);
    EXPECT_THAT(events, ElementsAre("award 1 0"));
    EXPECT_FALSE(gods.isAwardPending());
    answer.result = PlainResult::Ok;
    answer.cardDefId = kKnight;
    deliverMessage(answer);
    EXPECT_TRUE(gods.isAwardPending());
    EXPECT_EQ(gods.getMyPvpGodsData().m_vecPlunder.size(), 1U);
}

// The request completes the caller's own map before it sends: keys 0 and 2 are given and key 1 is
// added as an empty group, which remains even though the send fails. The handler's own defence and
// attack groups change only after a successful send, so both are still empty.
TEST_F(HandlerPvpGodsTest, GroupsAreKeptOnlyOnceSentAndAMissingKeyIsFilledEmpty) {
    Gods::GroupMap groups{{0, {.heroId = 5, .cardIds = {1, 2}}}, {2, {.heroId = 6}}};
    EXPECT_FALSE(gods.requestSetDefendInfo(groups));
    EXPECT_EQ(groups.size(), 3U) << "key 1 is made empty";
    EXPECT_EQ(groups.at(1), Gods::TS_GROUP_CARD_PVPGODS_tag{});
    EXPECT_TRUE(gods.getDefendGroupCard().empty()) << "nothing was sent";
    EXPECT_FALSE(gods.requestSaveFightCardAndAttack(groups, 77)) << "a failed send is told as such";
    EXPECT_TRUE(gods.getMyPvpGodsData().m_mapAtkGroup.empty());
}

// The values are new totals, not additions: the used challenges go from 1 to 4 and the bought ones
// from 2 to 6. Kind 5 sets the piece count of the only slot to 8. Kinds 6 and 9 must neither add a
// slot nor disturb the values checked.
TEST_F(HandlerPvpGodsTest, ChangeNoticesReachOnlySlotsThatExist) {
    deliverInfo({slot(kKnight, 0)});
    const struct {
        int32_t kind;
        int32_t value;
    } notices[] = {{0, 4}, {1, 6}, {3, 2}, {4, 9}, {5, 8}, {6, 3}, {9, 1}};
    for (const auto& notice : notices) {
        MsgGodRuinsChangeNtf change;
        change.changeType = notice.kind;
        change.value = notice.value;
        deliverMessage(change);
    }
    const auto& own = gods.getMyPvpGodsData();
    EXPECT_EQ(own.m_iChallengeUsed, 4);
    EXPECT_EQ(own.m_iChallengeBought, 6);
    EXPECT_EQ(gods.getBuySpeedUpCount(), 2);
    ASSERT_EQ(own.m_vecSlot.size(), 1U);
    EXPECT_EQ(own.m_vecSlot[0].pieceCount, 8);
}

TEST_F(HandlerPvpGodsTest, ChallengesLeftWaitForTheDailyPurchaseRecord) {
    const MemoryFiles files{{"configs/GodRuins.xml", "<r><FreeChallengePerDay>3</FreeChallengePerDay></r>"},
                            {"configs/GodRuinsCardPiece.xml", "<r/>"}};
    ASSERT_TRUE(PvpGodsConfig::getInstance()->initialize());
    gods.initPvpGodsConfigData();
    // Nothing is on sale before its record has come: its price is unknown.
    deliverInfo({});
    EXPECT_EQ(gods.getChallengeCount(), 0);
    EXPECT_FALSE(gods.isChallengeOnSale());
    EXPECT_FALSE(gods.isRefreshOnSale());
    HandlerCommon::getInstance()->onChangeCountUpdate(E_NORMAL_BUY_TYPE::GodRuinsChallenge, 2);
    EXPECT_EQ(gods.getChallengeCount(), 4) << "three free, two bought, one used";
    EXPECT_TRUE(gods.isChallengeOnSale());
    EXPECT_FALSE(gods.isRefreshOnSale());
    // Each kind of purchase waits for its own record, and a record of zero purchases is enough to
    // put it on sale.
    HandlerCommon::getInstance()->onChangeCountUpdate(E_NORMAL_BUY_TYPE::GodRuinsRefresh, 0);
    EXPECT_TRUE(gods.isRefreshOnSale());
    // Drops the purchase records, which are kept in a shared handler and would otherwise reach
    // later tests.
    HandlerCommon::getInstance()->terminate();
    PvpGodsConfig::getInstance()->terminate();
}

// A reset keeps both ruins, the fights, the recommendations and the challenge prepared for the same player's return;
// another player who comes in finds none of it, nor changes what is kept under it.
TEST_F(HandlerPvpGodsTest, AResetKeepsBothRuinsTheFightsAndThePreparedChallengeForTheSamePlayerOnly) {
    constexpr int64_t kPlayer = 5;
    constexpr int64_t kOtherPlayer = 6;
    constexpr int64_t kRival = 77;
    gods.hooks.openFightLog = [] {};
    gods.hooks.openEnemyRuins = [] {};
    // Runs the whole course twice: first the same player comes back after the reset, then another
    // one comes in.
    for (const int64_t next : {kPlayer, kOtherPlayer}) {
        SCOPED_TRACE(next);
        int64_t present = kPlayer;
        // The hook reads present by reference, so assigning to that variable is all it takes to
        // change who is playing.
        HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
        deliverInfo({slot(kKnight, 21)});
        MsgGodRuinsGetVideoListRes fights;
        // Sent with the oldest first, so that the order checked below has to come from the
        // handler.
        fights.fights = {{.fightTime = 5}, {.fightTime = 9}};
        deliverMessage(fights);
        EXPECT_EQ(gods.getFightMetaList().front().fightTime, 9) << "the newest first";
        MsgGodRuinsSearchRes found;
        found.opponentId = kRival;
        found.ruins.slots = {slot(kLich, 22)};
        deliverMessage(found);
        MsgGodRuinsBeginchallengeRes begun;
        begun.challengeEndTime = kNow + 300;
        deliverMessage(begun);
        MsgGodRuinsGetRecommandRes common;
        common.cardDefIds = {kKnight};
        deliverMessage(common);
        gods.setSortIndex(2, kRival);
        // The reset happens while player 5 is still present, which is the player the data is kept
        // for. The change of player comes only afterwards.
        ASSERT_TRUE(gods.reset());
        present = next;

        const bool same = next == kPlayer;
        EXPECT_EQ(gods.getMyPvpGodsData().m_vecSlot.size(), same ? 1U : 0U);
        EXPECT_EQ(gods.getDefendGroupCard().size(), same ? 1U : 0U) << "the defence groups in use";
        EXPECT_EQ(gods.getFightMetaList().size(), same ? 2U : 0U);
        EXPECT_EQ(gods.getSerCommCard().size(), same ? 1U : 0U);
        EXPECT_EQ(gods.getMsgGodRuinschallengeInfo().opponentId, same ? kRival : 0);
        // Nothing kept shows differently by field: the enemy's player id falls back to -1, the
        // prepared opponent and the challenge's end to 0.
        EXPECT_EQ(gods.getEnemyPvpGodsData().m_llPlayerId, same ? kRival : -1);
        EXPECT_EQ(gods.getChallengeEndTime(), same ? kNow + 300 : 0) << "the battle's end";
        EXPECT_EQ(gods.getAwardDefId(0), same ? kLich : -1);
        // Being in a challenge is not among the things kept, not even for the same player.
        EXPECT_FALSE(gods.isInChallage());

        // What the next player does is theirs alone: the last one's ruins do not come back under it.
        gods.setSortIndex(1, kRival + 1);
        EXPECT_EQ(gods.getMsgGodRuinschallengeInfo().opponentId, kRival + 1);
        EXPECT_EQ(gods.getFightMetaList().size(), same ? 2U : 0U);
        // In the second pass the first player comes back after another has been in and finds an
        // empty list, so what was kept does not survive someone else's stay.
        present = kPlayer;
        EXPECT_EQ(gods.getFightMetaList().size(), same ? 2U : 0U) << "the first player's return after another's";

        // The hook refers to a local of this pass and has to go before the pass ends. Restarting
        // the handler then gives the next pass an empty state.
        HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
        gods.terminate();
        gods.initialize();
    }
    gods.hooks.openFightLog = nullptr;
    gods.hooks.openEnemyRuins = nullptr;
}

// Both cards are offered to the deck editor, the four-star lich before the three-star knight.
// Neither has the five stars that OffenceStar asks for, so the attack list is empty over the same
// cards.
TEST_F(HandlerPvpGodsTest, ItsDeckEditorsOfferThePlayersOwnPlainCardsAndShowTheirLocks) {
    HandlerRole& role = *HandlerRole::getInstance();
    role.initialize();
    // The fixture started the handler before the player model existed, so it is started again to
    // get the order that the test needs.
    gods.terminate();
    gods.initialize(); // After the player model, as at start-up.
    const MemoryFiles files{{"configs/GodRuins.xml", "<r><OffenceStar>5</OffenceStar><OffenceLvl>9</OffenceLvl></r>"},
                            {"configs/GodRuinsCardPiece.xml", "<r/>"}};
    ASSERT_TRUE(PvpGodsConfig::getInstance()->initialize());
    gods.initPvpGodsConfigData();
    MsgPlayerCards cards;
    // Marks the batch as the final one, so this single message is the complete list of cards.
    cards.marker = BatchMarker::Last;
    cards.cards = {{.cardId = 11, .cardDefId = kKnight, .flags = 1}, {.cardId = 12, .cardDefId = kLich}};
    deliverMessage(cards);
    MsgPlayerRunes heroes;
    heroes.marker = BatchMarker::Last;
    heroes.heroes = {{.heroId = 7, .heroDefId = 101}};
    // The flags stand beside the heroes by position, so the first one locks hero 7. A card carries
    // its flag in its own entry, as card 11 does.
    heroes.flags[0] = 1;
    deliverMessage(heroes);

    EXPECT_THAT(role.getAllCommonCard(GameDefine::INSTANCE_SRC_PVP_GODS, -1), ElementsAre(12, 11));
    EXPECT_THAT(gods.getAllAtcCard(), testing::IsEmpty()) << "the attack rules hold for the attack list alone";
    EXPECT_TRUE(role.isCardLocked(11, GameDefine::INSTANCE_SRC_PVP_GODS));
    EXPECT_TRUE(role.isHeroLocked(7, GameDefine::INSTANCE_SRC_PVP_GODS));

    PvpGodsConfig::getInstance()->terminate();
    // The player model is emptied and stopped before the handler restarts, which leaves the
    // handler running for the fixture's destructor, as in the other tests.
    role.reset();
    role.terminate();
    gods.terminate();
    gods.initialize();
}

} // namespace
} // namespace qf
