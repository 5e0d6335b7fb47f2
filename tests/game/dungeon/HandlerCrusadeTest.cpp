/*
 * Drives the crusade handler by delivering server messages to it and then reading back what it
 * stores, what it supplies to card views as an instance source, and which events and prompts it
 * raises. The first test needs only the two static rules on boxes and fights; the rest share a
 * fixture that loads the card and skill tables, starts the message manager and the handler, and
 * fixes the server time at kNow. Death times and prices are all set relative to that time. The
 * handler and its helpers are singletons, so the fixture and the tests undo what they set on them.
 */
#include "game/dungeon/model/HandlerCrusade.h"

#include "base/TimeUtil.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/SkillConfig.h"
#include "net/HandlerHeartbeat.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/RecordingPrompts.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

using Action = HandlerCrusade::NextAction;

constexpr int kLich = 4; // Of the sample cards: type 4, whose definition at level n is 400 + n.
constexpr int kLichAt4 = kLich * 100 + 4;

MsgGetCursadeStateResult stateOf(int first, int last, int current, uint32_t opened) {
    MsgGetCursadeStateResult state;
    state.firstNode = first;
    state.lastNode = last;
    state.currentNode = current;
    state.openedBoxes = opened;
    return state;
}

/// An answer that carries only its result code.
template <class Msg>
Msg answerOf(int32_t code) {
    Msg answer;
    answer.result = PlainResult{code};
    return answer;
}

MsgCursadeReliveResult reliveAnswer(int32_t code, bool isCard, int32_t insId) {
    MsgCursadeReliveResult answer;
    answer.result = MsgCursadeReliveResult::Result{code};
    answer.isCard = isCard;
    answer.instanceId = insId;
    return answer;
}

int codeOf(PlainResult result) {
    return static_cast<int>(result);
}

// Both ends are included: bits(1, 3) is 0b1110, and bits(4, 4) is bit 4 alone. The shift is
// unsigned so that bit 31 can be set without overflowing an int.
constexpr uint32_t bits(int from, int to) {
    uint32_t mask = 0;
    for (int bit = from; bit <= to; ++bit)
        mask |= 1u << static_cast<unsigned>(bit);
    return mask;
}

TEST(CrusadeChain, BoxesComeBeforeFightsAndNoNodeAbove31HasABox) {
    const struct {
        MsgGetCursadeStateResult state;
        // The lowest beaten node whose box is still closed, or -1 for none. In the first case
        // current 4 means nodes 1 to 3 are beaten; bits 1 and 2 are set, so box 3 is left. The
        // current node's own box does not count yet.
        int box;
        Action action;
    } cases[] = {
        {stateOf(1, 10, 4, bits(1, 2)), 3, Action::OpenBox},
        {stateOf(1, 10, 4, bits(1, 3)), -1, Action::Challenge},
        {stateOf(1, 10, 11, bits(1, 10)), -1, Action::Nothing},
        {stateOf(1, 10, 11, bits(1, 9)), 10, Action::OpenBox},
        {stateOf(1, 10, 1, 0), -1, Action::Challenge}, // Nothing beaten yet.
        {stateOf(3, 10, 5, bits(4, 4)), 3, Action::OpenBox},
        // Above node 31 the bits say nothing, so no box is offered.
        {stateOf(1, 40, 32, 0), -1, Action::Challenge},
        {stateOf(1, 31, 32, 0), -1, Action::Nothing},
        {stateOf(20, 40, 36, bits(20, 31)), -1, Action::Challenge},
        // A chain that the server starts below 0 offers boxes from node 0 only.
        {stateOf(-5, 10, 2, 0), 0, Action::OpenBox},
        {stateOf(-5, 10, 2, bits(0, 1)), -1, Action::Challenge},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "first " << expected.state.firstNode << " current "
                                        << expected.state.currentNode << " opened " << expected.state.openedBoxes);
        EXPECT_EQ(HandlerCrusade::getOpenBoxNode(expected.state), expected.box);
        EXPECT_EQ(HandlerCrusade::getNextActionType(expected.state), expected.action);
    }
}

