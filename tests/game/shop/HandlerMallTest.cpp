/*
 * Drives the shop handler with protocol messages and checks what its getters then say about menus,
 * discounts, red marks, hero draws, the VIP introduction, the activity window and piece stocks.
 * The handler, the message manager, the server clock and the feature switches are shared by the
 * whole process, so the fixture brings them up and takes them down around each test. A test that
 * touches other shared state, such as the time zones or the lock table, puts it back itself.
 * Config files come from memory and have to be there before the handler reads them, so the piece
 * tests terminate and initialize the handler once more.
 */
#include "game/shop/model/HandlerMall.h"

#include "base/TimeUtil.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/login/model/FeatureSwitches.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Pieces.h"
#include "tests/support/Deliver.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

#include <json/value.h>

namespace qf {
namespace {

using enum EShopType;

// Every entry costs 100 in cash. The tests tell entries apart by id and position, and hand
// getPriceNow a base price of their own.
MsgGetShopMenuResult::ShopMenu menu(int32_t menuId, std::vector<int32_t> itemIds) {
    MsgGetShopMenuResult::ShopMenu shopMenu;
    shopMenu.menuId = menuId;
    for (const int32_t itemId : itemIds)
        shopMenu.items.push_back({itemId, static_cast<int32_t>(EShopMoney::Cash), 100});
    return shopMenu;
}

/// The handler as the message queue feeds it, at a fixed server time.
class HandlerMallTest : public testing::Test {
protected:
    // The message manager comes up before the mall that hears its messages. The server time kNow
    // is paired with the local time of the same moment, so the tests can write their windows as
    // offsets from kNow.
    HandlerMallTest() {
        IMsgMgr::getInstance()->initialize();
        mall.initialize();
        HandlerHeartbeat::getInstance()->synchronizeServerTime(kNow, static_cast<int32_t>(TimeUtil::getTime()));
    }

    // Goes down in the reverse order of the constructor. The switches are cleared because several
    // tests turn features off or apply a server list, and the next test would inherit that.
    ~HandlerMallTest() override {
        mall.terminate();
        IMsgMgr::getInstance()->terminate();
        FeatureSwitches::getInstance()->clear();
    }

    // The message carries the menus twice, as a list in the server's order and as a map by id, and
    // both have to agree.
    void deliverMenus(std::vector<MsgGetShopMenuResult::ShopMenu> menus, bool fiveTagSpent = false) {
        MsgGetShopMenuResult answer;
        answer.fiveDrawTagSpent = fiveTagSpent;
        // The map is filled by copying before the list is moved into the message. After the move
        // there would be nothing left to loop over.
        for (const auto& shopMenu : menus)
            answer.menusById[shopMenu.menuId] = shopMenu;
        answer.menus = std::move(menus);
        deliverMessage(answer);
    }

    // The percentage is the part that is still paid, not the part taken off: with 80, a price of
    // 100 becomes 80.
    void deliverDiscount(int64_t start, int64_t end, std::vector<int32_t> itemIds, int32_t percent = 80) {
        MsgShopOffCfgRes answer;
        answer.startTime = start;
        answer.endTime = end;
        answer.pricePercent = percent;
        answer.goodsIds = std::move(itemIds);
        deliverMessage(answer);
    }

    // The answer says how a purchase went but not which one it was, so the handler has to remember
    // that a five draw is under way; see setBuyingFive.
    void deliverBuy(PlainResult result) {
        MsgShopBuyResult answer;
        answer.result = result;
        deliverMessage(answer);
    }

