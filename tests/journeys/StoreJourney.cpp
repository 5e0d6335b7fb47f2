/*
 * Plays the shops, the gift and materia stores and the recharge page as a player would, and checks
 * what is on screen together with the messages that reached the sandbox server and the host. A
 * test first sets up balances, player kind or edition, then launches, because the game reads them
 * on its way to the lobby. Taps then send requests, the server's answers update the handler
 * singletons, and the open boxes redraw from those. Server pushes, one-time answers and replaced
 * answers stand in for restocks, refusals and malformed data. Purchases have two separate halves:
 * the host's result code, and the server's delivery that credits the player.
 */
#include "base/StringBuilder.h"
#include "base/events/Subscriptions.h"
#include "game/activity/view/ScreenShopOverView.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/model/HandlerRecharge.h"
#include "game/shop/view/MsgBoxMateriaShop.h"
#include "game/shop/view/MsgBoxPeachHouseShop.h"
#include "game/shop/view/PanelBaseMallItem.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/style/ColorStyle.h"
#include "gui/style/PieceInfo.h"
#include "hosts/desktop/DesktopApp.h"
#include "net/HandlerHeartbeat.h"
#include "net/local/StoreMessages.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/MaterialShop.h"
#include "protocol/messages/PeachHouse.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Legion.h"
#include "sandbox/server/answers/Recharge.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/journeys/RechargePage.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The sandbox's first secret stock: cell 2 is 20,000 gold for 50 cash, cell 1 ten card pieces for 5,000 gold, cell 5
// is sold. Its second stock begins with a card for 6,000 gold.
constexpr const char* kGoldCell = "MsgBoxTimeLimitMall/PanelTimeLimitMallItem[2]";
constexpr const char* kPieceCell = "MsgBoxTimeLimitMall/PanelTimeLimitMallItem[1]";
constexpr const char* kSoldCell = "MsgBoxTimeLimitMall/PanelTimeLimitMallItem[5]";

using Result = MsgLocChargeResponse::Result;

// The sandbox's cash list: gem_60, gem_300, gem_980 (with a bonus), gem_1980, gem_3280 and gem_6480; VIP time first.
constexpr const char* kGem300 = "PanelRechargeItem[1]/m_Btn";
// Cells count from 0 in the order of the list above, so gem_300, the second product, is cell 1 and
// gem_3280, the fifth, is cell 4.
constexpr const char* kGem3280 = "PanelRechargeItem[4]/m_Btn";

// Fixture for all store tests. The handler references are taken from singletons, so they show the
// client's view of the balances and stocks, while playerOf(sandbox()) holds the server's.
class StoreJourney : public LoginJourney {
protected:
    /// Counts the purchases that reach the host.
    void countPurchases() {
        // The subscription belongs to the fixture, not to this call, so counting goes on until the
        // test ends. Purchases made before the call are not counted.
        callerEvents.listen(*ISystemUtil::getInstance(), ISystemUtilEvent::SEND_MESSAGE,
                            [this](const ISystemUtilEvent& sent) {
                                // The same event carries every message sent to the host, so only
                                // charge requests may raise the count.
                                if (sent.msgId == MsgLocChargeRequest::ID)
                                    ++purchases;
                            });
    }

    // Sets the host's reply to the purchases that follow. The text "declined" goes along with each
    // result code, and the failed purchase shows it to the player after "The purchase failed: ".
    void answerPurchases(Result result) { app().host().answerPurchasesWith({result, "declined"}); }

    /// The payment service tells the server, which credits the player.
    void deliver(std::string_view productId) {
        // Stands for the server's half of a purchase, so it needs no tap on a product. A failed
        // ASSERT here leaves only this helper, not the test that called it, which then runs on and
        // usually fails at its next check.
        ASSERT_TRUE(deliverRecharge(sandbox(), productId));
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
        expect("MsgBoxCommon", "You have received");
        tap("MsgBoxCommon/m_BtnOk");
        wait(1);
    }

    // Must be declared before callerEvents, which is built from it. Members are destroyed in
    // reverse order, so the subscriptions also end while their dispatcher still exists.
    IEventDispatcher caller;
    Subscriptions callerEvents{caller};
    // Stays 0 unless the test calls countPurchases().
    int purchases = 0;
    HandlerRecharge& store = *HandlerRecharge::getInstance();
    HandlerRole& role = *HandlerRole::getInstance();
    HandlerMall& mall = *HandlerMall::getInstance();
};

