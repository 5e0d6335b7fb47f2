/*
 * Drives HandlerEquipMateria with server messages and checks the materia bag, the smelting queue,
 * the prices and the pool. The fixture loads a generated materia table, starts the handler, fixes
 * the server clock and records the handler's events as pairs of text and value. The handler, its
 * config and the message manager are shared instances, so the destructor has to undo what the
 * constructor set up. Within one test, messages add to the state that earlier ones left, which is
 * why the table-driven tests call reset between bags.
 */
#include "game/equip/model/HandlerEquipMateria.h"

#include "base/TimeUtil.h"
#include "base/events/EventDispatcherMgr.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/HandlerCommon.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/RecordingPrompts.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using State = E_MATERIALSMELT_STATE;
using MaxState = HandlerEquipMateria::MaxState;

constexpr int kStone = HandlerEquipMateria::kStoneDefId;
/// Many definitions of one type, for a bag of many kinds.
constexpr int kManyKinds = 1000;
// Must be greater than kBagCap, because one test holds that many kinds and then one more, and ids
// without a definition would be dropped from the bag.
constexpr int kManyKindsCount = 210;

std::string material(int id, int type, int quality, int seconds = 0) {
    return "<Material><Id>" + std::to_string(id) + "</Id><TypeId>" + std::to_string(type) + "</TypeId><QualityId>" +
           std::to_string(quality) + "</QualityId><Time>" + std::to_string(seconds) + "</Time></Material>";
}

/// The stone 1 is the forge gem (type 0); type 5 runs from 51 to 55, smelting for 600 s a quality; 131 and 132 are
/// advance materia, 251 serves both ways, 31 to 33 are another forge type.
std::string materiaTable() {
    std::string types;
    for (const int type : {0, 3, 5, 7, 13, 25})
        types +=
            "<MaterialType><TypeId>" + std::to_string(type) + "</TypeId><Name>M</Name><Icon>i</Icon></MaterialType>";
    std::string defs = material(kStone, 0, 4);
    // Quality q gets the id 50 + q and a smelting time of 600 * q seconds, so 52 takes 1200 s and
    // 53 takes 1800 s. The queue test relies on these times.
    for (int quality = 1; quality <= 5; ++quality)
        defs += material(50 + quality, 5, quality, 600 * quality);
    for (int quality = 1; quality <= 3; ++quality)
        defs += material(30 + quality, 3, quality);
    defs += material(131, 13, 1) + material(132, 13, 2) + material(251, 25, 1);
    for (int id = kManyKinds; id < kManyKinds + kManyKindsCount; ++id)
        defs += material(id, 7, 1);
    return "<r><MaterialTypeDef>" + types + "</MaterialTypeDef><MaterialDef>" + defs + "</MaterialDef></r>";
}

/// The handler as the message queue feeds it, on a server clock that stands still.
class HandlerEquipMateriaTest : public testing::Test, public IEventDispatcher {
protected:
    /// The fixture's registrations, which end with it.
    Subscriptions heard{*this};

    HandlerEquipMateriaTest() {
        // The members with initializers are built before this body runs, so the in-memory table is
        // already in place when the config reads it.
        EXPECT_TRUE(EquipMateriaConfig::getInstance()->initialize());
        IMsgMgr::getInstance()->initialize();
        setClock(kNow);
        materia.initialize();
        // The first-visit flag is stored in the fixture, so each test starts as a player who has
        // never opened the pool, and can read what the handler wrote.
        materia.hooks.getPoolFirstState = [this] { return firstVisit; };
        materia.hooks.setPoolFirstState = [this](bool first) { firstVisit = first; };
        for (const auto* name :
             {&HandlerEquipMateriaEvent::EQUIPMATERIA_NUM_MAX, &HandlerEquipMateriaEvent::EQUIPMATERIA_FLOP_BUY,
              &HandlerEquipMateriaEvent::EQUIPMATERIA_SMELT})
            heard.listen(materia, *name, [this, name](const HandlerEquipMateriaEvent& event) {
                events.emplace_back(name->text, event.value);
            });
    }

    ~HandlerEquipMateriaTest() override {
        // The hooks capture this fixture, while the handler lives on after it. Left in place, they
        // would point to a destroyed object in the next test.
        materia.hooks = {};
        materia.terminate();
        IMsgMgr::getInstance()->terminate();
        EquipMateriaConfig::getInstance()->terminate();
    }

    // Pairs the given server time with the present local time. Tests move the clock by calling
    // this again instead of waiting.
    static void setClock(int64_t serverTime) {
        HandlerHeartbeat::getInstance()->synchronizeServerTime(serverTime, static_cast<int32_t>(TimeUtil::getTime()));
    }