/// The handler as the message queue feeds it, over the sample tables, at a fixed server time.
class HandlerCrusadeTest : public GuiTest {
protected:
    // The tables are loaded first because the tests build CardData views from the delivered
    // copies, and those need the card and skill definitions.
    HandlerCrusadeTest() {
        EXPECT_TRUE(CardConfig::getInstance()->initialize());
        EXPECT_TRUE(SkillConfig::getInstance()->initialize());
        IMsgMgr::getInstance()->initialize();
        crusade.initialize();
        // Pairs kNow with the local clock of this moment, so that the server time the handler
        // works with starts at kNow. Without it the 100 seconds since death, and so the revive
        // costs, would depend on the day the test runs.
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
    }

    ~HandlerCrusadeTest() override {
        crusade.terminate();
        // setRelivePrices writes into this shared configuration, which outlives the fixture;
        // emptying it keeps one test's prices out of the next.
        HandlerCommon::getInstance()->m_globalCfg = {};
        IMsgMgr::getInstance()->terminate();
        CardConfig::getInstance()->terminate();
        SkillConfig::getInstance()->terminate();
    }

    /// Cards 11 (dead 100 s ago), 12 (alive) and 11 again; hero 21 dead 100 s ago.
    static MsgGetCursadeCardGoupResult cardList() {
        MsgGetCursadeCardGoupResult list;
        // The third entry repeats id 11 with other gems and no death time. It shows what a
        // duplicate does: the lists keep it, while a lookup by id finds the first entry.
        list.cards = {{.cardInstanceId = 11,
                       .hp = 0,
                       .cardDefId = kLichAt4,
                       .evolvedSkillId = 103,
                       .deathTime = static_cast<int32_t>(kNow - 100),
                       .gemIds = {5}},
                      {.cardInstanceId = 12, .hp = 40, .cardDefId = kLichAt4},
                      {.cardInstanceId = 11, .cardDefId = kLichAt4, .gemIds = {6, 7}}};
        list.heroes = {{.heroInstanceId = 21,
                        .heroTypeId = 1,
                        .level = 3,
                        .hp = 0,
                        .skillId = 9,
                        .innateSkillIds = {1, 2, 3, 4, 5},
                        .deathTime = static_cast<int32_t>(kNow - 100),
                        .gemIds = {8},
                        .awakening = 2}};
        list.deckHeroId = 21;
        list.deckCardIds = {12};
        list.cardSkills = {CardSkill{{101, 0, 102}}}; // For the first card only.
        // Arrives in getEquipment() as the single entry {0, 7}: the 7.9 is cut to 7, not rounded
        // to 8, and the -3 leaves no entry.
        list.equipModifiers.push_back({.first = 7.9f, .second = -3.0f});
        list.equipSkills.push_back(44);
        return list;
    }

    // Sets the same window, in seconds, and the same price per minute for cards and heroes, so one
    // pair of numbers serves a case of either kind.
    void setRelivePrices(int window, float pricePerMinute) {
        DynamicAttribute& config = HandlerCommon::getInstance()->m_globalCfg;
        config.setInt(HandlerCommon::formatGlobalCfgKey(GlobalCfg::CrusadeCardReborn), window);
        config.setInt(HandlerCommon::formatGlobalCfgKey(GlobalCfg::CrusadeHeroReborn), window);
        config.setFloat(HandlerCommon::formatGlobalCfgKey(GlobalCfg::CrusadeCardRelivePrice), pricePerMinute);
        config.setFloat(HandlerCommon::formatGlobalCfgKey(GlobalCfg::CrusadeHeroRelivePrice), pricePerMinute);
    }

    /// What the deck screens and views ask, once the handler has supplied it.
    static InstanceProvider& source() { return InstanceSources::of(GameDefine::INSTANCE_SRC_CRUSADE); }

    HandlerCrusade& crusade = *HandlerCrusade::getInstance();
};

