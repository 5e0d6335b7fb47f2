/*
 * Plays the board game's boxes and screens through the real user interface against a sandbox
 * server, and checks three sides of each step: what is shown, which requests the server received,
 * and what the server's own board state holds afterwards. A test launches the client, writes the
 * server's state, lets the client ask for it or pushes a message, and then taps windows by their
 * path. The client learns of a change on the server only through an answer or a push, so state is
 * written first and requested next. Checks that something was not sent come after a wait or a
 * later visible effect, since a request needs time to arrive.
 */
#include "base/TimeUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/ScreenMgr.h"
#include "game/monopoly/view/MsgBoxMonoPolyBlockShop.h"
#include "game/monopoly/view/MsgBoxMonoPolyCombatResult.h"
#include "game/monopoly/view/MsgBoxMonoPolyOption.h"
#include "game/monopoly/view/MsgBoxMonoPolyPropBag.h"
#include "game/monopoly/view/MsgBoxMonoPolyRank.h"
#include "game/monopoly/view/MsgBoxMonoPolyReward.h"
#include "game/monopoly/view/MsgBoxMonoPolyShop.h"
#include "game/monopoly/view/PanelMonoPolyBoss.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/IWindow.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/BoardGameRewards.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/MonoPoly.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LayoutChecks.h"
#include "tests/support/Matchers.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <set>

namespace qf {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The sample board's temple is cell 10 and its boss cell 14. The merchant's first pack costs 800 board gold and holds
// two cards.
class MonoPolyBoxesJourney : public JourneyTest {
protected:
    static constexpr int16_t kTempleCell = 10;
    static constexpr int16_t kBossCell = 14;
    static constexpr int64_t kMinute = 60;

    // Gives a reference to the server's side of the board game, so a write here changes what the
    // sandbox answers next. What the client already holds stays as it was until it asks again.
    MonoPolyVault& vault() { return monoPolyOf(sandbox()); }
    HandlerActivity& activity() { return *HandlerActivity::getInstance(); }

    /// A game under way, the own token waiting on the cell for the player's decision.
    void standOn(int16_t cell, int32_t gold) {
        // The state goes into the vault before the map is requested, because the answer is built
        // from it. The final check proves that the client's model has taken the cell. An ASSERT in
        // a helper returns from the helper alone, so after a failure here the calling test still
        // runs on.
        MonoPolyVault& board = vault();
        board.mapId = 1;
        board.planId = 1;
        board.gold = gold;
        board.cell = cell;
        board.userStatus = 1;
        activity().requestMonoPolyMapInfo();
        wait(1);
        ASSERT_EQ(activity().getMonoPolyMap().currCell, cell);
    }

    // Comparing the whole list checks the number of decisions sent as well as their values: {0}
    // fails for a second 0 just as for any other operation.
    std::vector<int32_t> actionsSent() {
        std::vector<int32_t> actions;
        for (const auto& request : server().received<MsgRichmanRoundActionReq>())
            actions.push_back(request.operation);
        return actions;
    }
};

TEST_F(MonoPolyBoxesJourney, TheMerchantSellsAPackAfterARefusalAndBringsNewGoods) {
    ASSERT_TRUE(launch());
    standOn(kTempleCell, 2400);
    MsgBoxMonoPolyShop::getInstance()->showModal();
    ASSERT_TRUE(await("PanelMonoPolyShopItem[2]/m_BtnBuy"));
    shot("merchant");

    // One purchase is refused and the next is answered normally, so the same row can be tried
    // twice. The gold is checked between the two tries to show that the refusal took nothing.
    server().refuseOnce<MsgRichmanGameShopBuyReq, MsgRichmanGameShopBuyRes>(E_Richman_RES::Failed);
    tap("PanelMonoPolyShopItem[0]/m_BtnBuy");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    dismissNotice();
    ASSERT_TRUE(isShown("MsgBoxMonoPolyShop")) << "a refused purchase leaves the merchant open";
    EXPECT_EQ(vault().gold, 2400);

    // Counted after the refused try and before the paid one, so that the difference of two further
    // down belongs to the paid purchase alone.
    const size_t cards = vault().bagCards.size();
    tap("PanelMonoPolyShopItem[0]/m_BtnBuy");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    // Waiting for the notices also gives the purchase time to finish before the row and the vault
    // are read. The gold then goes from 2400 to 2400 - 800 = 1600.
    EXPECT_THAT(dismissNotices(), SizeIs(2)) << "the pack's two cards";
    ASSERT_TRUE(expect("PanelMonoPolyShopItem[0]/m_BtnBuy", "Sold"));
    EXPECT_FALSE(driver().find("PanelMonoPolyShopItem[0]/m_BtnBuy")->isEnabled());
    EXPECT_EQ(vault().gold, 1600);
    EXPECT_EQ(vault().bagCards.size(), cards + 2);

    // New goods, for cash.
    tap("MsgBoxMonoPolyShop/m_PanelTime/m_BtnRefresh");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    dismissNotice();
    // The new set has fewer than three goods, so the third row's going is the sign that it has
    // arrived. Checking the first row before that could still meet the old, sold pack.
    ASSERT_TRUE(awaitGone("PanelMonoPolyShopItem[2]"));
    EXPECT_TRUE(driver().find("PanelMonoPolyShopItem[0]/m_BtnBuy")->isEnabled());
    tap("MsgBoxMonoPolyShop/m_BtnClose");
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyShop"));
}

// The merchant renews its goods while the player is asked about a pack: the yes is for the pack that was priced.
TEST_F(MonoPolyBoxesJourney, AYesAtTheMerchantBuysNothingWhenOtherGoodsCameIntoTheRowMeanwhile) {
    ASSERT_TRUE(launch());
    standOn(kTempleCell, 2400);
    MsgBoxMonoPolyShop::getInstance()->showModal();
    ASSERT_TRUE(await("PanelMonoPolyShopItem[2]/m_BtnBuy"));
    tap("PanelMonoPolyShopItem[0]/m_BtnBuy");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));

    // The pushed list copies the goods the client holds and changes just the first price, from 800
    // to 900. The row and its place stay the same, so the purchase has to be stopped by comparing
    // the goods and not by a missing row.
    MsgRichmanGameShopInfo renewed;
    renewed.lastRefreshTime = HandlerHeartbeat::getInstance()->getServerTime();
    renewed.items = activity().getMonoPoly().merchantGoods;
    ASSERT_FALSE(renewed.items.empty());
    renewed.items[0].price += 100;
    server().push(renewed);
    // The yes must come after the client has taken the new goods. Tapped earlier, it would still
    // meet the goods that were asked about and the purchase would rightly go out.
    ASSERT_TRUE(driver().awaitThat("the renewed goods",
                                   [&] { return activity().getMonoPoly().merchantGoods == renewed.items; }));

    tap("MsgBoxCommon/m_BtnYes");
    // Gives a request that should not exist time to reach the server; without the wait the empty
    // list would prove nothing.
    wait(0.5f);
    EXPECT_THAT(server().received<MsgRichmanGameShopBuyReq>(), IsEmpty());
    EXPECT_THAT(dismissNotices(), Contains(HasSubstr("The goods have changed.")));
    EXPECT_EQ(vault().gold, 2400);
}

