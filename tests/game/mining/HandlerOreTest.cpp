/*
 * Feeds server answers to the ore handler as messages and checks the state it keeps, the events it
 * raises, the prompts it shows and the ids of the messages it sends. Three of the tests start from
 * deliverPaths, which sends the configuration and then the positions. Tests that compare events
 * after that clear the record first, so that the position event isn't counted.
 */
#include "game/mining/model/HandlerOre.h"

#include "game/login/model/FeatureSwitches.h"
#include "tests/support/Deliver.h"
#include "tests/support/HandlerFixture.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::ElementsAre;
using OreEvent = HandlerOreEvent;

// The default cost of 5 lets a later test tell a cell that was kept from one that was replaced at
// cost 99.
MINE::MineInfo cell(int32_t position, int16_t cost = 5) {
    MINE::MineInfo info;
    info.cellIndex = position;
    info.cost = cost;
    return info;
}

/// The handler as the message queue feeds it.
class HandlerOreTest : public HandlerFixture<HandlerOre> {
protected:
    // Only these four events are recorded; a test that expects no events speaks for these alone.
    HandlerOreTest() {
        recordEvents({OreEvent::ORE_CURR_POS_UPDATE, OreEvent::ORE_PICK_INFO, OreEvent::ORE_STORE_UPDATE,
                      OreEvent::ORE_ADD_CHANGE});
    }

    // Three entrances, all at position 1. The first has cells 1 and 2, the others cell 1 only, and
    // only the first has a preview: id 7 leads to the group with the one card.
    void deliverPaths() {
        MsgMineSyncR config;
        config.result = MsgMineSyncR::Result::Ok;
        config.configVersion = 9;
        config.entranceCells = {{{1, cell(1)}, {2, cell(2)}}, {{1, cell(1)}}, {{1, cell(1)}}};
        config.rewardPreviews = {{7, {{ERewardItemType::Card, 10, 1}}}};
        config.entrancePreviewIds = {7};
        // Parts are separated by a bar, and each reads type_id_amount: 2_100_3 is three of card
        // 100.
        config.entrancePreviewTexts = {"11_5_1|2_100_3"};
        deliverMessage(config);
        MsgMineInfoR positions;
        positions.positions = {1, 1, 1};
        deliverMessage(positions);
    }

    HandlerOre& ore = handler;
};