// Walks one shop visit from end to end: a purchase the server refuses, one that succeeds, and a
// paid refresh. The refused one comes first, so that the later steps also prove the shop still
// works after it.
TEST_F(StoreJourney, TheSecretShopSellsACellAndIsRefreshedAndARefusalLeavesItUsable) {
    // 3,000 is less than the 5,000 that the pieces cost, so that purchase must be refused. It also
    // fixes the final sum: 3,000 untouched by the refusal, plus the 20,000 bought for cash, gives
    // the 23,000 checked below.
    playerOf(sandbox()).balances[money_type::Gold] = 3'000;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::TimeLimitMall));
    ASSERT_TRUE(await(kGoldCell));
    expect(kGoldCell, "x20,000");
    expect(kSoldCell, "Sold out");
    EXPECT_FALSE(driver().find(std::string(kSoldCell) + "/m_Btn")->isEnabled());
    // The last digit is left out, so any reading from 02:00:00 to 02:00:09 matches, and the time
    // that passes before the check does no harm.
    expect("MsgBoxTimeLimitMall/m_LblLimitTime", "02:00:0");

    // Too little gold: a gold price is the server's to check, which refuses; the shop stays open and works.
    tap(std::string(kPieceCell) + "/m_Btn");
    ASSERT_TRUE(await("MsgBoxBuyPiece"));
    tap("MsgBoxBuyPiece/m_BtnBuy");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Buy it for 5,000?");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    dismissNotices();
    // One request proves that the refusal came from the server: a check in the client would have
    // sent none.
    EXPECT_EQ(sandbox().messages().received<MsgSecretShopBuyReq>().size(), 1U);
    EXPECT_FALSE(mall.getSecretShop().cells[1].isSold());

    // A cash price: the cash is checked, with its own question, before the purchase's.
    HandlerTrade::setChargeWarn(true);
    // Cash is compared with its value before the purchase, as this test does not set the starting
    // amount.
    const int cash = role.getCash();
    tap(std::string(kGoldCell) + "/m_Btn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Spend diamonds on this?");
    tap("MsgBoxCommon/m_BtnYes");
    // Both questions use the same box and the same button path. The pause lets the first one go,
    // so that the await below finds the second question and the tap does not land on the old one.
    wait(0.5f);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Buy it for 50?");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    expect(kGoldCell, "Sold out");
    EXPECT_EQ(role.getCash(), cash - 50);
    EXPECT_EQ(role.getGold(), 23'000);

    // The refresh may ask more than one question in a row. The loop says yes to each until none
    // follows, and waits before every look so that the next box has time to appear.
    tap("MsgBoxTimeLimitMall/m_BtnRefresh");
    for (wait(0.5f); isShown("MsgBoxCommon/m_BtnYes"); wait(0.5f))
        tap("MsgBoxCommon/m_BtnYes");
    ASSERT_FALSE(sandbox().messages().received<MsgNormalBuyReq>().empty());
    // The materia shop's refresh travels in the same message, so only the type tells which shop
    // was refreshed.
    EXPECT_EQ(sandbox().messages().received<MsgNormalBuyReq>().back().type,
              static_cast<int32_t>(E_NORMAL_BUY_TYPE::SecretShopRefresh));
    expect("MsgBoxTimeLimitMall/PanelTimeLimitMallItem[0]", "x1");
    expect(kGoldCell, "Energy");
    // The size is asserted before cell 2 is read, as an index past the end would break the run
    // instead of failing the test.
    ASSERT_EQ(mall.getSecretShop().cells.size(), 6U);
    EXPECT_FALSE(mall.getSecretShop().cells[2].isSold()) << "the new goods are for sale";
    shot("refreshed");
}

// The server may replace the goods while the player is asked: the yes buys what the question named or nothing.
TEST_F(StoreJourney, AYesBuysOnlyTheGoodsItWasAskedAboutWhenTheShopIsRestockedMeanwhile) {
    ASSERT_TRUE(launch());
    // With the warning off, a cash price skips the "Spend diamonds on this?" question, so the
    // first box to appear is already the one that names the price.
    HandlerTrade::setChargeWarn(false);
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::TimeLimitMall));
    ASSERT_TRUE(await(kGoldCell));
    // A copy, not a reference: the pushes below replace the handler's cells, and the test still
    // needs the first stock to build the second.
    const std::vector<SECRET_SHOP_SLOT_EX_tag> first = mall.getSecretShop().cells;
    // Sends a full stock as the server would. The charged percent travels in a list of its own,
    // parallel to the slots, so both must grow together. The refresh time lies an hour ahead, so
    // no countdown runs out during the test.
    const auto restock = [&](const std::vector<SECRET_SHOP_SLOT_EX_tag>& cells) {
        MsgSecretShopUpdate stock;
        stock.refreshTime = static_cast<int32_t>(HandlerHeartbeat::getInstance()->getServerTime() + 3'600);
        for (const SECRET_SHOP_SLOT_EX_tag& cell : cells) {
            stock.slots.push_back(cell);
            stock.pricePercents.push_back(cell.payPercent);
        }
        server().push(stock);
        wait(0.5f);
    };

    // Cell 2 now holds other goods at another price.
    std::vector<SECRET_SHOP_SLOT_EX_tag> other = first;
    // Only count and price change, 20,000 for 50 becoming 500 for 5, and the goods stay in cell 2.
    // A purchase request names just a slot index, so without a check in the client the old yes
    // would buy the new goods.
    other[2].count = 500;
    other[2].price = 5;
    tap(std::string(kGoldCell) + "/m_Btn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Buy it for 50?");
    // The push arrives while the question is still open. The cell behind it redraws at once, but
    // the yes still belongs to the goods for 50.
    restock(other);
    expect(kGoldCell, "x500");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    shot("goods changed");
    const std::vector<std::string> notices = dismissNotices();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_NE(notices[0].find("The goods have changed."), std::string::npos) << notices[0];
    EXPECT_TRUE(sandbox().messages().received<MsgSecretShopBuyReq>().empty());

    // The same goods sent again are still what was asked about.
    tap(std::string(kGoldCell) + "/m_Btn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Buy it for 5?");
    // Sends the very stock that is already there. A new list alone must not void the question, so
    // what counts is whether the goods differ and not whether an update came in between.
    restock(other);
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    // Exactly one request in the whole test: the first yes sent none, and this one sent slot 2.
    ASSERT_EQ(sandbox().messages().received<MsgSecretShopBuyReq>().size(), 1U);
    EXPECT_EQ(sandbox().messages().received<MsgSecretShopBuyReq>().front().slotIndex, 2);
}