TEST_F(HandlerCrusadeTest, TheStoreKeepsEightRowsEachWithTheDiscountOfItsPlace) {
    const struct {
        size_t slots;
        std::vector<int32_t> percents;
        std::vector<int32_t> expected;
    } cases[] = {
        {3, {80, 100, 50, 20, 10}, {80, 100, 50}},
        {5, {70, 90}, {70, 90, 0, 0, 0}},
        {8, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.slots);
        // Prices in percent travel in a list of their own, matched to the slots by position. With
        // three slots and five percents the last two are ignored; with five slots and two percents
        // the remaining three rows get 0.
        MsgFairyLandShopInfo store;
        store.refreshTime = static_cast<int32_t>(kNow + 60);
        for (size_t i = 0; i < expected.slots; ++i)
            store.slots.push_back({.itemId = static_cast<int32_t>(500 + i), .price = 10});
        for (int32_t percent : expected.percents)
            store.pricePercents.push_back(percent);
        // The same handler receives all three stores, so each message has to replace the rows of
        // the one before: the counts are 3, 5 and 8, not a growing sum.
        deliverMessage(store);

        ASSERT_EQ(crusade.getNumStoreItems(), expected.expected.size());
        for (size_t i = 0; i < expected.expected.size(); ++i) {
            EXPECT_EQ(crusade.getStoreItems()[i].itemId, static_cast<int32_t>(500 + i));
            EXPECT_EQ(crusade.getStoreItems()[i].payPercent, expected.expected[i]);
        }
        EXPECT_TRUE(crusade.isStoreReceived());
        EXPECT_EQ(crusade.getNextRefreshServerTime(), kNow + 60);
    }
}

TEST_F(HandlerCrusadeTest, TheCopiesAreSourceTwoWithTheirOwnSkillsGemsEquipmentAndWounds) {
    deliverMessage(cardList());

    // Each copy has its record, but a repeated id keeps its first gems.
    EXPECT_EQ(crusade.getCrusadeCardList().cards.size(), 3U);
    const SC_CARDINFO* first = source().findCard(11);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->cardDefId, kLichAt4);
    EXPECT_EQ(first->evolveSkillId, 103); // The copy's last field is the evolved skill, not a level.
    EXPECT_EQ(first->skills[0].id, 101);
    EXPECT_EQ(first->skills[2].id, 102);
    EXPECT_EQ(source().findCard(12)->skills[0].id, 0); // No skills were sent for it.
    // Starts with a value that no card has, to show that a found card replaces the contents
    // instead of adding to them. The later call for the unknown id 13 returns false and leaves the
    // vector as it was, so callers must look at the return value before they use the gems.
    std::vector<int> gems{99};
    EXPECT_TRUE(crusade.getCardGems(11, gems));
    EXPECT_EQ(gems, std::vector<int>{5});
    EXPECT_FALSE(crusade.getCardGems(13, gems));
    EXPECT_EQ(gems, std::vector<int>{5});
    EXPECT_EQ(source().findCard(13), nullptr);

    const SC_HEROINFO_EX* hero = source().findHero(21);
    ASSERT_NE(hero, nullptr);
    // The message carries five innate skills but the record holds four, so the fifth is left out.
    EXPECT_EQ(hero->talentIds, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(hero->skillIds[0], 9);
    EXPECT_EQ(hero->awakenLevel, 2);

    EXPECT_EQ(source().listInstances(InstanceKind::Card, 0), (std::vector<int>{11, 12, 11}));
    EXPECT_EQ(source().listInstances(InstanceKind::Hero, 0), std::vector<int>{21});
    EXPECT_EQ(source().getDeckedInstance(InstanceKind::Hero, 0), 21);
    EXPECT_EQ(source().getDeckedInstance(InstanceKind::Card, 0), 12);
    // The deck holds one card, at position 0. A position past its end gives 0 instead of failing.
    EXPECT_EQ(source().getDeckedInstance(InstanceKind::Card, 1), 0);
    EXPECT_EQ(crusade.getEquipment().attrs, (std::map<int, int>{{0, 7}}));
    EXPECT_EQ(crusade.getEquipment().skills, std::vector<int>{44});

    // A view of a copy shows its own wounds, not the collection's.
    CardData dead;
    // The third argument makes the view take its data from the crusade source, so the card list
    // must have been delivered before this call.
    ASSERT_TRUE(dead.initWithCardInsId(11, true, GameDefine::INSTANCE_SRC_CRUSADE));
    EXPECT_EQ(dead.m_iHp, 0);
    EXPECT_EQ(dead.m_llDeadTime, kNow - 100);
    EXPECT_EQ(dead.m_vSkillSlot[0].skillId, 101);
    CardData hurt;
    ASSERT_TRUE(hurt.initWithCardInsId(12, true, GameDefine::INSTANCE_SRC_CRUSADE));
    EXPECT_EQ(hurt.m_iHp, 40);
    EXPECT_FALSE(source().getState(InstanceKind::Card, 13));
}