    // Sends a list of counts by definition id. It merges into the bag, so a test that needs an
    // exact bag must reset first.
    void holding(std::vector<KEY_VAL> counts) {
        MsgEquipmentMaterial message;
        message.materia = std::move(counts);
        deliverMessage(message);
    }

    // With the default of 0 seconds left, a slot sent as smelting is already due and finishes at
    // the next advance. The clearing cost of 5, the three free slots and the slot cost of 20 are
    // the base of the sums in the price test.
    void slots(std::vector<KEY_VAL> states, int32_t secondsLeft = 0) {
        MsgEquipmentMaterialSmeltInfoRes message;
        message.slots = std::move(states);
        message.smeltSecondsLeft = secondsLeft;
        message.clearCdCost = 5;
        message.freeSlots = 3;
        message.slotCost = 20;
        deliverMessage(message);
    }

    std::vector<int> bagIds() const {
        std::vector<int> ids;
        for (const EquipMateria& item : materia.getEquipMateriaBag())
            ids.push_back(item.def->id);
        return ids;
    }

    std::vector<int> slotStates() const {
        std::vector<int> states;
        for (const auto& slot : materia.getEquipMateriaSmeltList())
            states.push_back(static_cast<int>(slot.state));
        return states;
    }

    const MemoryFiles files{{"configs/EquipmentMaterial.xml", materiaTable()}};
    /// Nothing is connected, so the requests go nowhere.
    const ToleratedError unsent{"send message"};
    HandlerEquipMateria& materia = *HandlerEquipMateria::getInstance();
    bool firstVisit = true;
    std::vector<std::pair<std::string_view, int>> events;
};

TEST_F(HandlerEquipMateriaTest, TheBagGoesByKindThenTypeThenHigherQualityAndKeepsWhatAListLeavesOut) {
    // 251, which serves both uses, comes first, then the stone, the advance materia and the forge
    // materia. Among the last, type 3 precedes type 5, and in type 5 quality 4 precedes quality 2.
    holding({{31, 2}, {52, 3}, {kStone, 6}, {131, 1}, {251, 4}, {54, 1}, {999, 7}});
    EXPECT_THAT(bagIds(), ElementsAre(251, kStone, 131, 31, 54, 52)) << "an unknown definition is dropped";

    // Only 52 is named, so its count is set to 8 and the others stay. Type 5 then totals 9: eight
    // of 52 and one of 54.
    holding({{52, 8}});
    EXPECT_EQ(materia.getEquipMateriaCountByDefId(52), 8);
    EXPECT_EQ(materia.getEquipMateriaCountByDefId(31), 2);
    EXPECT_EQ(materia.getEquipMateriaCountByTypeId(5), 9);
    EXPECT_EQ(materia.getBestMatDef(5)->id, 54);
    EXPECT_EQ(materia.getForgeGemAmount(), 6);

    MsgEquipmentMaterialChange change;
    // The count is left at its default of 0. For 33, which is not held, that changes nothing; for
    // 31, which is, it removes the entry.
    change.materiaDefId = 33;
    deliverMessage(change);
    EXPECT_EQ(materia.getEquipMateriaByDefId(33), nullptr) << "a count of 0 for an absent materia adds nothing";
    change.materiaDefId = 31;
    deliverMessage(change);
    EXPECT_THAT(bagIds(), ElementsAre(251, kStone, 131, 54, 52));
}

TEST_F(HandlerEquipMateriaTest, TheBagIsFullAtTheCountCapOrPastTheKindsCapAndTheStoneCountsAtTheHeadOfTheBag) {
    struct Case {
        std::vector<KEY_VAL> bag;
        bool withStone;
        MaxState expected;
    };
    // The cap is reached at 10000 pieces, not passed: 9999 is still fine. With the stone at the
    // head of the bag and at its cap, the answer is Stone, even if another materia is at the cap
    // too.
    const Case cases[] = {
        {{{51, 9999}}, true, MaxState::None},
        {{{51, 10000}}, true, MaxState::Materia},
        {{{kStone, 10000}, {51, 10000}}, true, MaxState::Stone},
        {{{kStone, 10000}, {51, 10000}}, false, MaxState::None},
        // Behind a materia of both uses the stone is one materia among the others.
        {{{251, 3}, {kStone, 10000}}, true, MaxState::Materia},
        {{{251, 3}, {kStone, 10000}}, false, MaxState::Materia},
    };
    for (const Case& test : cases) {
        materia.reset();
        holding(test.bag);
        EXPECT_EQ(materia.getEquipMaterMaxState(test.withStone, false), test.expected) << test.bag.back().key;
    }

    materia.reset();
    std::vector<KEY_VAL> kinds;
    for (int id = kManyKinds; id < kManyKinds + HandlerEquipMateria::kBagCap; ++id)
        kinds.push_back({id, 1});
    holding(kinds);
    EXPECT_EQ(materia.getEquipMaterMaxState(true, true), MaxState::None);
    // Merges one more kind into a bag that holds exactly kBagCap kinds. The exact number still
    // reports None, so this cap has to be exceeded, unlike the cap on pieces.
    holding({{kManyKinds + HandlerEquipMateria::kBagCap, 1}});
    EXPECT_EQ(materia.getEquipMaterMaxState(true, true), MaxState::Kinds);
    // The calls above that passed false found full bags too but queued no event, so the one heard
    // here comes from the last call.
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_THAT(events, ElementsAre(std::pair(HandlerEquipMateriaEvent::EQUIPMATERIA_NUM_MAX.text, 3)));
}