// The money check prices the merchant's goods: a currency that no purchase can take is red whatever its balance.
TEST_F(MonoPolyBoxesJourney, TheMerchantShowsRedWhatTheMoneyCheckWouldRefuse) {
    constexpr int32_t kPack = 4302;
    ASSERT_TRUE(launch());
    standOn(kTempleCell, 2400);
    MsgBoxMonoPolyShop::getInstance()->showModal();
    ASSERT_TRUE(await("PanelMonoPolyShopItem[2]/m_BtnBuy"));
    MsgRichmanGameShopInfo goods;
    goods.lastRefreshTime = HandlerHeartbeat::getInstance()->getServerTime();
    // The first pack costs 800 of the 2400 board gold held. The second costs 0, which any balance
    // covers, so its red price can come from the currency alone and not from a comparison of
    // amounts.
    goods.items = {{1, static_cast<int32_t>(money_type::MonopolyMoney), 800, kPack},
                   {2, static_cast<int32_t>(money_type::SkyGateScore), 0, kPack}};
    server().push(goods);
    // Three rows become two, so the third row's going tells that the pushed goods are on show and
    // the prices can be read.
    ASSERT_TRUE(awaitGone("PanelMonoPolyShopItem[2]"));
    // The price's colour is named inside the label's text, so the checks look for that name. The
    // cast to a reference throws if the path leads to something that is not a Label, which ends
    // the test instead of reading a wrong window.
    const auto price = [this](std::string_view path) {
        return dynamic_cast<const Label&>(*driver().find(path)).getText();
    };
    EXPECT_THAT(price("PanelMonoPolyShopItem[0]/m_BtnBuy"), HasSubstr("cs_White"));
    EXPECT_THAT(price("PanelMonoPolyShopItem[1]/m_BtnBuy"), HasSubstr("cs_RedColor"));
    EXPECT_FALSE(isShown("MsgBoxCommon")) << "filling the merchant asks nothing";
}

// The merchant's renewal is armed when the event's goods list arrives: at its time the free refresh is asked for.
TEST_F(MonoPolyBoxesJourney, TheMerchantAsksForItsFreeRefreshAtItsTimeOnceTheEventsGoodsListHasCome) {
    constexpr int64_t kRenewalSeconds = 10 * 60; ///< ShopRefreshTime of the sample tables.
    constexpr int64_t kSecondsLeft = 2;
    ASSERT_TRUE(launch());
    standOn(kTempleCell, 2400);
    // Puts the last renewal 600 - 2 = 598 seconds into the past, so the next one falls due two
    // seconds from now. It is written before the box opens, so that the box counts down from this
    // time.
    vault().merchantTime = TimeUtil::getNowTimeStamp() - kRenewalSeconds + kSecondsLeft;
    // Taken before the renewal, as the refresh on the player's own demand costs cash and this one
    // must leave the balance alone.
    const int64_t cash = HandlerRole::getInstance()->getBalance(money_type::Cash);
    MsgBoxMonoPolyShop::getInstance()->showModal();
    ASSERT_TRUE(await("PanelMonoPolyShopItem[2]/m_BtnBuy"));
    // This request brings the goods list that arms the renewal; opening the box alone does not, as
    // the next test shows.
    activity().requestMonoPolyShopInfo(false);

    ASSERT_TRUE(awaitGone("PanelMonoPolyShopItem[2]")) << "the new goods";
    EXPECT_THAT(server().received<MsgRichmanGameShopRefreshReq>(), SizeIs(1));
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::Cash), cash) << "the refresh at its time is free";
    EXPECT_TRUE(driver().find("PanelMonoPolyShopItem[0]/m_BtnBuy")->isEnabled());
    EXPECT_THAT(dismissNotices(), SizeIs(1)) << "the refresh is told";
    // "09:5" matches 09:50 to 09:59, so the check holds for about ten seconds after the ten-minute
    // countdown starts again and does not depend on the exact second. A countdown that still stood
    // at 00:00 would not match.
    EXPECT_TRUE(driver().awaitThat("counting down to the next renewal", [this] {
        return driver().text("MsgBoxMonoPolyShop/m_PanelTime/m_LblTime").find("09:5") != std::string::npos;
    }));
    tap("MsgBoxMonoPolyShop/m_BtnClose");
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyShop"));
}