// Each part of the text lands ahead of what is there already. The group starts as card 10, 11_5_1
// goes before it, then 2_100_3 before both.
TEST_F(HandlerOreTest, ThePreviewTextsGoAheadOfTheirGroupTheLastFirst) {
    deliverPaths();
    EXPECT_THAT(*ore.getOreRewardPreView(MINE::ENTRANCE_ENERGY),
                ElementsAre(RewardItem{ERewardItemType::Card, 100, 3},
                            RewardItem{static_cast<ERewardItemType>(11), 5, 1},
                            RewardItem{ERewardItemType::Card, 10, 1}));
    // An empty text, or an empty part, names no reward; a short part leaves out the rest.
    const std::vector<RewardItem> server{{ERewardItemType::Card, 10, 1}};
    // In the last case the two empty parts are passed over, and card 303, named last, comes out
    // ahead of the cash. In the first, 3_0 has no amount, which stays 0.
    const struct {
        const char* text;
        std::vector<RewardItem> group;
    } cases[] = {
        {"3_0", {RewardItem{static_cast<ERewardItemType>(3), 0, 0}, server[0]}},
        {"", server},
        {"1_0_10||2_303_1|",
         {RewardItem{ERewardItemType::Card, 303, 1}, RewardItem{ERewardItemType::Cash, 0, 10}, server[0]}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // A new copy for each case, since the extras are added to the group in place.
        std::vector<RewardItem> group = server;
        HandlerOre::addPreviewExtras(text, group);
        EXPECT_EQ(group, expected);
    }
    // An entrance without a preview id has no preview, not another entrance's.
    EXPECT_EQ(ore.getOreRewardPreView(MINE::ENTRANCE_CASH_1), nullptr);
    EXPECT_THAT(events, ElementsAre("ORE_CURR_POS_UPDATE")); // The positions; the configuration raises nothing.
}

// AlsoOk counts as a success like Ok, so the dig is taken in full.
TEST_F(HandlerOreTest, ADigKeepsItsRewardsButTheOreScoreAndARefusalRaisesNothing) {
    deliverPaths();
    events.clear();
    MsgMineR dug;
    dug.result = MsgMineR::Result::AlsoOk;
    dug.entranceType = 0;
    dug.position = 2;
    // The ore entry is left out of the reward list, and its 30 isn't added to the store either:
    // the store is the 45 the message states, not 75.
    dug.rewards = {{ERewardItemType::Card, 203, 1}, {ERewardItemType::Ore, 0, 30}};
    dug.rewardStore = 45;
    deliverMessage(dug);
    EXPECT_THAT(ore.getRewardInfo(), ElementsAre(RewardItem{ERewardItemType::Card, 203, 1}));
    EXPECT_EQ(ore.getRewardStore(), 45);
    EXPECT_EQ(ore.getMapCurrPos(0), 2);
    // Entrances run from 0 to 2. The indexes just outside on both sides answer -1 instead of
    // reading past the list.
    EXPECT_EQ(ore.getMapCurrPos(-1), -1);
    EXPECT_EQ(ore.getMapCurrPos(3), -1);

    dug.entranceType = 5; // Outside the list: the rewards are kept, no position.
    deliverMessage(dug);
    MsgMineR refused;
    refused.result = MsgMineR::Result::Failed;
    deliverMessage(refused);
    EXPECT_EQ(ore.getMapCurrPos(0), 2);
    EXPECT_THAT(events, ElementsAre("ORE_PICK_INFO", "ORE_PICK_INFO")); // The refusal raises nothing.
    EXPECT_THAT(prompts.texts(), ElementsAre("MsgMineR::RESULT_TOKEN_DEF = 2"));
}

TEST_F(HandlerOreTest, AddedOreKeepsKnownPositionsAndIgnoresAnUnknownEntrance) {
    deliverPaths();
    events.clear();
    MsgMineEventPasv added;
    // One past the last entrance: the cells are dropped and no event is raised.
    added.entranceType = 3;
    added.cells = {{25, cell(25)}};
    deliverMessage(added);
    EXPECT_TRUE(events.empty());
    added.entranceType = 0;
    // Cell 2 is known and keeps its cost of 5 against the 99 sent here; cell 25 is new and is
    // added. The whole message raises one event.
    added.cells = {{2, cell(2, 99)}, {25, cell(25)}};
    deliverMessage(added);
    EXPECT_EQ(ore.getOreInfo(MINE::ENTRANCE_ENERGY, 2)->cost, 5);
    EXPECT_NE(ore.getOreInfo(MINE::ENTRANCE_ENERGY, 25), nullptr);
    // The recorded text of ORE_ADD_CHANGE, which is spelled differently from the enumerator.
    EXPECT_THAT(events, ElementsAre("ORE_ORE_CHANAGE"));
    // This answer carries no cells, so the handler must keep its own map: cells 1 and 2 from the
    // configuration and the added 25 make three.
    MsgMineSyncR unchanged;
    unchanged.result = MsgMineSyncR::Result::Unchanged;
    deliverMessage(unchanged);
    EXPECT_EQ(ore.getOreMapInfo(MINE::ENTRANCE_ENERGY)->size(), 3U);
}

TEST_F(HandlerOreTest, SalesAndPurchasesAndAResetThatForgetsThePlayer) {
    ore.requestSellOk(); // Nothing to sell: nothing sent.
    // The goods have to arrive before the purchase, which names its slot by index.
    MsgMineTradeInfoR goods;
    goods.items = {SecretShopSlot{.price = 40}};
    deliverMessage(goods);
    ore.requestOreStoreBuy(0);
    MsgMineTradeR bought;
    bought.result = MsgMineTradeR::Result::Ok;
    deliverMessage(bought);
    // Too little score leads to a prompt only; no further message goes out.
    MsgMineTradeR short_;
    short_.result = MsgMineTradeR::Result::NotEnoughScore;
    deliverMessage(short_);
    EXPECT_THAT(sent, ElementsAre(MsgMineTrade::ID, MsgMineTradeInfo::ID)); // The bought list is asked for again.
    EXPECT_THAT(prompts.texts(), ElementsAre(tr("ORE_SCORE_NOT_ENOUGH")));

    // Fills the map and the positions, so that the reset below has something to forget.
    deliverPaths();
    MsgMineBonusR window;
    window.bonusStartTime = 100;
    window.bonusEndTime = 200;
    deliverMessage(window);
    // Off when the reset runs, yet the ore counts as shown afterwards.
    FeatureSwitches::getInstance()->set(Feature::Ore, false);
    ore.reset();
    EXPECT_THAT(ore.getOreDoubleTime(), ElementsAre(100, 200)); // The event's, not the player's.
    EXPECT_TRUE(HandlerOre::isOreShown());                      // Until the next server list speaks of it.
    EXPECT_TRUE(ore.getOreStore().empty());
    EXPECT_EQ(ore.getOreMapInfo(MINE::ENTRANCE_ENERGY), nullptr);
    EXPECT_EQ(ore.getMapCurrPos(0), -1);
}

} // namespace
} // namespace qf