TEST_F(HandlerCrusadeTest, AReviveCostsTheMinutesLeftInItsWindowAndNothingWhereNoneIsDue) {
    deliverMessage(cardList());
    const struct {
        int window;
        float price;
        int insId;
        bool isCard;
        // The time left is the window less the time since death, rounded up to whole minutes, and
        // the product with the price is rounded up again. For the first case 3600 - 100 = 3500 s,
        // which is 58.3 and so 59 minutes; 59 * 0.5 = 29.5 becomes 30. A cost of -1 means that no
        // revive is due.
        int cost;
    } cases[] = {
        {3600, 0.5f, 11, true, 30},  // 3500 s left: 59 minutes at 0.5.
        {3600, 0.5f, 21, false, 30}, // The same for the hero.
        {100, 0.5f, 11, true, -1},   // The window has passed.
        {3600, 0.5f, 12, true, -1},  // Alive.
        {3600, 0.5f, 13, true, 30},  // No copy of the crusade: the whole window, 60 minutes at 0.5.
        {1790, 0.5f, 99, false, 15}, // Its 30 minutes begun count whole.
        {160, 1.0004f, 11, true, 1}, // One minute: less than a thousandth is dropped,
        {160, 1.001f, 11, true, 2},  // a thousandth rounds up.
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.insId << " at " << expected.price << " in " << expected.window);
        setRelivePrices(expected.window, expected.price);
        EXPECT_EQ(crusade.getReliveCost(expected.insId, expected.isCard), expected.cost);
        const InstanceKind kind = expected.isCard ? InstanceKind::Card : InstanceKind::Hero;
        // Where the handler answers -1, the price given through the source is 0 cash, so the
        // source's price alone does not tell a revive that is not due from one that costs nothing.
        EXPECT_EQ(source().getRelivePrice(kind, expected.insId)->cash, std::max(expected.cost, 0));
    }

    // A copy that died without a time cannot be raised either.
    MsgGetCursadeCardGoupResult list = cardList();
    // The message has room for a death time both in this list and in the card itself, so both are
    // set to 0. The first card still has 0 health, which shows that being dead is not enough for a
    // price.
    list.cardDeathTimes = {0};
    list.cards[0].deathTime = 0;
    deliverMessage(list);
    EXPECT_EQ(crusade.getReliveCost(11, true), -1);
}

TEST_F(HandlerCrusadeTest, AnAgreedReviveRaisesTheCopyToFullHealthAndARefusalIsShown) {
    deliverMessage(cardList());
    // Declared before the subscription because the listener writes to it by reference; locals are
    // destroyed in reverse order, so the listener goes first.
    std::vector<std::pair<int, bool>> reborn;
    Subscriptions listening(crusade);
    listening.listen(*HandlerCardsInfo::getInstance(), HandlerCardsInfoEvent::CARD_REBORN_UPDATE,
                     [&reborn](const HandlerCardsInfoEvent& event) { reborn.emplace_back(event.targetId, true); });
    RecordingPrompts prompts;
    Prompts::connect(&prompts);
    const TestCatalog catalog{{"CRUSADE_RELIVE_FAIL_ERROR_NO_MONEY", "Not enough cash"}};

    // Code 3 is a refusal: the copy stays at 0 health, and the prompt shows the text that the
    // catalog holds for the missing money.
    deliverMessage(reliveAnswer(3, true, 11));
    EXPECT_EQ(crusade.getCursadeCardByInsId(11)->hp, 0);
    EXPECT_THAT(prompts.texts(), testing::ElementsAre("Not enough cash"));
    ASSERT_EQ(prompts.optionsOf.size(), 1U);
    EXPECT_FALSE(prompts.optionsOf[0].slideIn) << "the refusal stands where it shows";
    EXPECT_FALSE(prompts.optionsOf[0].keepDoubles);

    deliverMessage(reliveAnswer(0, true, 11));
    const CursadeCard* risen = crusade.getCursadeCardByInsId(11);
    // Built only after the answer, as a view of the risen copy. Its m_iMaxHp is worked out apart
    // from the handler's own record, so comparing the two shows that health was raised to the full
    // value and not just above zero.
    CardData full;
    ASSERT_TRUE(full.initWithCardInsId(11, true, GameDefine::INSTANCE_SRC_CRUSADE));
    EXPECT_GT(risen->hp, 0);
    EXPECT_EQ(risen->hp, full.m_iMaxHp);
    EXPECT_EQ(risen->deathTime, 0);

    // Not a copy: nothing changes, but the editor still hears of it.
    deliverMessage(reliveAnswer(0, true, 77));
    EXPECT_EQ(reborn, (std::vector<std::pair<int, bool>>{{11, true}, {77, true}}));
    // This hero's answer has a code other than 0 too, but it adds no prompt: the count stays at
    // the one from the card's refusal.
    deliverMessage(reliveAnswer(7, false, 21));
    EXPECT_EQ(prompts.texts().size(), 1U);
    Prompts::connect(nullptr);
}