// Without the event's goods list the countdown only tells the time; the list coming after the time asks at once.
TEST_F(MonoPolyBoxesJourney, TheMerchantsCountdownAsksForNothingAndALateGoodsListAsksForTheRefreshAtOnce) {
    constexpr int64_t kRenewalSeconds = 10 * 60; ///< ShopRefreshTime of the sample tables.
    constexpr int64_t kSecondsLeft = 1;
    ASSERT_TRUE(launch());
    standOn(kTempleCell, 2400);
    // The last renewal lies 600 - 1 = 599 seconds back, which leaves one second on the countdown.
    vault().merchantTime = TimeUtil::getNowTimeStamp() - kRenewalSeconds + kSecondsLeft;
    MsgBoxMonoPolyShop::getInstance()->showModal();
    EXPECT_THAT(driver().text("MsgBoxMonoPolyShop/m_PanelTime/m_LblTime"), IsEmpty()) << "written on the first tick";
    ASSERT_TRUE(await("PanelMonoPolyShopItem[2]/m_BtnBuy"));
    // Counts what opening the box has itself asked for, so that the later comparison concerns just
    // the requests made by the countdown.
    const size_t asked = server().received<MsgRichmanGameShopInfoReq>().size();
    ASSERT_TRUE(driver().awaitThat("the countdown at its end", [this] {
        return driver().text("MsgBoxMonoPolyShop/m_PanelTime/m_LblTime").find("00:00") != std::string::npos;
    }));
    // Goes two seconds past the end of the countdown, so that a request sent at zero or on a tick
    // just after it would be seen.
    wait(2);
    EXPECT_EQ(server().received<MsgRichmanGameShopInfoReq>().size(), asked);
    EXPECT_THAT(server().received<MsgRichmanGameShopRefreshReq>(), IsEmpty());

    // By now the renewal time has passed, so the arriving list finds it overdue. The wait that
    // follows is long enough for a second refresh to show up, and the count of one rules it out.
    activity().requestMonoPolyShopInfo(false);
    wait(2);
    EXPECT_THAT(server().received<MsgRichmanGameShopRefreshReq>(), SizeIs(1)) << "at once, and once";
    dismissNotices();
    tap("MsgBoxMonoPolyShop/m_BtnClose");
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyShop"));
}

// A purchase from the merchant that is never answered holds nothing: no spinner, and the pack can be bought again.
TEST_F(MonoPolyBoxesJourney, AMerchantPurchaseWhoseAnswerIsLostPutsUpNoSpinnerAndCanBeMadeAgain) {
    ASSERT_TRUE(launch());
    standOn(kTempleCell, 2400);
    MsgBoxMonoPolyShop::getInstance()->showModal();
    ASSERT_TRUE(await("PanelMonoPolyShopItem[0]/m_BtnBuy"));

    // Stops at the question if it does not come up. As the ASSERT sits in a lambda, it leaves the
    // lambda and not the test.
    const auto buy = [this] {
        tap("PanelMonoPolyShopItem[0]/m_BtnBuy");
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
        tap("MsgBoxCommon/m_BtnYes");
    };
    // Takes the next purchase request and sends nothing back, which is how the lost answer is
    // played. It serves one request, so the second purchase reaches the sandbox's usual answer.
    server().once([](Session&, const MsgRichmanGameShopBuyReq&) {});
    buy();
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    // The row must still be enabled although its first request is unanswered: the client may mark
    // a pack as sold on the answer, not on sending.
    ASSERT_TRUE(driver().find("PanelMonoPolyShopItem[0]/m_BtnBuy")->isEnabled());
    buy();
    // A button that is not found counts as not yet sold, so the wait goes on instead of reading
    // through a null pointer.
    ASSERT_TRUE(driver().awaitThat("the pack sold", [this] {
        const IWindow* button = driver().find("PanelMonoPolyShopItem[0]/m_BtnBuy");
        return button && !button->isEnabled();
    }));
    // Both requests arrived, yet the gold falls by one price, 2400 - 800 = 1600, because the
    // unanswered request never reached the sandbox's own handling.
    EXPECT_THAT(server().received<MsgRichmanGameShopBuyReq>(), SizeIs(2));
    EXPECT_THAT(dismissNotices(), Contains(HasSubstr("Dawn Knight"))) << "the pack's cards are shown";
    ASSERT_TRUE(expect("PanelMonoPolyShopItem[0]/m_BtnBuy", "Sold"));
    EXPECT_EQ(vault().gold, 1600);
    tap("MsgBoxMonoPolyShop/m_BtnClose");
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyShop"));
}