TEST_F(HandlerEquipMateriaTest, FourOfAQualityAscendAndLowerQualitiesCarryUpwards) {
    struct Case {
        std::vector<KEY_VAL> bag;
        int defId;
        bool expected;
    };
    // Four pieces make one of the next quality. In the first case four of 51 give one 52, which
    // makes four of 52 and so one 53, which makes the four needed. With three of 51 nothing
    // carries. For the top quality lower pieces do not help: three of 55 fail despite plenty of
    // 54, while four of 55 pass. The id 0 matches no materia.
    const Case cases[] = {
        {{{53, 3}, {52, 3}, {51, 4}}, 53, true},
        {{{53, 3}, {52, 3}, {51, 3}}, 53, false},
        {{{55, 3}, {54, 9}, {53, 9}}, 55, false},
        {{{55, 4}}, 55, true},
        {{{51, 4}}, 0, false},
    };
    for (const Case& test : cases) {
        materia.reset();
        holding(test.bag);
        EXPECT_EQ(materia.canAscend(test.defId), test.expected) << test.bag.front().key;
    }
    // 52 and 51 count. 53 does not, although it could be filled up from below, since this count
    // looks at the pieces held of each kind.
    holding({{52, 9}, {51, 4}, {55, 4}, {53, 3}});
    EXPECT_EQ(materia.getEquipMateriaUpgradeCount(), 2) << "kinds, not pieces; the top quality never counts";
}

TEST_F(HandlerEquipMateriaTest, TheQueueFinishesOneSmeltAndStartsTheNextOnTheServerClock) {
    constexpr int32_t kFree = 0, kDone = 1, kSmelting = 2, kWaiting = 3;
    // Nothing is smelting, so the first waiting slot starts now and ends 1200 s later, the time of
    // 52. The slot after it must keep waiting, as one smelt is started at a time.
    slots({{kDone, 51}, {kWaiting, 52}, {kWaiting, 53}});
    EXPECT_TRUE(materia.changeEquipMateriaSmeltListState());
    EXPECT_THAT(slotStates(), ElementsAre(kDone, kSmelting, kWaiting));
    EXPECT_EQ(materia.getEquipMateriaSmeltList()[1].endTime, kNow + 1200);
    EXPECT_FALSE(materia.changeEquipMateriaSmeltListState()) << "until its end";
    // At exactly the end time the smelt counts as finished. The same call also starts 53, so its
    // 1800 s run from this moment.
    setClock(kNow + 1200);
    EXPECT_TRUE(materia.changeEquipMateriaSmeltListState());
    EXPECT_THAT(slotStates(), ElementsAre(kDone, kDone, kSmelting));
    EXPECT_EQ(materia.getEquipMateriaSmeltList()[2].endTime, kNow + 1200 + 1800);

    // Each of these queues starts with a smelt that is already due. A waiting slot behind it
    // starts, while a free one is left alone.
    setClock(kNow);
    for (const auto& [before, after] : std::vector<std::pair<std::vector<KEY_VAL>, std::vector<int>>>{
             {{{kSmelting, 51}}, {kDone}},
             {{{kSmelting, 51}, {kWaiting, 55}}, {kDone, kSmelting}},
             {{{kSmelting, 51}, {kFree, 0}}, {kDone, kFree}},
         }) {
        slots(before);
        materia.changeEquipMateriaSmeltListState();
        EXPECT_THAT(slotStates(), ElementsAreArray(after));
    }
    // The last queue of the loop is still in place: its second slot is free and so has no end
    // time.
    EXPECT_EQ(materia.getEquipMateriaSmeltList()[1].endTime, 0);

    // With 60 s left the first smelt is still running, so neither adding nor removing starts
    // another one.
    slots({{kSmelting, 51}, {kWaiting, 52}}, 60);
    EXPECT_TRUE(materia.addEquipMateriaSmeltListInfo(53));
    EXPECT_THAT(slotStates(), ElementsAre(kSmelting, kWaiting, kWaiting)) << "it waits behind the others";
    // No slot smelts 54, so the call reports false and the queue stays as it was.
    EXPECT_FALSE(materia.removeEquipMateriaSmeltFromList(EQUIOP_MATER_DELECT_TYPE::ByMateriaDefId, 54));
    EXPECT_TRUE(materia.removeEquipMateriaSmeltFromList(EQUIOP_MATER_DELECT_TYPE::ByMateriaDefId, 52));
    EXPECT_THAT(slotStates(), ElementsAre(kSmelting, kWaiting));
}