/// A stock of goods, each with the percent of its price that is charged.
MsgSecretShopUpdate stockOf(const std::vector<std::pair<SecretShopSlot, int32_t>>& goods) {
    MsgSecretShopUpdate stock;
    stock.refreshTime = static_cast<int32_t>(HandlerHeartbeat::getInstance()->getServerTime() + 3'600);
    for (const auto& [slot, payPercent] : goods) {
        // Each entry adds to both lists, so a slot and its percent share one index. For example,
        // {price 10, percent 20} in first place becomes slots[0] and pricePercents[0], and its
        // cell charges 2.
        stock.slots.push_back(slot);
        stock.pricePercents.push_back(payPercent);
    }
    return stock;
}

// Builds one slot in the form the message carries it, with the kind and the currency as plain
// numbers. The price is the full one; a discount is not part of the slot but goes into stockOf()
// beside it.
SecretShopSlot goodsOf(ERewardItemType kind, int32_t itemId, int32_t count, EShopMoney money, int32_t price) {
    SecretShopSlot slot;
    slot.rewardKind = static_cast<int32_t>(kind);
    slot.itemId = itemId;
    slot.count = count;
    slot.moneyType = static_cast<int32_t>(money);
    slot.price = price;
    slot.slotFlag = false;
    return slot;
}

// A deep discount colours its tag where the cell's layout has the hot panel, which itself stays hidden; a cell filled
// anew loses the colour of its last goods.
TEST_F(StoreJourney, TheSecretShopTagsItsDiscountsAndColoursOnlyTheDeepOnes) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::TimeLimitMall));
    ASSERT_TRUE(await(kGoldCell));
    // The second round swaps the first two cells. Cell 0 goes from 80 percent off to 50, and cell
    // 1 the other way, so a colour left over from the last goods would show as a mismatch. The
    // third cell stays at full price in both rounds.
    for (const std::vector<int32_t>& payPercents : {std::vector{20, 50, 100}, std::vector{50, 20, 100}}) {
        std::vector<std::pair<SecretShopSlot, int32_t>> goods;
        for (const int32_t payPercent : payPercents)
            goods.emplace_back(goodsOf(ERewardItemType::Gold, 0, 1'000, EShopMoney::Cash, 10), payPercent);
        server().push(stockOf(goods));
        wait(0.5f);
        for (size_t index = 0; index < payPercents.size(); ++index) {
            const std::string cell = formatText("MsgBoxTimeLimitMall/PanelTimeLimitMallItem[#0]", index);
            // The message gives the percent to pay, while the tag shows the percent saved: paying
            // 20 of 100 reads "80% off".
            const int32_t discount = SECRET_SHOP_SLOT_EX_tag::kFullPrice - payPercents[index];
            const IWindow* shown = driver().find(cell);
            ASSERT_NE(shown, nullptr) << cell;
            EXPECT_FALSE(shown->find("m_panelDiscountHot")->isVisible()) << cell;
            const IWindow* tag = shown->find("m_PicDiscount");
            EXPECT_EQ(tag->isVisible(), discount > 0) << cell;
            // At full price the tag is hidden, so its text and colour say nothing and are not
            // checked.
            if (discount == 0)
                continue;
            expect(cell + "/m_PicDiscount", formatText("#0% off", discount));
            const auto* label = tag->find<RichLabel>("m_LblDiscount");
            ASSERT_NE(label, nullptr);
            ASSERT_NE(label->getTextColorStyle(), nullptr) << cell;
            EXPECT_EQ(label->getTextColorStyle()->getId(),
                      discount >= PanelBaseMallItem::kStrongDiscount ? "cs_GreenTxt" : "cs_White")
                << cell;
        }
    }
    shot("discounts");
}

// Cash is checked before the question, for what a discount leaves to pay; short, it offers ways to get more.
TEST_F(StoreJourney, ACashPriceIsCheckedBeforeTheQuestionForWhatItCosts) {
    // 5 lies between the two prices of this test. It is too little for the 50 of the first cell,
    // and enough for the 2 that a price of 10 comes to at 20 percent.
    playerOf(sandbox()).balances[money_type::Cash] = 5;
    ASSERT_TRUE(launch());
    HandlerTrade::setChargeWarn(false);
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::TimeLimitMall));
    ASSERT_TRUE(await(kGoldCell));
    tap(std::string(kGoldCell) + "/m_Btn"); // 50 cash
    ASSERT_TRUE(await("MsgBoxCommon"));
    expect("MsgBoxCommon", "You do not have enough diamonds.");
    EXPECT_EQ(driver().text("MsgBoxCommon").find("Buy it"), std::string::npos) << "no question before the check";
    tap("MsgBoxCommon/m_BtnClose");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxCommon"));

    // 10 cash at 80 percent off: the 2 charged are at hand.
    server().push(stockOf({{goodsOf(ERewardItemType::Gold, 0, 1'000, EShopMoney::Cash, 10), 20}}));
    // The new stock has one entry where the old had six, so cell 0 holds the goods and cell 2 must
    // be gone.
    wait(0.5f);
    EXPECT_FALSE(isShown(kGoldCell)) << "goods no longer offered are not shown";
    tap("MsgBoxTimeLimitMall/PanelTimeLimitMallItem[0]/m_Btn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Buy it for 2?");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    ASSERT_EQ(sandbox().messages().received<MsgSecretShopBuyReq>().size(), 1U);
    EXPECT_EQ(sandbox().messages().received<MsgSecretShopBuyReq>().front().slotIndex, 0);
}

// The store takes every box away as it opens. A notice taken away so counts as seen: the notices waiting behind it,
// and every later one, still show in their turn.
TEST_F(StoreJourney, TheStoreOpenedOverANoticeLetsTheWaitingNoticesShow) {
    playerOf(sandbox()).balances[money_type::Cash] = 5;
    ASSERT_TRUE(launch());
    // Two notices are queued and only the first shows, so the second is still waiting when the
    // store clears the screen.
    noticeText("The first notice");
    noticeText("The second notice");
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "The first notice");
    // 5 cash does not cover 50, so this brings up the offer to get more instead of paying. Its No
    // button is the one labelled "Buy More", and it opens the store. The callback is empty because
    // no payment goes through here.
    pay(money_type::Cash, 50, {&caller, [] {}}, {.confirm = false});
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    expect("MsgBoxCommon/m_BtnNo", "Buy More");
    tap("MsgBoxCommon/m_BtnNo");
    ASSERT_TRUE(await("PanelRechargeItem[1]"));
    // The list must hold exactly the second notice: the first counts as seen and must not come
    // back, and the second must not be lost.
    EXPECT_THAT(dismissNotices(), ElementsAre(HasSubstr("The second notice")));

    noticeText("A later notice");
    EXPECT_THAT(dismissNotices(), ElementsAre(HasSubstr("A later notice")));
    EXPECT_TRUE(MsgboxMgr::getInstance()->isMsgBoxMgrEmpty());
}

// A notice counting down that the store takes has its countdown end with it: the notice that shows next over the
// store stays until it is tapped.
TEST_F(StoreJourney, TheNoticeAfterACountdownTheStoreTookStaysUntilTapped) {
    ASSERT_TRUE(launch());
    announce(AutoCloseTip{.title = "Soon", .seconds = 2});
    noticeText("The next notice");
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("m_LblAutoTitle", "Soon (closes in 2\u00a0s)");
    // Far shorter than the 2 seconds of the countdown, so the store takes the notice while it is
    // still counting.
    wait(0.2f);
    HandlerMall::openMallUI();
    ASSERT_TRUE(await("PanelRechargeItem[1]"));
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "The next notice");
    // Longer than the whole countdown. If it had outlived its notice, it would close the next one
    // within this time.
    wait(3.0f);
    EXPECT_TRUE(isShown("MsgBoxReward"));
    EXPECT_THAT(dismissNotices(), ElementsAre(HasSubstr("The next notice")));
    EXPECT_TRUE(MsgboxMgr::getInstance()->isMsgBoxMgrEmpty());
}

// Other prices show as listed, in the question and the piece box, and only cards and artifacts need room first.
TEST_F(StoreJourney, AGoldPriceIsAskedAsListedAndOnlyCardsAndArtifactsNeedRoomInTheirBags) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::TimeLimitMall));
    ASSERT_TRUE(await(kGoldCell));
    // Read before the push below replaces the stock. Reusing an id from the sandbox's own goods
    // makes sure that it names a piece the game knows.
    const int32_t pieceId = mall.getSecretShop().cells.at(1).itemId;
    constexpr int32_t kHeroId = 401;
    // Reports a full hero bag, 10 of 10, to show that goods of the Hero kind raise no notice about
    // room and still reach their question.
    HandlerCardsInfo::getInstance()->hooks.getHeroBag = [] { return HandlerCardsInfo::Bag{.held = 10, .limit = 10}; };
    // Each entry tells a listed price from a charged one. The pieces list 5,000 at 50 percent and
    // must not show 2,500, and the gold lists 10 at 20 percent and must not show 2. The hero at
    // 100 percent would read the same either way; it is there for the full bag.
    server().push(stockOf({{goodsOf(ERewardItemType::CardPiece, pieceId, 10, EShopMoney::Gold, 5'000), 50},
                           {goodsOf(ERewardItemType::Gold, 0, 1'000, EShopMoney::Gold, 10), 20},
                           {goodsOf(ERewardItemType::Hero, kHeroId, 1, EShopMoney::Gold, 1'000), 100}}));
    wait(0.5f);
    constexpr const char* kPieces = "MsgBoxTimeLimitMall/PanelTimeLimitMallItem[0]";
    constexpr const char* kHero = "MsgBoxTimeLimitMall/PanelTimeLimitMallItem[2]";
    // The goods on a reward button keep the frame and the tip of the goods button behind it.
    for (const char* cell : {kPieces, kHero}) {
        EXPECT_TRUE(isShown(std::string(cell) + "/m_BtnCardHead")) << cell;
        EXPECT_TRUE(isShown(std::string(cell) + "/m_BtnItem")) << cell;
    }
    shot("listed prices");

    tap(std::string(kPieces) + "/m_Btn");
    ASSERT_TRUE(await("MsgBoxBuyPiece"));
    expect("MsgBoxBuyPiece", "5,000");
    tap("MsgBoxBuyPiece/m_BtnClose");
    wait(0.5f);
    for (const auto& [cell, question] :
         {std::pair{"MsgBoxTimeLimitMall/PanelTimeLimitMallItem[1]", "Buy it for 10?"},
          std::pair{kHero, "Buy it for 1,000?"}}) { // the hero bag is full: the server decides where a hero goes
        tap(std::string(cell) + "/m_Btn");
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes")) << cell;
        expect("MsgBoxCommon", question);
        tap("MsgBoxCommon/m_BtnNo");
        wait(0.5f);
    }
    // Replaces the full bag with the player's real figures, since the hook sits on a shared
    // singleton and stays in force until it is set again.
    HandlerCardsInfo::getInstance()->hooks.getHeroBag = [] {
        const HandlerRole& player = *HandlerRole::getInstance();
        return HandlerCardsInfo::Bag{.held = player.getCurrHeroNum(), .limit = player.getRuneSoftUpperLimit()};
    };
    // No notice means that the full bag never got in the way. No request was sent either, as each
    // question was answered with No and the piece box was closed.
    EXPECT_THAT(dismissNotices(), testing::IsEmpty());
    EXPECT_TRUE(sandbox().messages().received<MsgSecretShopBuyReq>().empty());
}

// Every card and hero that a cell shows opens its view: artifact pieces and the second hero kind too.
TEST_F(StoreJourney, AShopCellOpensTheViewOfEveryCardAndHeroItShows) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::TimeLimitMall));
    ASSERT_TRUE(await(kGoldCell));
    MsgSecretShopUpdate stock;
    stock.refreshTime = static_cast<int32_t>(HandlerHeartbeat::getInstance()->getServerTime() + 3'600);
    for (const auto& [kind, defId] :
         {std::pair{ERewardItemType::ArtifactPiece, 20201}, std::pair{ERewardItemType::HeroVariant, 401}}) {
        SecretShopSlot slot;
        slot.rewardKind = static_cast<int32_t>(kind);
        slot.itemId = defId;
        slot.count = 5;
        slot.moneyType = static_cast<int32_t>(EShopMoney::Gold);
        slot.price = 1'000;
        slot.slotFlag = false;
        // Only the slots are filled and pricePercents stays empty, as this test is about what a
        // tap on the goods opens and not about what they cost.
        stock.slots.push_back(slot);
    }
    server().push(stock);
    wait(0.5f);
    for (const auto& [cell, view] : {std::pair{"MsgBoxTimeLimitMall/PanelTimeLimitMallItem[0]", "MsgBoxCardView"},
                                     std::pair{"MsgBoxTimeLimitMall/PanelTimeLimitMallItem[1]", "MsgBoxHeroView"}}) {
        ASSERT_TRUE(tap(std::string(cell) + "/m_BtnCardHead")) << cell;
        EXPECT_TRUE(await(view)) << cell;
        // Closes the view before the next round, whose cell lies behind it.
        back();
        wait(0.5f);
    }
}

// The sandbox's second materia stock holds three goods, where its first holds four.
TEST_F(StoreJourney, TheMateriaShopsRefreshBringsNewGoodsAndAnEmptyShopOffersNone) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::MateriaShop));
    // Cell 3 is the fourth, so waiting for it confirms the first stock of four. After the refresh,
    // cell 2 must remain and cell 3 must be gone, which tells the second stock of three from the
    // first.
    ASSERT_TRUE(await("MsgBoxMateriaShop/PanelMateriaItem[3]"));
    tap("MsgBoxMateriaShop/m_BtnRefresh");
    // The price, then the payment.
    for (wait(0.5f); isShown("MsgBoxCommon/m_BtnYes"); wait(0.5f))
        tap("MsgBoxCommon/m_BtnYes");
    const auto bought = sandbox().messages().received<MsgNormalBuyReq>();
    ASSERT_FALSE(bought.empty());
    EXPECT_EQ(bought.back().type, static_cast<int32_t>(E_NORMAL_BUY_TYPE::MateriaShopRefresh));
    EXPECT_TRUE(isShown("MsgBoxMateriaShop/PanelMateriaItem[2]"));
    EXPECT_FALSE(isShown("MsgBoxMateriaShop/PanelMateriaItem[3]"));
    // Three hours from the refresh, as the server's clock runs on. The client counts that clock in whole seconds
    // from the ping it last had answered, so it may stand a second behind.
    EXPECT_THAT(driver().find("MsgBoxMateriaShop/m_LblLimitTime")->getShownText(),
                testing::AnyOf("03:00:01", "03:00:00", testing::StartsWith("02:59:")));
    EXPECT_FALSE(isShown("MsgBoxMateriaShop/m_EmptyList"));

    // A list without goods whose refresh time passed 5 seconds ago. The countdown must stop at
    // zero instead of going below it, and the box must show its empty text.
    MsgMaterialShopUpdate empty;
    empty.refreshTime = static_cast<int32_t>(HandlerHeartbeat::getInstance()->getServerTime() - 5);
    server().push(empty);
    wait(1.5f);
    EXPECT_FALSE(isShown("MsgBoxMateriaShop/PanelMateriaItem[0]"));
    EXPECT_TRUE(isShown("MsgBoxMateriaShop/m_EmptyList"));
    EXPECT_FALSE(driver().find("MsgBoxMateriaShop/m_BtnRefresh")->isEnabled());
    expect("MsgBoxMateriaShop/m_LblLimitTime", "00:00");
}

// Until its first list comes, a shop of the next player shows nothing of the last one's.
TEST_F(StoreJourney, TheRefreshingShopsShowNothingOfTheLastPlayerBeforeTheirFirstList) {
    ASSERT_TRUE(launch());
    // Opens both shops as the first player so that each has goods and a countdown to leave behind.
    // Without this the checks below would pass even if nothing were cleared.
    for (const E_FUNCTION_ID shop : {E_FUNCTION_ID::MateriaShop, E_FUNCTION_ID::PeachHouseShop}) {
        ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(shop));
        wait(1);
        back();
    }
    ASSERT_TRUE(restartAsAnotherAccount());
    // The next request of each shop is taken and left unanswered. That holds the boxes in the
    // state before their first list, which would otherwise pass too quickly to be checked.
    sandbox().messages().once([](Session&, const MsgQueryMaterialShopReq&) {});
    sandbox().messages().once([](Session&, const MsgPHTradeInfo&) {});
    // The new player has not come so far as to open them; they are shown as they would be.
    for (const auto& [shown, box, cell, countdown] :
         {std::tuple<PanelModal*, const char*, const char*, const char*>{
              MsgBoxMateriaShop::getInstance(), "MsgBoxMateriaShop", "PanelMateriaItem", "m_LblLimitTime"},
          {MsgBoxPeachHouseShop::getInstance(), "MsgBoxPeachHouseShop", "PanelPeachHouseItem", "m_LblNextTime"}}) {
        // Shown directly and not through openFunctionById(), which may refuse a function that the
        // new player has not reached.
        shown->showModal();
        ASSERT_TRUE(await(box));
        wait(1.5f);
        const std::string path = std::string(box) + "/";
        EXPECT_FALSE(isShown(path + cell)) << box;
        EXPECT_FALSE(isShown(path + "m_EmptyList")) << box << ": nothing is known yet";
        EXPECT_EQ(driver().find(path + countdown)->getShownText(), "") << box;
        // The button is looked up first because it need not exist in both boxes.
        if (const IWindow* refresh = driver().find(path + "m_BtnRefresh"))
            EXPECT_TRUE(refresh->isEnabled()) << box << ": only a list switches the refresh off";
        back();
    }
}

TEST_F(StoreJourney, TheMateriaAndGiftShopsSellTheirGoodsAndAShortBalanceIsRefused) {
    // 40 gift coins are too few for the pieces at 400, but enough for the first cell. The 10 left
    // at the end show that the refused purchase took nothing and the second one took 30.
    playerOf(sandbox()).balances[money_type::PeachHouseCoin] = 40;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::MateriaShop));
    ASSERT_TRUE(await("MsgBoxMateriaShop/PanelMateriaItem[3]"));
    const int64_t gold = role.getGold();
    tap("MsgBoxMateriaShop/PanelMateriaItem[1]/m_Btn");
    expect("MsgBoxCommon", "Buy it for 4,500?"); // the listed price: 30 percent off it is charged
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    // 70 percent of the listed 4,500 is 3,150, although the question named the full price.
    EXPECT_EQ(role.getGold(), gold - 3'150);
    expect("MsgBoxMateriaShop/PanelMateriaItem[1]", "Sold out");
    tap("MsgBoxMateriaShop/m_BtnClose");

    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::PeachHouseShop));
    ASSERT_TRUE(await("MsgBoxPeachHouseShop/PanelPeachHouseItem[3]"));
    // 400 gift coins for the hero pieces: the server refuses, and says so.
    tap("MsgBoxPeachHouseShop/PanelPeachHouseItem[3]/m_Btn");
    tap("MsgBoxBuyPiece/m_BtnBuy");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Buy it for 400?");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    expect("MsgBoxReward", "peach points");
    dismissNotices();
    tap("MsgBoxPeachHouseShop/PanelPeachHouseItem[0]/m_Btn");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    expect("MsgBoxPeachHouseShop/PanelPeachHouseItem[0]", "Sold out");
    EXPECT_EQ(role.getBalance(money_type::PeachHouseCoin), 10);
}