// Follows 1000 board gold through one refused and two paid purchases, 1000 - 300 - 500 = 200, and
// then through three ways of leaving: the back key and a no keep the shop open, a yes closes it.
TEST_F(MonoPolyBoxesJourney, TheCellShopSellsForBoardGoldAndIsLeftOnlyWhenThePlayerSaysSo) {
    constexpr int16_t kPropShopCell = 5;
    ASSERT_TRUE(launch());
    standOn(kPropShopCell, 1000);
    // The test does not open the box itself; it comes up in reply to this request. Waiting for the
    // second item's button means that both goods are in place.
    activity().requestMonoPolyBlockShop();
    // Triple dice for 300 and a gun for 500 board gold.
    constexpr std::string_view kDice = "PanelMonoPolyBlockShopItem[0]/m_BtnExchange";
    constexpr std::string_view kGun = "PanelMonoPolyBlockShopItem[1]/m_BtnExchange";
    ASSERT_TRUE(await(kGun));
    expect("MsgBoxMonoPolyBlockShop/m_PanelGold/m_LblGold", "1000");

    server().refuseOnce<MsgRichmanCellShopBuyReq, MsgRichmanCellShopBuyRes>(E_Richman_RES::Failed);
    tap(kDice);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_THAT(dismissNotices(), SizeIs(1));
    ASSERT_TRUE(isShown("MsgBoxMonoPolyBlockShop")) << "a refused purchase leaves the shop open";
    EXPECT_TRUE(driver().find(kDice)->isEnabled());

    // The refusal above was for one request, so both purchases now go through. Each row is checked
    // right after its own purchase, while the other is left to its turn.
    for (const std::string_view buy : {kDice, kGun}) {
        tap(buy);
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
        tap("MsgBoxCommon/m_BtnYes");
        EXPECT_THAT(dismissNotices(), SizeIs(1)) << "what was bought";
        EXPECT_FALSE(driver().find(buy)->isEnabled()) << "sold";
    }
    expect("MsgBoxMonoPolyBlockShop/m_PanelGold/m_LblGold", "200");
    EXPECT_EQ(vault().gold, 200);
    shot("cell-shop");

    back();
    EXPECT_TRUE(isShown("MsgBoxMonoPolyBlockShop")) << "the back key stays";
    tap("MsgBoxMonoPolyBlockShop/m_BtnClose");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    tap("MsgBoxCommon/m_BtnNo");
    EXPECT_TRUE(isShown("MsgBoxMonoPolyBlockShop"));
    // Neither the back key nor the no may send a decision, since a decision would end the player's
    // stop on this cell.
    EXPECT_TRUE(actionsSent().empty());
    tap("MsgBoxMonoPolyBlockShop/m_BtnClose");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyBlockShop"));
    // Lets the decision reach the server after the box has gone. Exactly one operation, 0, is then
    // expected.
    wait(1);
    EXPECT_EQ(actionsSent(), std::vector<int32_t>{0}) << "leaving ends the decision";
}

// Five cards for board gold the player holds, cash beyond the purse, and a currency that no purchase can take.
TEST_F(MonoPolyBoxesJourney, ACellShopTellsWhatCannotBePaidAndOffersCashAsItFillsAPriceInCash) {
    constexpr int16_t kShopCell = 5;
    constexpr int32_t kCard = 201;
    ASSERT_TRUE(launch());
    standOn(kShopCell, 1000);
    MsgRichmanCellShopListRes list;
    // The pushed answer repeats the turn's state from the server, so that the list changes the
    // goods and leaves the decision under way as it is.
    list.userStatus = vault().userStatus;
    list.actionStatus = vault().actionStatus;
    // The board game's shops mark a slot that can be bought with 1, and one that is sold with 0.
    const auto slot = [](int32_t count, EShopMoney money, int32_t price, bool onSale = true) {
        return SecretShopSlot{.rewardKind = static_cast<int32_t>(ERewardItemType::Card),
                              .itemId = kCard,
                              .count = count,
                              .moneyType = static_cast<int32_t>(money),
                              .price = price,
                              .slotFlag = onSale};
    };
    // The four slots cover the cases in turn: 300 of the 1000 gold held can be paid; two billion
    // in cash is beyond the purse and still fits a 32-bit price; a price of 0 in guild funds has
    // to be red for its currency alone; and the last one is sold.
    list.slots = {slot(5, EShopMoney::MonopolyMoney, 300), slot(1, EShopMoney::Cash, 2'000'000'000),
                  slot(1, EShopMoney::GuildFunds, 0), slot(1, EShopMoney::MonopolyMoney, 100, false)};
    server().push(list);
    // The last row is awaited, so that the rows before it are filled when their prices are read.
    ASSERT_TRUE(await("PanelMonoPolyBlockShopItem[3]/m_BtnExchange"));
    const auto price = [this](int row) {
        const std::string path = "PanelMonoPolyBlockShopItem[" + std::to_string(row) + "]/m_BtnExchange";
        return dynamic_cast<const Label&>(*driver().find(path)).getText();
    };
    EXPECT_THAT(price(0), HasSubstr("cs_White"));
    EXPECT_THAT(price(1), HasSubstr("cs_RedColor"));
    EXPECT_THAT(price(2), HasSubstr("cs_RedColor")) << "nothing can be paid in a currency that is not traded";
    EXPECT_FALSE(isShown("PanelMonoPolyBlockShopItem[0]/m_BtnReward/m_RichLabel")) << "the goods show no count";
    EXPECT_TRUE(isShown("MsgBoxCommon")) << "the ways of getting more cash";
    // Being shown is not enough here, as a box behind another one is shown too. The offer has to
    // be the topmost modal window to take the player's touches.
    EXPECT_EQ(UiSystem::getInstance()->getModalScreen()->getTopModalWindow(), MsgBoxCommon::getInstance())
        << "the offer stands over the shop that made it, not behind it until the shop is left";
    EXPECT_THAT(driver().text("MsgBoxCommon/m_BtnYes"), HasSubstr("arn"));
    shot("cell-shop-cash-offer");
    EXPECT_TRUE(driver().find("PanelMonoPolyBlockShopItem[1]/m_BtnExchange")->isEnabled())
        << "red, yet it can be pressed";
    EXPECT_FALSE(driver().find("PanelMonoPolyBlockShopItem[3]/m_BtnExchange")->isEnabled()) << "a sold slot";
}

// Fills the boss room from the server's state, lets the boss fall, tries the exits that must not
// leave, and ends with a fight that must be sent a single time.
TEST_F(MonoPolyBoxesJourney, TheBossRoomFightsOnlyOnceAndIsLeftOnlyWhenThePlayerSaysSo) {
    ASSERT_TRUE(launch());
    standOn(kBossCell, 1800);
    // Written before the screen asks for the boss, so that the first answer already carries 3200
    // of 5000.
    vault().bossMaxHp = 5000;
    vault().bossHp = 3200;
    ASSERT_TRUE(open(ScreenId::MonoPolyBoss));
    activity().requestMonoPolyBossInfo(false);
    // Heads are numbered from 0, so the fourth one going shows that the answer has been laid out.
    // The guards are read after that.
    ASSERT_TRUE(awaitGone("m_PanelView/m_GridCards/m_PanelHead3/m_BtnHead")) << "three guards, three slots";
    // Each guard shows, its medal at its definition's level and its health within its full health there.
    for (const char* head : {"m_PanelHead0", "m_PanelHead1", "m_PanelHead2"}) {
        SCOPED_TRACE(head);
        const std::string guard = std::string("m_PanelView/m_GridCards/") + head + "/m_BtnHead";
        ASSERT_TRUE(isShown(guard));
        EXPECT_EQ(driver().text(guard + "/m_LblLevel"), "10");
        const auto* button = dynamic_cast<const ButtonCardHead*>(driver().find(guard));
        ASSERT_NE(button, nullptr);
        // The health is read from the card data behind the button, as it must lie above 0 and at
        // most at the card's own maximum: a guard filled without its definition's values would
        // fail one of the two.
        const CardData& card = button->getCardData();
        EXPECT_GT(card.m_iHp, 0);
        EXPECT_LE(card.m_iHp, card.m_iMaxHp);
    }
    expect("m_PanelCost/m_LblGold", "1800");
    // The boss tells what is left of how much, and a fallen boss goes grey.
    EXPECT_THAT(driver().text("m_PanelView/m_BtnHero/m_LblHp"), testing::Eq("3200/5000"));
    EXPECT_FALSE(driver().find("m_PanelView/m_BtnHero/m_PanelContent")->isGrayed());
    shot("boss");
    // The vault's change alone shows nothing on the screen; the request after it fetches the new
    // health. The maximum stays, so the text becomes 0/5000 and not an empty one.
    vault().bossHp = 0;
    activity().requestMonoPolyBossInfo(false);
    wait(1);
    EXPECT_THAT(driver().text("m_PanelView/m_BtnHero/m_LblHp"), testing::Eq("0/5000"));
    EXPECT_TRUE(driver().find("m_PanelView/m_BtnHero/m_PanelContent")->isGrayed());
    shot("boss-fallen");

    back();
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::MonoPolyBoss) << "the back key stays";
    tap("m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    tap("MsgBoxCommon/m_BtnNo");
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::MonoPolyBoss);
    // After the back key and the no, the decision is still open, and the fight below has to be the
    // first operation sent.
    EXPECT_TRUE(actionsSent().empty());

    tap("m_PanelView/m_BtnFight");
    // The fight button goes once it is pressed, so a second press cannot send a second fight. The
    // list with a single 35 confirms it on the server's side.
    ASSERT_TRUE(awaitGone("m_PanelView/m_BtnFight"));
    wait(1);
    EXPECT_EQ(actionsSent(), std::vector<int32_t>{35});
}