TEST_F(HandlerEquipMateriaTest, ACancelRemovesItsSlotAndOneNamingNoSlotAdvancesTheQueueTwice) {
    constexpr int32_t kDone = 1, kSmelting = 2, kWaiting = 3;
    MsgEquipmentMaterialSmeltCancelRes answer;
    // The three slots have the indexes 0 to 2, so -1 lies just before them and 3 just behind.
    for (const int position : {-1, 3}) {
        // Both smelts are over; each advance finishes one.
        slots({{kSmelting, 51}, {kSmelting, 52}, {kWaiting, 53}});
        answer.slotIndex = position;
        deliverMessage(answer);
        // One advance would leave the second slot smelting and the third waiting. The second
        // advance finishes 52 and starts 53.
        EXPECT_THAT(slotStates(), ElementsAre(kDone, kDone, kSmelting)) << position;
    }

    // The 100 s left keep the first smelt running, so the states show the removal alone. Slot 1
    // holds 52, and once it is gone 53 moves up to index 1.
    slots({{kSmelting, 51}, {kWaiting, 52}, {kWaiting, 53}}, 100);
    answer.slotIndex = 1;
    deliverMessage(answer);
    EXPECT_THAT(slotStates(), ElementsAre(kSmelting, kWaiting));
    EXPECT_EQ(materia.getEquipMateriaSmeltList()[1].materiaDefId, 53);
    // An index past the end removes nothing, and both slots remain.
    answer.slotIndex = 9;
    deliverMessage(answer);
    EXPECT_EQ(materia.getEquipMateriaSmeltList().size(), 2);
}

TEST_F(HandlerEquipMateriaTest, PricesCountStartedTenMinutesAndDoubleUpToTheirCeiling) {
    constexpr int32_t kSmelting = 2, kFree = 0;
    EXPECT_EQ(materia.getClearCDCost(), 0);
    // A started block of 600 s is charged in full at 5: 600 s cost 5, 601 s cost 10, 61 s cost 5,
    // and no time left costs nothing.
    for (const auto& [secondsLeft, steps] : {std::pair(600, 1), std::pair(601, 2), std::pair(61, 1), std::pair(0, 0)}) {
        slots({{kSmelting, 51}}, secondsLeft);
        EXPECT_EQ(materia.getClearCDCost(), 5 * steps) << secondsLeft;
    }
    // Three base slots at 20: the fourth costs 20, the sixth 80; far beyond, the price is out of reach.
    for (const auto& [owned, price] :
         {std::pair(2, 0), std::pair(3, 20), std::pair(5, 80), std::pair(60, HandlerEquipMateria::kUnaffordable)}) {
        slots(std::vector<KEY_VAL>(owned, {kFree, 0}));
        EXPECT_EQ(materia.getBuySmeltPosCost(), price) << owned;
    }

    struct Case {
        int freeBuys, buys;
        int freeLeft, paid, price;
    };
    // Free buys are used up first, and the price doubles with every paid one. With 3 free and 5
    // made, 2 were paid and the next costs 20 * 2 * 2 = 80. With 1 made, 2 free ones are left and
    // the price is still 20. After 40 paid buys the doubled price would no longer fit in 32 bits,
    // so the ceiling stands in for it.
    for (const Case& test : {Case{3, 5, 0, 2, 80}, Case{3, 1, 2, 0, 20}, Case{2, 4, 0, 2, 80},
                             Case{0, 40, 0, 40, HandlerEquipMateria::kUnaffordable}}) {
        MsgEquipmentMaterialRPool pool;
        pool.buyCost = 20;
        pool.freeBuys = test.freeBuys;
        pool.buyCount = test.buys;
        pool.freeRefreshes = 1;
        pool.refreshCount = 1;
        deliverMessage(pool);
        EXPECT_EQ(std::tuple(materia.getBuyFreeCount(), materia.getBuyCostCount(), materia.getPoolBuyCost()),
                  std::tuple(test.freeLeft, test.paid, test.price))
            << test.buys;
        EXPECT_EQ(materia.getRefreshFreeCount(), 0);
    }
}