    // One instance serves all the tests. What terminate and initialize leave in it is what the
    // next test starts from.
    HandlerMall& mall = *HandlerMall::getInstance();
};

TEST_F(HandlerMallTest, MenusKeepTheirOrderAndOnlyAGrantedFiveDrawSpendsTheTag) {
    // Menu 3 comes before menu 1 on purpose: a handler that sorted by id would put menu 1 in front
    // and fail the check on the first entry.
    deliverMenus({menu(3, {301, 305}), menu(1, {101, 105})});
    ASSERT_EQ(mall.getShopMenuList().size(), 2U);
    EXPECT_EQ(mall.getShopMenuList()[0].menuId, 3);
    ASSERT_NE(mall.getShopMenu(1), nullptr);
    EXPECT_EQ(mall.getShopMenu(1)->items[1].itemId, 105);
    EXPECT_EQ(mall.getShopMenu(2), nullptr);

    // Set once for both answers. The refusal leaves the flag standing, so the Ok after it still
    // counts as the five draw's and spends the tag.
    mall.setBuyingFive(true);
    deliverBuy(PlainResult::Failed);
    EXPECT_FALSE(mall.isFiveTagUsed());
    deliverBuy(PlainResult::Ok);
    EXPECT_TRUE(mall.isFiveTagUsed());

    // The tag was marked as spent on the handler's own reckoning. A fresh menu answer overwrites
    // that, even when it turns the mark back to unspent.
    deliverMenus({menu(3, {301, 305})}, false);
    EXPECT_FALSE(mall.isFiveTagUsed()) << "the server's word wins";
}

// Inside the window the price is the base times the percentage over 100; outside it the base price
// comes back unchanged. The discount entry itself stays readable through getShopOff in both cases.
TEST_F(HandlerMallTest, ADiscountHoldsStrictlyInsideItsWindowAndMarksOnlyAMenusFirstTwoEntries) {
    const struct {
        int64_t start;
        int64_t end;
        int64_t paid;
    } windows[] = {
        {kNow - 60, kNow + 60, 80},
        {kNow - 1, kNow + 1, 80},
        {kNow + 5, kNow + 60, 100},
        {kNow - 60, kNow - 5, 100},
    };
    // Item 305 is discounted in every round, so a change in the price or in the number of marks
    // can come from the window alone.
    for (const auto& window : windows) {
        deliverDiscount(window.start, window.end, {305});
        EXPECT_EQ(mall.getPriceNow(305, 100), window.paid) << window.start - kNow;
        EXPECT_EQ(mall.getShopOffAllViewCount(), window.paid < 100 ? 1 : 0);
        EXPECT_NE(mall.getShopOff(305), nullptr) << "kept whatever the window";
    }
    EXPECT_EQ(mall.getPriceNow(301, 100), 100);

    // The menus have one, two and three entries. The discount names the single entry of menu 1,
    // both entries of menu 3 and the third entry of menu 4, and it names 301 twice.
    deliverMenus({menu(1, {101}), menu(3, {301, 305}), menu(4, {401, 402, 403})});
    deliverDiscount(kNow - 60, kNow + 60, {101, 305, 301, 403, 301}, 50);
    EXPECT_EQ(mall.getShopOffViewCount(1), 0) << "a menu of one entry";
    EXPECT_EQ(mall.getShopOffViewCount(3), 2);
    EXPECT_EQ(mall.getShopOffViewCount(4), 0) << "the third entry is not looked at";
    // A menu id that was never delivered counts as zero marks and is no error.
    EXPECT_EQ(mall.getShopOffViewCount(9), 0);
    // The overall count goes by the discounted items and not by menu positions: five ids with 301
    // repeated make 4, while the three menus together show 2.
    EXPECT_EQ(mall.getShopOffAllViewCount(), 4);
    // Half of 1350 is 675, which shows that the percentage applies to the price passed in and not
    // to the 100 of the menu entry.
    EXPECT_EQ(mall.getPriceNow(305, 1'350), 675);
}

TEST_F(HandlerMallTest, SkillDrawMarksAddUpTheTwoSkillMenusWhileSkillDrawsAreOn) {
    deliverMenus({menu(5, {501, 505}), menu(6, {601, 605})});
    // One entry of menu 5 is marked and both of menu 6, so the sum is 1 + 2 = 3; 505 is not
    // discounted.
    deliverDiscount(kNow - 60, kNow + 60, {501, 601, 605});
    EXPECT_EQ(mall.getShopOffSkillViewCount(), 3);
    // Turning the feature off hides the marks at the moment of asking. The menus and the discount
    // are not delivered again.
    FeatureSwitches::getInstance()->set(Feature::Skill, false);
    EXPECT_EQ(mall.getShopOffSkillViewCount(), 0);
}

TEST_F(HandlerMallTest, RedMarksCountOnlyOpenShopsAndTheGuildStoreNeedsAGuild) {
    // The two refusals get different texts, so the checks below can tell which rule refused the
    // shop.
    TestCatalog catalog{{"SHOP_OVERVIEW_C_CLOSE_GUILD", "closed"}, {"SHOP_OVERVIEW_C_NEED_GUILD", "no guild"}};
    MsgQueryShopFlagsUpdate marks;
    // Each shop has one bit. Three bits are set, but two marks are counted, because the guild
    // store is refused to a player without a guild.
    marks.flags = 1 << 0 | 1 << 3 | 1 << 7;
    deliverMessage(marks);
    EXPECT_TRUE(mall.hasShopFlag(SHOP_TYPE_MATERIA));
    EXPECT_FALSE(mall.hasShopFlag(SHOP_TYPE_CRUSADE));
    // The answer is the text of the refusal, and an empty text means that the shop is open.
    EXPECT_EQ(HandlerMall::checkShopItem(SHOP_TYPE_LEGION), "no guild");
    EXPECT_EQ(mall.getShopViewCount(), 2);
    // The player still has no guild, yet the text changes from "no guild" to "closed": the feature
    // switch is asked before the guild is.
    FeatureSwitches::getInstance()->set(Feature::Legion, false);
    EXPECT_EQ(HandlerMall::checkShopItem(SHOP_TYPE_LEGION), "closed");
    EXPECT_EQ(HandlerMall::checkShopItem(static_cast<EShopType>(8)), "");
}

TEST_F(HandlerMallTest, ALockedShopKeepsItsMarkUncounted) {
    // The row asks for level 30 and sets the map and VIP conditions to 0, so the level is what
    // decides here.
    MemoryFiles files{{"configs/FunctionLock.xml",
                       "<root><FunctionLock><Id>159</Id><LevRequire>30</LevRequire><MapRequire>0</MapRequire>"
                       "<VipRequire>0</VipRequire></FunctionLock></root>"}};
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    ASSERT_TRUE(locks.initialize());
    // The hook stands in for the logged-in player. Level 9 is below the required 30, which locks
    // the shop.
    locks.hooks.getPlayer = [] { return std::optional<FunctionLockConfig::Player>{{.level = 9}}; };
    MsgQueryShopFlagsUpdate marks;
    marks.flags = 1 << 0 | 1 << 7;
    deliverMessage(marks);
    EXPECT_FALSE(HandlerMall::checkShopItem(SHOP_TYPE_MATERIA).empty());
    // Two bits were set and one shop is locked, so one mark is left in the count.
    EXPECT_EQ(mall.getShopViewCount(), 1);
    // The lock table is shared by the process and the fixture does not touch it. Assigning a fresh
    // one drops both the row and the hook, so later tests see no locked shop.
    locks = FunctionLockConfig();
}

TEST_F(HandlerMallTest, AGrantedHeroDrawReplacesTheDrawnHeroesAndARefusalKeepsThem) {
    MsgHeroAdvertiseRes one;
    one.heroId = 17;
    deliverMessage(one);
    EXPECT_THAT(mall.getHeroAdvertiseIds(), testing::ElementsAre(17));

    // The refusal carries hero ids all the same, to prove that the result is looked at before the
    // ids are taken over.
    MsgHeroAdvertise5Res five;
    five.result = HeroDrawResult::NotEnoughMoney;
    five.heroIds = {1, 2};
    deliverMessage(five);
    EXPECT_THAT(mall.getHeroAdvertiseIds(), testing::ElementsAre(17));

    // A granted draw replaces the list instead of adding to it, so an empty grant leaves an empty
    // list and 17 is gone.
    five.result = HeroDrawResult::Ok;
    five.heroIds.clear();
    deliverMessage(five);
    EXPECT_TRUE(mall.getHeroAdvertiseIds().empty());
}

TEST_F(HandlerMallTest, TheVipIntroductionStopsAtTheFirstLineOrRewardWithoutItsValue) {
    // Head stands before the first Line and is passed over, while Other follows it and is read
    // like a Line. The amounts go on past 300 to 500 and end at Last, which has no Cash; the last
    // amount read is the one that holds.
    MemoryFiles files{{std::string(HandlerMall::kVipIntroFile),
                       "<v><Lines><Head/><Line><des>one</des></Line><Other><des>two</des></Other></Lines>"
                       "<Rewards><Cash>300</Cash></Rewards><More><Cash>500</Cash></More><Last/></v>"}};
    ASSERT_TRUE(mall.readConfig());
    EXPECT_THAT(mall.getVipIntro(), testing::ElementsAre("one", "two"));
    EXPECT_EQ(mall.getVipRewardCash(), 500);

    // Adding a file under the same path replaces its content. The second Line has no text, so
    // "three" and the 700 are never reached: the lines are rebuilt as "one" alone, while the
    // amount keeps the 500 of the reading before.
    files.add(std::string(HandlerMall::kVipIntroFile),
              "<v><Lines><Line><des>one</des></Line><Line/><Line><des>three</des></Line></Lines>"
              "<Rewards><Cash>700</Cash></Rewards></v>");
    ASSERT_TRUE(mall.readConfig());
    EXPECT_THAT(mall.getVipIntro(), testing::ElementsAre("one"));
    EXPECT_EQ(mall.getVipRewardCash(), 500) << "a line without its text ends the reading";

    // An empty text is still a line, and an empty amount still an amount: neither ends the reading.
    files.add(std::string(HandlerMall::kVipIntroFile),
              "<v><Lines><Line><des>one</des></Line><Line><des></des></Line><Line><des>three</des></Line></Lines>"
              "<Rewards><Cash>600</Cash></Rewards><More><Cash/></More><Last><Cash>800</Cash></Last></v>");
    // Reaching 800 is the proof that the empty Cash was stepped over; had it ended the reading,
    // the amount would not have come from the Last element.
    ASSERT_TRUE(mall.readConfig());
    EXPECT_THAT(mall.getVipIntro(), testing::ElementsAre("one", "", "three"));
    EXPECT_EQ(mall.getVipRewardCash(), 800);

    // Having no lines at all does not end the reading as a line without text does: the amount is
    // still taken, and the lines of the previous file are dropped.
    files.add(std::string(HandlerMall::kVipIntroFile), "<v><Rewards><Cash>700</Cash></Rewards></v>");
    ASSERT_TRUE(mall.readConfig());
    EXPECT_TRUE(mall.getVipIntro().empty());
    EXPECT_EQ(mall.getVipRewardCash(), 700);

    // Text that is not well-formed XML makes the reading fail. A reading that merely ends early,
    // as above, still returns true.
    files.add(std::string(HandlerMall::kVipIntroFile), "<v><Lines>");
    EXPECT_FALSE(mall.readConfig());
}

// The window is written in the edition's zone when it has one, else in the server's; the server's clock reads 08:00
// UTC.
TEST_F(HandlerMallTest, TheShopActivityWindowIsReadInTheEditionsZoneBeforeTheServers) {
    constexpr int kHour = 3'600;
    // Both zones are offsets in seconds east of UTC: 3 * 3600 turns the clock's 08:00 into 11:00.
    struct Case {
        std::optional<int> editionZone;
        int serverZone;
        bool isOpen;
    };
    const Case cases[] = {
        {std::nullopt, 0, false},        // 08:00, before the window
        {std::nullopt, 3 * kHour, true}, // 11:00
        {8 * kHour, 0, true},            // 16:00
        {-kHour, 3 * kHour, false},      // 07:00: the edition's zone wins
        {13 * kHour, 0, false},          // 21:00, after it
    };
    // The window's texts name no zone. Its day is the day of kNow, and the shifts in the table run
    // from 07:00 to 21:00 without leaving that day, so the hour alone decides.
    Json::Value update;
    update["ActivityShowStart"] = "2027-01-15 10:00:00";
    update["ActivityShowEnd"] = "2027-01-15 20:00:00";
    FeatureSwitches::getInstance()->apply(update);
    for (const Case& each : cases) {
        // Both zones are set in every round, so no row depends on what the row before it left.
        TimeUtil::setGameTimeZone(each.editionZone);
        HandlerHeartbeat::getInstance()->setServerTimeOfZone(each.serverZone);
        EXPECT_EQ(HandlerMall::isEnableActivity(), each.isOpen)
            << each.editionZone.value_or(-1) << " " << each.serverZone;
    }
    // Both zones outlive the test and the fixture does not reset them, so they are put back here.
    TimeUtil::setGameTimeZone(std::nullopt);
    HandlerHeartbeat::getInstance()->setServerTimeOfZone(0);
}

// What the shop menus and the discounts are stays: they are the shops', not the player's. The activity's badge and
// window go, and come again with the next server list.
TEST_F(HandlerMallTest, AResetForgetsWhatTheLastPlayerWasOfferedAndKeepsTheMenusAndDiscounts) {
    // The window runs from 2000 to 2099 and holds kNow in any zone. If the activity is closed
    // after the reset, the window must have been dropped.
    Json::Value update;
    update["ActivityShowFlag"] = "2";
    update["ActivityShowStart"] = "2000-01-01 00:00:00";
    update["ActivityShowEnd"] = "2099-01-01 00:00:00";
    FeatureSwitches::getInstance()->apply(update);
    ASSERT_TRUE(HandlerMall::isEnableActivity());
    // The tag is delivered as spent, so that finding it unspent after the reset shows a change and
    // not a starting value.
    deliverMenus({menu(3, {301, 305})}, true);
    deliverDiscount(kNow - 60, kNow + 60, {305});
    MsgQueryShopFlagsUpdate marks;
    marks.flags = 1;
    deliverMessage(marks);
    // The offer is given prices and counters that are not zero for the same reason: the zeros
    // expected after the reset have to come from the reset. The reward value read below is the
    // second counter, 10.
    MsgHeroAdvertiseInfoRes offer;
    offer.moneyType = static_cast<int32_t>(EShopMoney::Cash);
    offer.singlePrice = 280;
    offer.drawCounter = {3, 10};
    offer.fivePrice = 1'260;
    deliverMessage(offer);
    EXPECT_EQ(mall.getHeroAdvPrice5(), 1'260);
    EXPECT_EQ(mall.getHeroAdvRewardValue1(), 10);

    MsgHeroAdvertiseRes drawn;
    drawn.heroId = 17;
    deliverMessage(drawn);

    // A five draw is left unanswered. If the flag outlived the reset, the next player's first
    // granted purchase would spend the tag.
    mall.setBuyingFive(true);
    mall.reset();
    EXPECT_TRUE(mall.getHeroAdvertiseIds().empty());
    EXPECT_EQ(mall.getShopMenuList().size(), 1U);
    ASSERT_NE(mall.getShopMenu(3), nullptr);
    EXPECT_EQ(mall.getShopMenu(3)->items.size(), 2U);
    ASSERT_NE(mall.getShopOff(305), nullptr);
    EXPECT_EQ(mall.getShopOff(305)->payPercent, 80);
    EXPECT_EQ(mall.getShopViewCount(), 0);
    EXPECT_EQ(HandlerMall::getActivityShowFlag(), 0);
    EXPECT_FALSE(HandlerMall::isEnableActivity());
    // A server list that names no window leaves none.
    FeatureSwitches::getInstance()->apply(Json::Value(Json::objectValue));
    EXPECT_FALSE(HandlerMall::isEnableActivity());
    EXPECT_EQ(mall.getHeroAdvPrice(), 0);
    EXPECT_FALSE(mall.isFiveTagUsed());
    EXPECT_FALSE(mall.isBuyingFive());
    EXPECT_TRUE(mall.isCardRecruitOpen());
}

} // namespace
// The tables give the pieces that exist; what the server reports of the player's pieces is kept apart, and mirrored in
// the tables' counts.
TEST_F(HandlerMallTest, PieceTablesMirrorTheCountsWhileTheReportedPiecesKeepWhatIsKnown) {
    // Rows start at the first CardPiece, so Head is passed over. Id 500 comes twice with different
    // numbers to show which row is kept, and 501 sits in an element of another name.
    MemoryFiles files{
        {"configs/CardPieces.xml",
         "<r><Head/><CardPiece><CardId>500</CardId><PlunderOdds>3</PlunderOdds><ExchangeNum>30</ExchangeNum></"
         "CardPiece>"
         "<Other><CardId>501</CardId><PlunderOdds>0</PlunderOdds><ExchangeNum>20</ExchangeNum></Other>"
         "<CardPiece><CardId>500</CardId><PlunderOdds>9</PlunderOdds><ExchangeNum>99</ExchangeNum></CardPiece></r>"},
        {"configs/HeroPieces.xml", "<r><CardPiece><CardId>601</CardId><ExchangeNum>50</ExchangeNum></CardPiece></r>"},
        {"configs/ArtifactPieces.xml", "<r><Piece><PieceId>20201</PieceId><ExchangeNum>20</ExchangeNum></Piece></r>"}};
    // The fixture has already initialized the mall, before these files existed. A second
    // initialize is what reads the tables from them.
    mall.terminate();
    mall.initialize();
    const auto* lich = mall.getCardPieceByDefId(500);
    ASSERT_NE(lich, nullptr);
    EXPECT_EQ(std::tuple(lich->exchangeNum, lich->plunderOdds), std::tuple(30, 3)) << "the first row of an id holds";
    EXPECT_NE(mall.getCardPieceByDefId(501), nullptr) << "every element after the first row counts";
    // Piece 601 stands in the hero table alone, and a lookup without a usage searches the card
    // table.
    EXPECT_EQ(mall.getCardPieceByDefId(601), nullptr);
    EXPECT_EQ(mall.getCardPieceByDefId(500, GameDefine::DECK_USAGE{7}), nullptr) << "an unknown usage finds nothing";
    ASSERT_NE(mall.getCardPieceByDefId(20201, GameDefine::DECK_USAGE::Artifact), nullptr);
    EXPECT_EQ(mall.getHeroPieceByDefId(601)->exchangeNum, 50);

    // Names are gathered in the order in which they are heard, so the checks below cover the order
    // and the number of events and not just their presence.
    std::vector<std::string> heard;
    EventProbe probe;
    Subscriptions listening{probe};
    for (const auto& name : {HandlerMallEvent::CARD_PIECE_INIT, HandlerMallEvent::HERO_PIECE_UPDATE,
                             HandlerMallEvent::CARD_PIECE_UPDATE_EXCHANGABLE})
        listening.listen(mall, name, [&heard](const HandlerMallEvent& event) { heard.emplace_back(event.getName()); });

    MsgOnQueryCardPieces list;
    // Each entry is id, owned and needed. The card table has no row for 777.
    list.pieces = {{500, 10, 30}, {777, 5, 5}};
    deliverMessage(list);
    EXPECT_THAT(heard, testing::ElementsAre("CARD_PIECE_INIT", "CARD_PIECE_UPDATE_EXCHANGABLE"));
    list.pieces = {{500, 40, 30}};
    deliverMessage(list);
    EXPECT_EQ(mall.getCardPieces().at(500).count, 10) << "a second list keeps what is known";
    EXPECT_EQ(mall.getCardPieceByDefId(500)->count, 40) << "but the table follows it";
    EXPECT_TRUE(mall.getCardPieces().contains(777)) << "a piece that the table lacks is kept all the same";
    // The count follows the reported pieces and not the table: 777 is complete at 5 of 5, while
    // 500 is still known there as 10 of 30, though its table row says 40.
    EXPECT_EQ(mall.getExchangeCount(PieceStock::ExchangeKind::Cards), 1);

    // Nothing is owned in either change. A known piece that falls to none is removed, but an
    // unknown one is entered with a count of 0.
    MsgChangeCardPieces change;
    change.defId = 777;
    deliverMessage(change);
    change.defId = 888;
    change.needed = 5;
    deliverMessage(change);
    EXPECT_FALSE(mall.getCardPieces().contains(777)) << "none left";
    EXPECT_EQ(mall.getCardPieces().at(888).count, 0) << "a new piece is kept even at none";

    // Forgets the events of the card messages, so that the next check sees those of the hero
    // change alone.
    heard.clear();
    change.kind = PieceStockKind::Hero;
    change.defId = 601;
    change.owned = 50;
    change.needed = 50;
    deliverMessage(change);
    EXPECT_THAT(heard, testing::ElementsAre("HERO_PIECE_UPDATE", "CARD_PIECE_UPDATE_EXCHANGABLE"));
    EXPECT_EQ(mall.getHeroPieceByDefId(601)->count, 50);
    EXPECT_EQ(mall.getExchangeCount(PieceStock::ExchangeKind::Heroes), 1) << "a hero that the player lacks";
    // Without a kind, the kinds are added up: the cards stand at 10 of 30 and 0 of 5 and give
    // nothing, and the hero at 50 of 50 gives 1.
    EXPECT_EQ(mall.getExchangeCount(), 1) << "of the cards, none is complete now";

    // The reported pieces go altogether, but the table rows stay and just lose their counts, so
    // the lookups below still find them.
    mall.reset();
    EXPECT_TRUE(mall.getCardPieces().empty() && mall.getHeroPieces().empty());
    EXPECT_EQ(mall.getCardPieceByDefId(500)->count + mall.getHeroPieceByDefId(601)->count, 0);
}

// The server's artifact list names only the pieces a player holds: the next player's list, after a restart, leaves
// the last one's counts of the others behind unless the restart drops them.
TEST_F(HandlerMallTest, ARestartLeavesNoArtifactPiecesOfTheLastPlayer) {
    MemoryFiles files{
        {"configs/CardPieces.xml", "<r><CardPiece><CardId>500</CardId><ExchangeNum>30</ExchangeNum></CardPiece></r>"},
        {"configs/HeroPieces.xml", "<r><CardPiece><CardId>601</CardId><ExchangeNum>50</ExchangeNum></CardPiece></r>"},
        {"configs/ArtifactPieces.xml", "<r><Piece><PieceId>20201</PieceId><ExchangeNum>20</ExchangeNum></Piece>"
                                       "<Piece><PieceId>20202</PieceId><ExchangeNum>20</ExchangeNum></Piece></r>"}};
    mall.terminate();
    mall.initialize();
    MsgChangeArtifactPieces change;
    change.piece = {.artifactDefId = 20201, .count = 20, .needed = 20};
    deliverMessage(change);
    ASSERT_EQ(mall.getArtifactPieceNum(), 20);

    mall.reset();
    MsgOnQueryArtifactPieces list;
    list.pieces = {{.artifactDefId = 20202, .count = 3, .needed = 20}};
    deliverMessage(list);
    EXPECT_EQ(mall.getCardPieceByDefId(20201, GameDefine::DECK_USAGE::Artifact)->count, 0);
    EXPECT_EQ(mall.getArtifactPieceNum(), 3);
}

TEST_F(HandlerMallTest, APieceTableThatFailsStopsTheReadingOfTheTablesAfterIt) {
    // The hero and artifact files are complete. If their pieces are not found, the cause is the
    // card table that failed before them.
    MemoryFiles files{
        {"configs/CardPieces.xml",
         "<r><CardPiece><CardId>500</CardId><PlunderOdds>3</PlunderOdds><ExchangeNum>30</ExchangeNum></CardPiece>"
         "<CardPiece><CardId>501</CardId><ExchangeNum>30</ExchangeNum></CardPiece></r>"},
        {"configs/HeroPieces.xml", "<r><CardPiece><CardId>601</CardId><ExchangeNum>50</ExchangeNum></CardPiece></r>"},
        {"configs/ArtifactPieces.xml", "<r><Piece><PieceId>20201</PieceId><ExchangeNum>20</ExchangeNum></Piece></r>"}};
    mall.terminate();
    mall.initialize();
    // Rows are taken over one by one, so the failure at 501 does not undo 500.
    EXPECT_NE(mall.getCardPieceByDefId(500), nullptr) << "what was read stays";
    EXPECT_EQ(mall.getCardPieceByDefId(501), nullptr) << "a row without its plunder odds";
    EXPECT_EQ(mall.getHeroPieceByDefId(601), nullptr);
    EXPECT_EQ(mall.getCardPieceByDefId(20201, GameDefine::DECK_USAGE::Artifact), nullptr);
}

} // namespace qf