TEST_F(MonoPolyBoxesJourney, SettlementsTakeTheirTurnsAndEachCloseShowsTheNext) {
    ASSERT_TRUE(launch());
    // Declared before the subscription so that it is destroyed after it: the listener holds a
    // reference to this counter.
    int closed = 0;
    Subscriptions heard{*MsgBoxMonoPolyCombatResult::getInstance()};
    heard.listen(*MsgBoxMonoPolyCombatResult::getInstance(), MsgBoxRewardEvent::MSG_BOX_REWARD_CLOSE,
                 [&closed] { ++closed; });
    RICHMAN_ACTION_EVENT gold;
    gold.ownerUser = 1;
    gold.action = 1;
    gold.num = 600;
    // The copy keeps the amount of 600 and changes what the entry means. The "+600" checked below
    // therefore also shows that the lost entry's amount is not added to the gold, which would give
    // 1200.
    RICHMAN_ACTION_EVENT lost = gold;
    lost.action = 4;
    lost.param1 = 201;
    MsgBoxMonoPolyCombatResult& box = *MsgBoxMonoPolyCombatResult::getInstance();
    // Two settlements are handed over in a row while none has been closed. The second must not
    // overwrite the first; it waits and appears when the first is closed. It has no entries, which
    // leads to the text about losing nothing.
    box.setupUi({gold, lost}, true);
    box.setupUi({}, false);

    ASSERT_TRUE(await("MsgBoxMonoPolyCombatResult/m_PanelCombat/m_GridList/ButtonReward"));
    const auto* lostCard =
        dynamic_cast<ButtonReward*>(driver().find("MsgBoxMonoPolyCombatResult/m_PanelCombat/m_GridList/ButtonReward"));
    ASSERT_NE(lostCard, nullptr);
    EXPECT_TRUE(lostCard->getData().notify) << "a tap on a lost entry opens no detail view";
    EXPECT_FALSE(lostCard->getData().showCount) << "a lost entry carries no count line";
    expect("MsgBoxMonoPolyCombatResult/m_PanelCombat/m_LblReward", "+600");
    back();
    EXPECT_TRUE(isShown("MsgBoxMonoPolyCombatResult")) << "the back key leaves it";
    // The first settlement is closed by a tap on the box itself and the second by its close
    // button. Both ways must raise the close event, hence the count of two.
    tap("MsgBoxMonoPolyCombatResult");
    ASSERT_TRUE(expect("MsgBoxMonoPolyCombatResult/m_PanelCombat/m_LblDescTag", "Defeated, but you lost nothing"));
    tap("MsgBoxMonoPolyCombatResult/m_BtnClose");
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyCombatResult"));
    // Leaves a moment for the last close event to be heard after the box has gone.
    wait(0.2f);
    EXPECT_EQ(closed, 2);
}