// Where the server's new list still carries a time that has passed, the gift shop asks again only once an opening.
TEST_F(StoreJourney, TheGiftShopAsksForNewGoodsOnceAnOpeningWhenItsTimeRunsOut) {
    ASSERT_TRUE(launch());
    // Stays in force for every request, unlike once(). Each answer has no goods and a time only 2
    // seconds ahead, so after each one the countdown runs out again.
    server().replace([](Session& session, const MsgPHTradeInfo&) {
        MsgPHTradeInfoR stale;
        stale.nextRefreshTime = HandlerHeartbeat::getInstance()->getServerTime() + 2;
        session.send(stale);
    });
    const auto asked = [this] { return sandbox().messages().received<MsgPHTradeInfo>().size(); };
    // Counted after the launch, so that requests made on the way to the lobby do not spoil the
    // sums below.
    const size_t before = asked();
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::PeachHouseShop));
    ASSERT_TRUE(await("MsgBoxPeachHouseShop/m_EmptyList"));
    // Time for two countdowns of 2 seconds. The first running out brings the second request; the
    // second running out, at about 4 seconds, must bring no third.
    wait(5);
    EXPECT_EQ(asked(), before + 2) << "on opening, and once the time ran out";
    EXPECT_TRUE(expect("MsgBoxPeachHouseShop/m_LblNextTime", "00:00"));
    tap("MsgBoxPeachHouseShop/m_BtnClose");
    wait(0.5f);

    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::PeachHouseShop));
    ASSERT_TRUE(await("MsgBoxPeachHouseShop"));
    wait(5);
    // The second opening adds two requests of its own: the limit is one repeat for each opening,
    // not one for the whole session.
    EXPECT_EQ(asked(), before + 4);
}