TEST_F(HandlerCrusadeTest, AResetKeepsTheCrusadeForTheSamePlayerAndShowsAnotherAccountNone) {
    int64_t present = 7;
    // The hook reads the variable at each call, so assigning to present is enough to change the
    // account. The handler gets no notice of the change and has to compare ids when it is asked.
    HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
    deliverMessage(stateOf(1, 10, 4, bits(1, 3)));
    deliverMessage(cardList());
    MsgGetCursadeEnemyResult adversary;
    adversary.name = "Some Player";
    adversary.cards.push_back({.cardInstanceId = 5});
    deliverMessage(adversary);
    EXPECT_EQ(crusade.getAdversary().name, "Some Player"); // No monster name: shown as it came.
    MsgFairyLandShopInfo store;
    store.refreshTime = static_cast<int32_t>(kNow + 60);
    store.slots.push_back({});
    deliverMessage(store);
    // Leaves a result other than Ok behind. It survives the reset of the same player, but reads as
    // Ok once another account is present.
    deliverMessage(answerOf<MsgOpenCursadeBoxResult>(3));
    crusade.setLastFightArtifacts({9});

    // The same player's return finds the crusade as the server left it, but for the store's countdown and what
    // the next card list and deck edit bring again.
    crusade.reset();
    EXPECT_EQ(crusade.getCurNode(), 4);
    EXPECT_EQ(crusade.getCrusadeState().openedBoxes, bits(1, 3));
    EXPECT_EQ(crusade.getCrusadeCardList().cards.size(), 3U);
    EXPECT_NE(source().findCard(11), nullptr);
    EXPECT_NE(source().findHero(21), nullptr);
    std::vector<int> gems;
    EXPECT_TRUE(crusade.getCardGems(11, gems));
    EXPECT_EQ(source().listInstances(InstanceKind::Card, 0).size(), 3U);
    EXPECT_EQ(crusade.getAdversary().name, "Some Player");
    EXPECT_EQ(crusade.getNumStoreItems(), 1U);
    EXPECT_FALSE(crusade.isStoreReceived());
    EXPECT_EQ(crusade.getNextRefreshServerTime(), 0);
    EXPECT_EQ(codeOf(crusade.getOpenBoxResult().result), 3);
    EXPECT_TRUE(crusade.getEquipment().attrs.empty());
    EXPECT_TRUE(crusade.getLastFightArtifacts().empty());

    // Another account comes in: nothing of the last one shows, and its first message starts the crusade afresh.
    present = 8;
    // The first account's data is only hidden at this point, not erased: the getters answer as if
    // empty while the ids differ, and the check after the relive call below still finds card 11.
    EXPECT_EQ(crusade.getCurNode(), 0);
    EXPECT_TRUE(crusade.getCrusadeCardList().cards.empty());
    EXPECT_EQ(source().findCard(11), nullptr);
    EXPECT_EQ(source().findHero(21), nullptr);
    EXPECT_FALSE(crusade.getCardGems(11, gems));
    EXPECT_TRUE(source().listInstances(InstanceKind::Card, 0).empty());
    EXPECT_FALSE(source().getState(InstanceKind::Card, 11));
    EXPECT_TRUE(crusade.getAdversary().name.empty());
    EXPECT_EQ(crusade.getNumStoreItems(), 0U);
    EXPECT_EQ(crusade.getOpenBoxResult().result, PlainResult::Ok);
    // Called while the second account is present, so it must not touch the first one's copy. The
    // id is switched back for one read, because card 11 cannot be seen otherwise, and its health
    // is still 0.
    crusade.relive(11, true);
    present = 7;
    EXPECT_EQ(crusade.getCursadeCardByInsId(11)->hp, 0) << "raised by another account";
    present = 8;
    // The first message for the new account discards what was stored for the old one. From here
    // on, going back to id 7 brings nothing back.
    deliverMessage(stateOf(1, 10, 2, 0));
    EXPECT_EQ(crusade.getCurNode(), 2);
    EXPECT_TRUE(crusade.getCrusadeCardList().cards.empty());
    present = 7;
    EXPECT_TRUE(crusade.getCrusadeCardList().cards.empty())
        << "the first account's copies went with the second's state";
    EXPECT_EQ(crusade.getNumStoreItems(), 0U);
    // The hook refers to a local variable, so it has to be removed before that variable goes out
    // of scope.
    HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
}