TEST_F(HandlerEquipMateriaTest, OnlyAWonMultiplierChangesThePoolBeforeTheNextOneAndAResetKeepsIt) {
    MsgEquipmentMaterialRPool pool;
    pool.multiplier = 1;
    pool.buyCount = 1;
    deliverMessage(pool);
    EXPECT_EQ(materia.getEquipMateriaPoolState(), 0) << "never visited";

    // An answer with status 1 leaves multiplier and buy count as the pool message set them,
    // although it carries other values. The same answer with status 2 is taken over, and the two
    // together leave one event.
    MsgEquipmentMaterialRBuyRes bought;
    bought.status = 1;
    bought.multiplier = 3;
    bought.buyCount = 2;
    deliverMessage(bought);
    EXPECT_EQ(std::pair(materia.getPool().multiplier, materia.getPool().buyCount), std::pair(1, 1));
    bought.status = 2;
    deliverMessage(bought);
    EXPECT_EQ(std::pair(materia.getPool().multiplier, materia.getPool().buyCount), std::pair(3, 2));
    EXPECT_THAT(events, ElementsAre(std::pair(HandlerEquipMateriaEvent::EQUIPMATERIA_FLOP_BUY.text, 0)));

    RecordingPrompts prompts;
    // The recorder is a local object, so it is disconnected right after the message; otherwise the
    // prompts would keep a pointer to it beyond this test.
    Prompts::connect(&prompts);
    deliverMessage(MsgEquipmentMaterialRPoolRefresh{});
    Prompts::connect(nullptr);
    EXPECT_THAT(prompts.texts(), ElementsAre("EQUIP_MATER_SMELT_OPEN_NEW_POS"));
    EXPECT_FALSE(firstVisit);
    EXPECT_EQ(materia.getEquipMateriaPoolState(), 1);
    // One cell with an opened slot is enough to move the pool from state 1 to state 2.
    pool.cells[4].openedSlot = 6;
    deliverMessage(pool);
    EXPECT_EQ(materia.getEquipMateriaPoolState(), 2);

    // Fills bag, selection and queue so that the reset has something to clear in each, while the
    // pool must come through unchanged.
    holding({{51, 2}});
    materia.setEquipMateriaUpdateSelect(51);
    slots({{0, 0}});
    materia.reset();
    EXPECT_TRUE(materia.getEquipMateriaBag().empty());
    EXPECT_TRUE(materia.getEquipMateriaSmeltList().empty());
    EXPECT_EQ(materia.getEquipMateriaUpdateSelect(), 0);
    EXPECT_EQ(materia.getPool().cells[4].openedSlot, 6) << "the next pool replaces it";
    EXPECT_EQ(materia.getPool().multiplier, pool.multiplier);
}

TEST_F(HandlerEquipMateriaTest, ThePoolOutlivesAResetForTheSamePlayerOnly) {
    constexpr int64_t kPlayer = 5;
    constexpr int64_t kOtherPlayer = 6;
    struct Case {
        int64_t signedInAfter;
        int32_t refreshCost;
        int freeBuys;
        int state;
    };
    // The same pool is sent to player 5 in both rounds. If player 5 is still signed in after the
    // reset, its costs, free buys and opened cell can be read; for player 6 all of them read as
    // empty and the state is 0.
    for (const Case& next : {Case{kPlayer, 30, 2, 2}, Case{kOtherPlayer, 0, 0, 0}}) {
        int64_t present = kPlayer;
        HandlerCommon::getInstance()->hooks.getPlayerId = [&present] { return present; };
        MsgEquipmentMaterialRPool pool;
        pool.refreshCost = 30;
        pool.freeBuys = 2;
        pool.cells[0].openedSlot = 3;
        deliverMessage(pool);
        materia.reset();
        present = next.signedInAfter;
        EXPECT_EQ(std::tuple(materia.getPoolRefreshCost(), materia.getBuyFreeCount(),
                             materia.getPool().cells[0].openedSlot > 0, materia.getEquipMateriaPoolState()),
                  std::tuple(next.refreshCost, next.freeBuys, next.state == 2, next.state))
            << next.signedInAfter;
        // The hook refers to a variable of this round, so it must be removed before the round
        // ends.
        HandlerCommon::getInstance()->hooks.getPlayerId = nullptr;
    }
}

} // namespace
} // namespace qf