TEST_F(StoreJourney, AProductIsBoughtDeliveredAndItsFirstAwardTaken) {
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Regular); // who has never recharged
    ASSERT_TRUE(launch());
    ASSERT_TRUE(store.isListReady()) << "the list comes on entering the lobby";
    countPurchases();
    showRechargePage(*this);
    expect("PanelRechargeItem[2]", "+10% bonus");
    expect(kGem300, "$ 4.99");
    expect("PanelVIPMallItem[1]", "7 days");
    // The first purchase's hero is one that a player who has never paid does not hold yet.
    expect("PanelFirstRechargeReward", "Morvane");
    constexpr int32_t kPrizeHero = 801;
    constexpr int32_t kDefinitionsAType = 100;
    // Dividing by 100 drops the last two digits, so ids that differ only there count as the same
    // hero: 801 gives 8, and 401 gives 4. None of the player's heroes may share the prize's 8.
    for (const SandboxPlayer::Hero& hero : playerOf(sandbox()).heroes)
        EXPECT_NE(hero.record.heroDefId / kDefinitionsAType, kPrizeHero / kDefinitionsAType);
    EXPECT_FALSE(isShown("PanelFirstRechargeReward/m_BtnGetAward")) << "not before paying";
    // Without its button, and with no recharge event, the label takes the whole panel from its corner.
    const IWindow* panel = driver().find("PanelFirstRechargeReward");
    const IWindow* label = driver().find("PanelFirstRechargeReward/m_LblFirstRechargeReward");
    ASSERT_TRUE(panel && label);
    EXPECT_EQ(label->getSize(), panel->getSize());
    EXPECT_EQ(label->getPosition(), (Vector3{0, 0, 0}));
    // Every product carries the first-purchase tag until then, in the smaller type of the longer text.
    const auto tagOf = [this](int cell) {
        // Reads text and size together, since both change with the first purchase: the long "First
        // buy: x2" at 22 becomes the short "Bonus" at 30.
        const auto* tag =
            driver().find(formatText("PanelRechargeItem[#0]/m_PicTag", cell))->find<RichLabel>("m_RichLabel");
        return std::pair(tag->getShownText(), tag->getFontSize());
    };
    EXPECT_EQ(tagOf(2), std::pair(std::string("First buy: x2"), 22));
    shot("page");

    answerPurchases(Result::Delivered);
    const int cash = role.getCash();
    tap(kGem300);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    expect("MsgBoxCommon", "Your purchase was successful");
    tap("MsgBoxCommon/m_BtnOk");
    // The success message comes from the host's answer alone. The cash follows only with
    // deliver(), which is why the balance is checked after that call.
    EXPECT_EQ(purchases, 1);
    deliver("gem_300");
    EXPECT_EQ(role.getCash(), cash + 300);
    EXPECT_GT(store.getChargeState(), 0);
    ASSERT_TRUE(await("PanelFirstRechargeReward/m_BtnGetAward"));
    EXPECT_TRUE(store.hasFirstRechargeBenefit()) << "the lobby's badge";
    EXPECT_EQ(tagOf(2), std::pair(std::string("Bonus"), 30));
    shot("first award");

    tap("PanelFirstRechargeReward/m_BtnGetAward");
    dismissNotices();
    ASSERT_FALSE(sandbox().messages().received<MsgReqGetBoon>().empty());
    EXPECT_EQ(sandbox().messages().received<MsgReqGetBoon>().back().index, 1);
    // 300 from the product and another 300 from the first award.
    EXPECT_EQ(role.getCash(), cash + 300 + 300) << "the gift's cash";
    ASSERT_TRUE(await("PanelMoreRechargeReward"));
    expect("PanelMoreRechargeReward", "You have bought 300 diamonds");
    EXPECT_FALSE(store.hasFirstRechargeBenefit());
}