TEST_F(HandlerCrusadeTest, EveryAnswerIsStoredBeforeItsEventArrives) {
    // What each listener finds in the handler at the moment its event arrives.
    std::vector<std::pair<std::string, int>> heard;
    Subscriptions listening(crusade);
    // Wraps a reader into a listener that notes the event's name with the value read at that
    // moment. An answer stored only after its event would be noted with the old value. The reader
    // is copied into the listener, while heard is shared by all of them.
    const auto noting = [&](auto read) {
        return [&heard, read](const HandlerCrusadeEvent& event) { heard.emplace_back(event.getName(), read(event)); };
    };
    listening.listen(crusade, HandlerCrusadeEvent::CRUSADE_STATE_UPDATE,
                     noting([this](const HandlerCrusadeEvent&) { return crusade.getCurNode(); }));
    listening.listen(crusade, HandlerCrusadeEvent::CRUSADE_STATE_RESET_RET,
                     noting([this](const HandlerCrusadeEvent&) { return codeOf(crusade.getResetResult().result); }));
    listening.listen(crusade, HandlerCrusadeEvent::CRUSADE_OPEN_BOX_RET,
                     noting([this](const HandlerCrusadeEvent&) { return codeOf(crusade.getOpenBoxResult().result); }));
    listening.listen(crusade, HandlerCrusadeEvent::CRUSADE_QUERY_CHALLENE_RET,
                     noting([this](const HandlerCrusadeEvent&) { return codeOf(crusade.getCombatResult().result); }));
    // The purchase result is read from the event itself; the other four listeners ask the handler.
    listening.listen(crusade, HandlerCrusadeEvent::CRUSADE_STORE_PUCHASE_RET,
                     noting([](const HandlerCrusadeEvent& event) { return event.result; }));

    deliverMessage(stateOf(1, 10, 4, 0));
    // The four answers carry different codes, 2, 4, 5 and 6, so one stored in another's place
    // would show up.
    deliverMessage(answerOf<MsgResetCursadeResult>(2));
    deliverMessage(answerOf<MsgOpenCursadeBoxResult>(4));
    deliverMessage(answerOf<MsgStartCursadeCombatResult>(5));
    deliverMessage(answerOf<MsgFairyLandShopBuyResult>(6));
    // ElementsAre also fixes the order and the number: one event for each message, in the order of
    // delivery.
    EXPECT_THAT(heard, testing::ElementsAre(
                           testing::Pair("CRUSADE_STATE_UPDATE", 4), testing::Pair("CRUSADE_STATE_RESET_RET", 2),
                           testing::Pair("CRUSADE_OPEN_BOX_RET", 4), testing::Pair("CRUSADE_QUERY_CHALLENE_RET", 5),
                           testing::Pair("CRUSADE_STORE_PUCHASE_RET", 6)));
}

} // namespace
} // namespace qf