// The game-over line gives the coins as a sign and a magnitude, the largest loss a peer can send among them.
TEST_F(MonoPolyBoxesJourney, AGameOverTellsTheCoinsAsASignAndAMagnitude) {
    ASSERT_TRUE(launch());
    MsgBoxMonoPolyCombatResult& box = *MsgBoxMonoPolyCombatResult::getInstance();
    constexpr std::string_view kCoins = "MsgBoxMonoPolyCombatResult/m_LblResultReward0";
    // The smallest 32-bit integer has no positive counterpart in 32 bits: its magnitude,
    // 2147483648, is one above the largest value. Code that negates the amount must widen it
    // first, and this row keeps that rule checked beside an ordinary loss and a gain.
    for (const auto& [coins, shown] : std::vector<std::pair<int32_t, std::string>>{
             {-30, "-30"}, {std::numeric_limits<int32_t>::min(), "-2147483648"}, {45, "+45"}}) {
        SCOPED_TRACE(shown);
        RICHMAN_ACTION_EVENT gameOver;
        gameOver.userCellIndex = 1;
        gameOver.param2 = coins;
        box.setupUi(gameOver);
        ASSERT_TRUE(await(kCoins));
        // The sign is part of the compared ending, so 45 without its plus fails, as does a loss
        // with its sign missing.
        EXPECT_THAT(driver().text(kCoins), testing::EndsWith(shown));
        tap("MsgBoxMonoPolyCombatResult/m_BtnClose");
        // The box must be gone before the next amount is set, or the wait for the coin line would
        // be met by the one still standing there.
        ASSERT_TRUE(awaitGone("MsgBoxMonoPolyCombatResult"));
    }
}

TEST_F(MonoPolyBoxesJourney, ThePropBagThrowsTripleDiceOnceThePlayerConfirms) {
    ASSERT_TRUE(launch());
    standOn(kTempleCell, 2400);
    // The setup leaves the player at a pending decision, while dice are thrown at the start of a
    // turn. The status is therefore put back to 0 and asked for again, so that server and client
    // agree before the bag opens.
    vault().userStatus = 0;
    activity().requestMonoPolyMapInfo();
    activity().requestMonoPolyInfo();
    wait(1);
    MsgBoxMonoPolyPropBag::getInstance()->showModal();
    ASSERT_TRUE(await("MsgBoxMonoPolyPropBag/m_GridList/ButtonReward[1]"));
    wait(1);
    tap("MsgBoxMonoPolyPropBag/m_GridList/ButtonReward[1]/m_BtnComon");
    wait(0.2f);
    // The title confirms which prop the tap has chosen, so that the use below is known to spend
    // the triple dice and not the entry before it.
    ASSERT_TRUE(expect("MsgBoxMonoPolyPropBag/m_Panel/m_LblTitle", "Triple Dice"));
    shot("props");

    tap("MsgBoxMonoPolyPropBag/m_BtnUse");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    tap("MsgBoxCommon/m_BtnNo");
    EXPECT_TRUE(isShown("MsgBoxMonoPolyPropBag/m_BtnUse")) << "no keeps the bag open";
    EXPECT_TRUE(server().received<MsgRichmanRoundRollReq>().empty());

    tap("MsgBoxMonoPolyPropBag/m_BtnUse");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyPropBag"));
    wait(1);
    const auto throws = server().received<MsgRichmanRoundRollReq>();
    ASSERT_THAT(throws, SizeIs(1));
    // The throw carries 3 as its operation, and the same number is the key under which the vault
    // counts this prop.
    EXPECT_EQ(throws[0].operation, 3);
    EXPECT_EQ(vault().props.at(3), 1) << "one of the two spent";
}

TEST_F(MonoPolyBoxesJourney, TheBagDropsAChosenCardButNeverTheDecksOwn) {
    ASSERT_TRUE(launch());
    // The board game's data is fetched before the screen is opened, so that the bag's five cards
    // are there to fill it.
    activity().requestMonoPolyInfo();
    wait(1);
    ASSERT_TRUE(open(ScreenId::MonoPolyBag));
    ASSERT_TRUE(await("m_PanelCard/m_GridList/ButtonCardHead[4]"));
    expect("m_PanelNum/m_LblCount", "5/30");

    // Nothing chosen: the player is told, and nothing is sent.
    tap("m_BtnAbandon");
    // With nothing chosen a notice with a single button comes up instead of the yes-or-no
    // question, and it has to be dismissed before the list can be tapped.
    ASSERT_TRUE(await("MsgBoxCommon"));
    expect("MsgBoxCommon", "Choose the cards to drop first.");
    tap("MsgBoxCommon/m_BtnOk");
    EXPECT_TRUE(server().received<MsgRichmanDropCardReq>().empty());

    // Choosing all leaves out the deck's three cards.
    tap("m_ToggleBtnAll");
    wait(0.2f);
    // The button for all is tapped a second time and then one card's own mark. The drop that
    // follows must carry exactly one card, so nothing of the earlier choice of all may be left
    // over in it.
    tap("m_ToggleBtnAll");
    wait(0.2f);
    tap("m_PanelCard/m_GridList/ButtonCardHead[0]/m_SelectAll");
    wait(0.2f);
    shot("chosen");
    tap("m_BtnAbandon");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_EQ(driver().text("MsgBoxCommon/m_LblTitle"), "") << "the question has no title";
    tap("MsgBoxCommon/m_BtnYes");
    // Five cards become four, so the fifth head's going shows that the drop was answered. The
    // counter, the request and the vault are read after that.
    ASSERT_TRUE(awaitGone("m_PanelCard/m_GridList/ButtonCardHead[4]"));
    expect("m_PanelNum/m_LblCount", "4/30");
    const auto drops = server().received<MsgRichmanDropCardReq>();
    // The count runs from the start of the test, so it also covers the first press with nothing
    // chosen, which sent no request.
    ASSERT_THAT(drops, SizeIs(1));
    EXPECT_THAT(drops[0].cardIds, SizeIs(1));
    EXPECT_TRUE(drops[0].heroIds.empty());
    EXPECT_EQ(vault().bagCards.size(), 4U);

    // What was dropped is no longer chosen: a second drop finds nothing to drop.
    tap("m_BtnAbandon");
    ASSERT_TRUE(await("MsgBoxCommon"));
    expect("MsgBoxCommon", "Choose the cards to drop first.");
    tap("MsgBoxCommon/m_BtnOk");
    // Still one request in all: the choice has to be cleared once the cards are dropped, or this
    // press would ask to drop a card that is no longer in the bag.
    EXPECT_THAT(server().received<MsgRichmanDropCardReq>(), SizeIs(1));
}