TEST_F(StoreJourney, TheVeteransFirstAwardIsTakenShowingTheGiftAndLosesItsBadge) {
    ASSERT_TRUE(launch());
    showRechargePage(*this);
    // The veteran bought a handful of 60 once and has not taken the award that it reached.
    ASSERT_TRUE(await("PanelFirstRechargeReward/m_BtnGetAward"));
    EXPECT_TRUE(store.hasFirstRechargeBenefit());
    EXPECT_FALSE(isShown("PanelFirstRechargeReward/m_BtnGetAward/m_PicGetAwardHint")) << "the lobby's badge tells";
    const int64_t cash = role.getCash();
    const int64_t gold = role.getGold();

    // Answers the first request only. Its total of 60 is what the veteran already had and it marks
    // no award as taken, so the page must stay as it was. The second tap gets the sandbox's usual
    // answer.
    server().once([](Session& session, const MsgReqGetBoon&) {
        MsgBoonInfo unchanged;
        unchanged.rechargeTotal = 60;
        session.send(unchanged);
    });
    tap("PanelFirstRechargeReward/m_BtnGetAward");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxReward")) << "an answer that takes nothing shows nothing";
    EXPECT_TRUE(isShown("PanelFirstRechargeReward/m_BtnGetAward")) << "and the award can still be taken";

    tap("PanelFirstRechargeReward/m_BtnGetAward");
    wait(1);
    EXPECT_TRUE(isShown("MsgBoxCardReward") || isShown("MsgBoxReward")) << "the gift's hero comes first";
    wait(1); // for the box to open
    shot("gift");
    dismissNotices();
    EXPECT_EQ(role.getCash(), cash + 300);
    EXPECT_EQ(role.getGold(), gold + 50'000);
    EXPECT_FALSE(store.hasFirstRechargeBenefit());
    ASSERT_TRUE(await("PanelMoreRechargeReward"));
    expect("PanelMoreRechargeReward", "You have bought 60 diamonds. At 300");
}

TEST_F(StoreJourney, AProductListThatIsNoListEndsTheWaitQuietlyAndTheShopStaysUsable) {
    ASSERT_TRUE(launch());
    // The route is taken from what the game itself requested while entering the lobby, so the test
    // does not repeat the path. If several requests match, the last one wins.
    std::string route;
    for (const WebRequest& request : web().received()) {
        if (request.path.find("get_game_card") != std::string::npos)
            route = request.path;
    }
    ASSERT_FALSE(route.empty());
    // Well-formed JSON, but a single object where the client expects an array, so it is the check
    // for a list that fails and not the parser.
    web().replace(route, WebResponse{R"({"pc_id": "gem_60", "pc_type": "1"})"});
    // Must exist before the page opens, as opening it asks for the list again and logs the error.
    const ExpectedError error("parse production list failed, not a array");
    showRechargePage(*this);
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxReward")) << "a list that fails to load shows no box";
    EXPECT_FALSE(isShown("m_PanelLoading"));
    // The good list from the launch is dropped too, so no product can be bought from old data.
    EXPECT_TRUE(store.getAllProducts().empty());
    EXPECT_FALSE(isShown(kGem300)) << "no product stays on show that can no longer be bought";
    back();
    awaitScreen(ScreenId::Lobby);
    EXPECT_TRUE(driver().isHome()) << driver().tree();
}

TEST_F(StoreJourney, ACancelledOrFailedPurchaseEndsAndOnlyOnePurchaseIsWithTheHostAtATime) {
    ASSERT_TRUE(launch());
    countPurchases();
    showRechargePage(*this);

    answerPurchases(Result::Cancelled);
    tap(kGem300);
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxCommon")) << "a cancel says nothing";
    // The pending state must end with the cancel, or the next tap would send nothing.
    EXPECT_FALSE(store.isBillingPending());

    answerPurchases(Result::Failed);
    tap(kGem300);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    expect("MsgBoxCommon", "The purchase failed: declined");
    tap("MsgBoxCommon/m_BtnOk");
    EXPECT_EQ(purchases, 2);

    // An answer about an earlier order leaves this one with the host: a second tap sends nothing.
    answerPurchases(Result::EarlierPurchaseFailed);
    const ToleratedError earlier("A previous purchase has failed.");
    tap(kGem300);
    wait(1);
    // A different product, to show that the block covers the whole store and not just the cell
    // already tapped. The count stays at 3: one cancelled, one failed and one still open.
    tap(kGem3280);
    dismissNotices();
    EXPECT_EQ(purchases, 3);
    EXPECT_TRUE(store.isBillingPending());
    wait(31);
    tap(kGem3280);
    wait(1);
    EXPECT_EQ(purchases, 3) << "the purchase stays with the host until its final code, however long it takes";
    EXPECT_TRUE(store.isBillingPending());
}

TEST_F(StoreJourney, TheBenefitBoxTakesEveryReachedAward) {
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Regular);
    ASSERT_TRUE(launch());
    showRechargePage(*this);
    answerPurchases(Result::Delivered);
    // 3,280 and 300 make 3,580, which passes the awards at 300, 1,000 and 3,000 and leaves the
    // fourth row out of reach.
    for (const char* product : {"gem_3280", "gem_300"}) {
        deliver(product);
        dismissNotices();
    }
    // The first award has to be taken before its panel makes way for the one that leads to the
    // benefit box.
    tap("PanelFirstRechargeReward/m_BtnGetAward");
    dismissNotices();
    ASSERT_TRUE(await("PanelMoreRechargeReward/m_BtnShowAward"));
    EXPECT_TRUE(store.hasTotalRechargeBenefit()) << "3,580 reaches the awards at 300, 1,000 and 3,000";
    tap("PanelMoreRechargeReward/m_BtnShowAward");
    ASSERT_TRUE(await("MsgBoxRechargeBenefit/PanelRechargeRewardItem[3]"));
    expect("MsgBoxRechargeBenefit/PanelRechargeRewardItem[0]", "Reached");
    expect("MsgBoxRechargeBenefit/PanelRechargeRewardItem[3]", "Not reached");
    EXPECT_EQ(driver().text("MsgBoxRechargeBenefit/PanelRechargeRewardItem[0]/m_LblName"), "30000 gold")
        << "the count as it stands";
    // A card pack shows its icon and no name.
    const auto* pack = dynamic_cast<Picture*>(driver().find("PanelRechargeRewardItem[4]/m_PicOthers"));
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->getPieceInfo(), nullptr);
    EXPECT_EQ(pack->getPieceInfo()->getId(), "lobby_icon_a127");
    const auto* name = dynamic_cast<RichLabel*>(driver().find("PanelRechargeRewardItem[4]/m_LblName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getText(), "");
    shot("benefits");

    // A card and a hero's pieces open their views, the pieces with their count below.
    expect("PanelRechargeRewardItem[2]/m_LblNums", "X20");
    for (const auto& [control, view] : {std::pair{"PanelRechargeRewardItem[1]/m_BtnCard", "MsgBoxCardView"},
                                        std::pair{"PanelRechargeRewardItem[2]/m_BtnHeroPiece", "MsgBoxHeroView"}}) {
        tap(control);
        ASSERT_TRUE(await(view)) << control;
        back();
        ASSERT_TRUE(awaitGone(view)) << control;
    }

    const int64_t gold = role.getGold();
    // One tap must take all three reached awards and leave the fourth alone. The gold in the first
    // row shows up in the balance as 30,000.
    tap("MsgBoxRechargeBenefit/m_BtnAll");
    dismissNotices();
    expect("MsgBoxRechargeBenefit/PanelRechargeRewardItem[0]", "Received");
    expect("MsgBoxRechargeBenefit/PanelRechargeRewardItem[2]", "Received");
    expect("MsgBoxRechargeBenefit/PanelRechargeRewardItem[3]", "Not reached");
    EXPECT_EQ(role.getGold(), gold + 30'000);
    EXPECT_FALSE(driver().find("MsgBoxRechargeBenefit/m_BtnAll")->isEnabled()) << "nothing left to take";
    EXPECT_FALSE(store.hasTotalRechargeBenefit());
}

TEST_F(StoreJourney, TheOverviewOpensTheShopsThatAreOpenAndShowsTheirNews) {
    // Leaves the player without a guild, which must happen before the launch. The guild store's
    // entry is then disabled and explains why in its tip.
    legionOf(sandbox()).firstAccountDuty = 0;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::ShopOverview));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopOverView));
    wait(0.5f);
    const auto hasBadge = [this](int entry) { return isShown(formatText("m_Panel#0/m_PicMark", entry)); };
    EXPECT_TRUE(hasBadge(0)) << "the secret shop has news";
    EXPECT_TRUE(hasBadge(7)) << "and so has the materia shop";
    EXPECT_FALSE(hasBadge(1));
    EXPECT_FALSE(driver().find("m_Panel3/m_Button")->isEnabled()) << "no guild";
    EXPECT_EQ(driver().find("m_Panel3/m_Button")->getTip(), "Join a guild to use its store.");
    EXPECT_FALSE(driver().find("m_Panel3/m_Button")->isGrayed()) << "a closed shop is only disabled";
    EXPECT_EQ(driver().find("m_Panel3/m_Button")->getAlpha(), 1);
    EXPECT_TRUE(driver().find("m_Panel6/m_Button")->isEnabled()) << "the gift-box event runs, as the lobby has heard";
    EXPECT_TRUE(driver().find("m_Panel8/m_Button")->isEnabled());
    shot("overview");

    // Locked while its event runs, the gift shop is closed, and its tip speaks of the event only.
    {
        // The hook lives on a singleton, so the old one is kept and put back. The level 1 player
        // exists only for the two checks in between; left in place, it would lock shops for the
        // rest of the test.
        auto& locks = FunctionLockConfig::getInstance()->hooks;
        const auto player = locks.getPlayer;
        locks.getPlayer = [] { return FunctionLockConfig::Player{.level = 1}; };
        // The panel sets its buttons when it updates, so a changed hook shows only after this
        // call. The same call follows once the old hook is back.
        ScreenMgr::getInstance()->getScreen<ScreenShopOverView>()->panel().updateUi();
        EXPECT_FALSE(driver().find("m_Panel6/m_Button")->isEnabled());
        EXPECT_EQ(driver().find("m_Panel6/m_Button")->getTip(), "");
        locks.getPlayer = player;
        ScreenMgr::getInstance()->getScreen<ScreenShopOverView>()->panel().updateUi();
    }

    tap("m_Panel0/m_Button");
    ASSERT_TRUE(await("MsgBoxTimeLimitMall/PanelTimeLimitMallItem[5]"));
    tap("MsgBoxTimeLimitMall/m_BtnClose");
    tap("m_Panel7/m_Button");
    ASSERT_TRUE(await("MsgBoxMateriaShop/PanelMateriaItem[3]"));
    tap("MsgBoxMateriaShop/m_BtnClose");

    // Each shop cleared its mark on opening; coming back asks for the marks again.
    tap("m_BtnReturn");
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::ShopOverview));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopOverView));
    wait(0.5f);
    EXPECT_FALSE(hasBadge(0));
    EXPECT_FALSE(hasBadge(7));
    EXPECT_TRUE(hasBadge(2)) << "the crusade's news stays";
}

TEST_F(StoreJourney, TheVipBoxOfTheCardPaymentEditionPaysByCardAndAsksTheHostStoreNothing) {
    // Platform, language, environment and channel together select the edition, and they are set
    // before the launch so that the whole session runs with them.
    edition = {DEVICE_PLATFORM::Android, LANGUAGES::TaiwanPartner, ENVIRONMENT::Production, CHANNELS::MyCard};
    sandbox().web().on("/mycard/get_transaction.php",
                       [](const WebRequest&) { return WebResponse{R"({"errCode": 0, "msg": "", "sn": "card 1"})"}; });
    ASSERT_TRUE(launch());
    // Keeps every message id where countPurchases() counts one kind, as the test has to prove both
    // that the card payment was sent and that no charge request was.
    std::vector<int32_t> sent;
    callerEvents.listen(*ISystemUtil::getInstance(), ISystemUtilEvent::SEND_MESSAGE,
                        [&sent](const ISystemUtilEvent& event) { sent.push_back(event.msgId); });
    showRechargePage(*this);
    tap("PanelVIPMallItem[1]/m_Btn");
    ASSERT_TRUE(await("MsgBoxVip"));
    shot("vip box");
    tap("MsgBoxVip/m_BtnJoinStar");
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxVip"));
    EXPECT_THAT(sent, testing::Contains(MsgLocPayMyCard::ID));
    EXPECT_THAT(sent, testing::Not(testing::Contains(MsgLocChargeRequest::ID)));
}