TEST_F(MonoPolyBoxesJourney, TheRankingShowsThePlayersPlaceAmongTheRivals) {
    ASSERT_TRUE(launch());
    MsgBoxMonoPolyRank::getInstance()->showModal();
    // Rows are numbered from 0 and places from 1, so row 3 shows place 4, and the player's seventh
    // place lies within the eight rows awaited here.
    ASSERT_TRUE(await("PanelMonoPolyScoreRankItem[7]"));
    expect("MsgBoxMonoPolyRank/m_PanelSelfRank/m_LblSelfRank", "7");
    expect("PanelMonoPolyScoreRankItem[3]/m_LblRank", "4");
    EXPECT_FALSE(isShown("PanelMonoPolyScoreRankItem[0]/m_LblRank")) << "a medal in place of the first place";
    tap("MsgBoxMonoPolyRank/m_BtnClose");
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyRank"));
}

// A player's name is shown as it stands, even one that reads like a monster's key, and its markup stays text.
TEST_F(MonoPolyBoxesJourney, ARankingRowShowsThePlayersNameAsItStands) {
    ASSERT_TRUE(launch());
    MsgBoxMonoPolyRank::getInstance()->showModal();
    ASSERT_TRUE(await("PanelMonoPolyScoreRankItem[0]"));
    MsgRichmanRankListRes ranking;
    ranking.myRank = 2;
    // One name has the form of a key and the other holds markup. The texts are compared below as a
    // whole, so a name that was looked up, or had its tags taken out, would not match.
    ranking.ranks.push_back({.playerId = 1, .rank = 1, .name = NameBlock<36>("monster_1"), .heroId = 1});
    ranking.ranks.push_back({.playerId = 2, .rank = 2, .name = NameBlock<36>("<b>x</b>"), .heroId = 1});
    server().push(ranking);
    // The pushed ranking has two rows; the third one going shows that it has replaced the list
    // filled before it.
    ASSERT_TRUE(awaitGone("PanelMonoPolyScoreRankItem[2]"));
    EXPECT_EQ(driver().text("PanelMonoPolyScoreRankItem[0]/m_PicHeadBg/m_LblName"), "monster_1");
    EXPECT_EQ(driver().text("PanelMonoPolyScoreRankItem[1]/m_PicHeadBg/m_LblName"), "<b>x</b>");
    EXPECT_THAT(driver().find("PanelMonoPolyScoreRankItem[0]/m_PicHeadBg/m_LblName")->getTip(), IsEmpty());
}

TEST_F(MonoPolyBoxesJourney, TheRankingPulledDownWhenABoxTakesTheTouchesSettlesBackInPlace) {
    ASSERT_TRUE(launch());
    MsgBoxMonoPolyRank::getInstance()->showModal();
    ASSERT_TRUE(await("PanelMonoPolyScoreRankItem[7]"));
    const auto& list = dynamic_cast<const ScrollContainer&>(*driver().find("MsgBoxMonoPolyRank/m_LstScoreRank"));
    ASSERT_TRUE(driver().press("PanelMonoPolyScoreRankItem[1]"));
    driver().moveBy(0, 400, Driver::kDragSeconds);
    // A list pulled down past its top has a negative scroll position. Without this check the test
    // could pass on a list that had never moved, as it ends with the same 0 that it started from.
    ASSERT_LT(list.getScrollPosition().y, 0);
    // A question comes up while the finger pulls the ranks down; the finger lifts over it, and it is answered.
    MsgBoxCommon::getInstance()->showModal();
    // The box needs time to come in, so that the finger lifts over it and not over the list. The
    // list must then give up its drag without receiving the release itself.
    wait(0.5f);
    driver().release();
    MsgBoxCommon::getInstance()->closeModal();
    wait(1);
    EXPECT_FALSE(list.isDragging());
    // The list has to come back to exactly 0; one that still believed it was being dragged would
    // stay pulled down.
    EXPECT_EQ(list.getScrollPosition().y, 0);
}

TEST_F(MonoPolyBoxesJourney, ARowsRewardCountPassesOutOfSightBelowTheListThatCarriesTheRow) {
    ASSERT_TRUE(launch());
    MsgBoxMonoPolyReward::getInstance()->showModal();
    ASSERT_TRUE(await("PanelMonoPolyRewardRankItem[1]/ButtonReward/m_RichLabel"));
    // Both windows are held by reference and measured again on each step, so the rows must not be
    // rebuilt while the finger is down.
    const IWindow& count = *driver().find("PanelMonoPolyRewardRankItem[1]/ButtonReward/m_RichLabel");
    const IWindow& list = *MsgBoxMonoPolyReward::getInstance()->bind("m_Panel0/m_List");
    // The finger pulls the ranks down, a little at a time, until the second rank's count has passed the list's bottom
    // edge, as a row does on its way out of sight; the count is on the row's own sideways list.
    ASSERT_TRUE(driver().press("PanelMonoPolyRewardRankItem[1]/m_LblRank"));
    constexpr float kStep = 1;
    constexpr int kMostSteps = 400;
    // The bottom edge on the screen is the list's top plus its height: a list at 200 with a height
    // of 600 gives 800, and the pull ends once the count's top stands at 800 or below.
    const float passed = CoordinateUtil::getScreenPosition(&list).y + list.getHeight();
    std::set<std::string> faults;
    // The way is walked in steps of one unit, at most 400, because a layout fault may show just
    // while the count crosses the edge. The set folds a fault that is seen on many steps into one
    // entry.
    for (int step = 0; step < kMostSteps && CoordinateUtil::getScreenPosition(&count).y < passed; ++step) {
        driver().moveBy(0, kStep);
        std::ranges::copy(layout_checks::findAll(), std::inserter(faults, faults.end()));
    }
    // Shows that the loop ended because the count had passed the edge and not because the steps
    // ran out, so that the empty set of faults speaks for the whole way.
    EXPECT_GE(CoordinateUtil::getScreenPosition(&count).y, passed);
    EXPECT_THAT(faults, IsEmpty());
    driver().release();
}

TEST_F(MonoPolyBoxesJourney, TablesDrawnAgainWithFewerTiersAndRewardsLetTheFirstRowsGo) {
    using enum ERewardItemType;
    const auto answerTables = [this](std::vector<RankAward> ranks, std::vector<RankAward> floors) {
        // The tables are captured by value, since the handler answers requests long after this
        // helper has returned and its parameters are gone.
        server().replace([ranks, floors](Session& session, const MsgRichmanAwardCfgReq&) {
            MsgRichmanAwardCfgRes table;
            table.rankAwards = ranks;
            table.floorAwards = floors;
            session.send(table);
        });
    };
    // A handle can be asked later whether its window still exists, which a plain pointer could not
    // tell once the window had been destroyed.
    const auto handleOf = [this](std::string_view path) { return Handle<IWindow>(driver().find(path)); };
    const auto showTab = [this](std::string_view tab, std::string_view row) {
        // The box takes no touch until it has come in.
        wait(1);
        // Gives false when the tab cannot be tapped, and waits for the row only when it could, so
        // a caller's ASSERT covers both steps.
        return driver().tap(std::string("MsgBoxMonoPolyReward/m_TabBar/TabButton") + std::string(tab)) && await(row);
    };
    // Three rank tiers, the last with two rewards, and two floor tiers. These are set before the
    // launch, so that they are in place whenever the client asks for them.
    answerTables({{1, 1, {{Cash, 0, 500}}}, {2, 10, {{Cash, 0, 200}}}, {11, 100, {{Cash, 0, 50}, {Gold, 0, 900}}}},
                 {{1, 1, {{Gold, 0, 5000}}}, {2, 5, {{Cash, 0, 100}}}});
    ASSERT_TRUE(launch());
    MsgBoxMonoPolyReward& box = *MsgBoxMonoPolyReward::getInstance();
    box.showModal();
    ASSERT_TRUE(await("PanelMonoPolyRewardRankItem[2]/ButtonReward[1]"));
    const Handle<IWindow> firstRank = handleOf("PanelMonoPolyRewardRankItem[0]");
    const Handle<IWindow> lastRank = handleOf("PanelMonoPolyRewardRankItem[2]");
    // The rewards are followed in the last rank row because that row is the one that will be kept;
    // those in the other rows go together with their rows.
    const Handle<IWindow> firstReward = handleOf("PanelMonoPolyRewardRankItem[2]/ButtonReward[0]");
    const Handle<IWindow> lastReward = handleOf("PanelMonoPolyRewardRankItem[2]/ButtonReward[1]");
    ASSERT_TRUE(showTab("[1]", "PanelMonoPolyRewardFloorItem[1]"));
    const Handle<IWindow> firstFloor = handleOf("PanelMonoPolyRewardFloorItem[0]");
    const Handle<IWindow> lastFloor = handleOf("PanelMonoPolyRewardFloorItem[1]");
    box.closeModal();

    // One rank tier with one reward and one floor tier with none, so that both kinds of row and
    // the rewards inside them have to shrink.
    answerTables({{7, 7, {{Gold, 0, 300}}}}, {{3, 9, {}}});
    box.showModal();
    ASSERT_TRUE(showTab("[0]", "PanelMonoPolyRewardRankItem"));
    // The box keeps its rows while closed, so an old row could already meet the wait above. The
    // old tiers, 1, 2 to 10 and 11 to 100, contain no 7, so that digit marks the new table.
    ASSERT_TRUE(driver().awaitThat("the new rank tier", [this] {
        return driver().text("PanelMonoPolyRewardRankItem/m_LblRank").find('7') != std::string::npos;
    }));
    wait(0.5f);
    // The surplus goes from the front: the rows that stay are the last ones, refilled with the new tiers.
    shot("fewer");
    // Of three rank rows the first is gone and the third stays. Staying means being alive and
    // still having a parent, as a row taken out of its list could live on without one.
    EXPECT_FALSE(firstRank);
    EXPECT_TRUE(lastRank && lastRank->getParent());
    EXPECT_FALSE(firstReward);
    EXPECT_TRUE(lastReward && lastReward->getParent());
    EXPECT_FALSE(driver().find("PanelMonoPolyRewardRankItem[1]"));
    EXPECT_FALSE(driver().find("PanelMonoPolyRewardRankItem/ButtonReward[1]"));
    EXPECT_THAT(driver().text("PanelMonoPolyRewardRankItem/ButtonReward"), HasSubstr("300"));
    ASSERT_TRUE(showTab("[1]", "PanelMonoPolyRewardFloorItem"));
    // The floor rows follow the same rule: of two, the second stays and is filled with the new
    // tier.
    EXPECT_FALSE(firstFloor);
    EXPECT_TRUE(lastFloor && lastFloor->getParent());
    EXPECT_FALSE(driver().find("PanelMonoPolyRewardFloorItem[1]"));
    // A tier without rewards must leave no button behind from the tier the row showed before.
    EXPECT_FALSE(driver().find("PanelMonoPolyRewardFloorItem/ButtonReward"));
    EXPECT_THAT(driver().text("PanelMonoPolyRewardFloorItem/m_LblFloor"), HasSubstr("3~9"));
}

} // namespace qf