TEST_F(StoreJourney, ATapAnywhereOnAVipCellOpensItsBox) {
    ASSERT_TRUE(launch());
    showRechargePage(*this);
    // The empty string stands for the cell itself; the others are its children, including the
    // button. Each must lead to the same box, so no child may swallow the tap.
    for (const char* part : {"", "/m_LblDay", "/m_PicItem", "/m_LblCurPrice", "/m_Btn"}) {
        SCOPED_TRACE(part);
        tap(std::string("PanelVIPMallItem[1]") + part);
        ASSERT_TRUE(await("MsgBoxVip"));
        tap("MsgBoxVip/m_BtnClose");
        wait(0.5f);
    }
}

TEST_F(StoreJourney, OnIosAProductCellsPriceLosesOnlyTheVerticalOffsetOfItsButtonsText) {
    // Set before the launch, so that the cells are built for this platform. The offset is then
    // compared as a whole vector, which also catches a shift to the side.
    edition.platform = DEVICE_PLATFORM::Ios;
    ASSERT_TRUE(launch());
    showRechargePage(*this);
    // The layout lowers the text by two points.
    for (const char* button : {"PanelVIPMallItem[1]/m_Btn", kGem300})
        EXPECT_EQ(static_cast<RichLabel*>(driver().find(button))->getTextOffset(), (Vector3{0, 0, 0})) << button;
    shot("page");
}

} // namespace
} // namespace qf
