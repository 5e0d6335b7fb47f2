#include "base/IFileUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/IButtonCard.h"
#include "game/cards/view/PortraitButton.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PictureActivityFlag.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/CardReveal.h"
#include "game/shop/view/HeroSplitFastList.h"
#include "game/shop/view/MsgBoxSplit.h"
#include "game/shop/view/PanelCardAdvertise.h"
#include "game/shop/view/PanelGameMall.h"
#include "game/shop/view/PanelMall.h"
#include "game/shop/view/PanelShopBuyResult2.h"
#include "game/shop/view/PanelShopItem.h"
#include "game/shop/view/ScreenBuyCardNHero.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Mall.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/CardButtons.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/journeys/RowLines.h"

#include <gmock/gmock.h>

#include <map>
#include <utility>

namespace qf {
namespace {

// The sandbox's menus: 2 is paid with scrolls, 3 with cash; x01 is the single draw and x05 the draw of five.
constexpr int32_t kScrollMenu = 2;
constexpr int32_t kCashMenu = 3;

/// The shops' purchases as the recruit pages make them: the money check, then the request.
class ShopJourney : public LoginJourney {
protected:
    bool draw(int32_t menuId, size_t entry) {
        const HandlerMall::ShopMenu* menu = mall.getShopMenu(menuId);
        if (!menu || entry >= menu->items.size())
            return false;
        const auto& item = menu->items[entry];
        const int64_t price = mall.getPriceNow(item.itemId, item.cost);
        const int32_t itemId = item.itemId;
        mall.setBuyingFive(entry > 0 && static_cast<EShopMoney>(item.moneyType) == EShopMoney::Cash);
        const bool isCovered =
            pay(static_cast<EShopMoney>(item.moneyType), price,
                {&caller, [menuId, itemId] { HandlerMall::buyItem(menuId, itemId); }}, {.confirm = false});
        wait(0.5f);
        return isCovered;
    }

    /// Whether the window covers the current screen from side to side, as a shade over the whole screen must.
    static bool spansTheScreen(const char* id) {
        IWindow* screen = UiSystem::getInstance()->getCurrentScreen();
        IWindow* shade = screen ? screen->find(id) : nullptr;
        return shade && shade->toScreen({}).x <= screen->toScreen({}).x &&
               shade->toScreen(shade->getSize()).x >= screen->toScreen(screen->getSize()).x;
    }

    HandlerMall& mall = *HandlerMall::getInstance();
    HandlerRole& role = *HandlerRole::getInstance();
    IEventDispatcher caller;
};

TEST_F(ShopJourney, CardsAreDrawnWithScrollsAndFiveAtADiscountWithCashUntilTheScrollsRunOut) {
    ASSERT_TRUE(launch());
    ASSERT_NE(mall.getShopMenu(kCashMenu), nullptr) << "the menus come with the first requests";
    EXPECT_FALSE(mall.isFiveTagUsed());
    EXPECT_EQ(mall.getVipIntro().size(), 4U) << "the sample introduction";
    HandlerMall::requestShopOff();
    wait(0.5f);
    ASSERT_NE(mall.getActiveShopOff(305), nullptr);

    const int64_t scrolls = role.getBalance(money_type::Scroll);
    const int cards = role.getCurrCardNum();
    ASSERT_TRUE(draw(kScrollMenu, 0));
    EXPECT_EQ(role.getBalance(money_type::Scroll), scrolls - 1);
    EXPECT_EQ(role.getCurrCardNum(), cards + 1);

    const int cash = role.getCash();
    ASSERT_TRUE(draw(kCashMenu, 1));
    EXPECT_EQ(role.getCash(), cash - 1'350 * 80 / 100) << "charged as checked: the discounted price";
    EXPECT_EQ(role.getCurrCardNum(), cards + 1 + 5);
    EXPECT_TRUE(mall.isFiveTagUsed());

    // Five scrolls a draw of five, until too few are left: the check refuses and nothing is sent.
    while (role.getBalance(money_type::Scroll) >= 5)
        ASSERT_TRUE(draw(kScrollMenu, 1));
    const int held = role.getCurrCardNum();
    EXPECT_FALSE(draw(kScrollMenu, 1));
    EXPECT_EQ(role.getCurrCardNum(), held);
    if (role.getBalance(money_type::Scroll) > 0) {
        EXPECT_TRUE(draw(kScrollMenu, 0)) << "the single draw still works";
        EXPECT_EQ(role.getCurrCardNum(), held + 1);
    }
}

TEST_F(ShopJourney, HeroesAreDrawnARefusedDrawChangesNothingAndADuplicateSplitsIntoPieces) {
    ASSERT_TRUE(launch());
    HandlerMall::requestHeroAdvertiseInfo();
    wait(0.5f);
    ASSERT_EQ(mall.getHeroAdvMoneyType(), EShopMoney::Cash);
    ASSERT_GT(mall.getHeroAdvPrice(), 0);

    const int heroes = role.getCurrHeroNum();
    const int cash = role.getCash();
    HandlerMall::requestHeroAdvertise();
    wait(0.5f);
    ASSERT_EQ(mall.getHeroAdvertiseIds().size(), 1U);
    EXPECT_EQ(role.getCash(), cash - mall.getHeroAdvPrice());
    EXPECT_EQ(role.getCurrHeroNum(), heroes + 1);

    // The five-draw costs more than is left: the server refuses and says so.
    const std::vector<int32_t> drawn = mall.getHeroAdvertiseIds();
    ASSERT_LT(role.getCash(), mall.getHeroAdvPrice5());
    HandlerMall::requestHero5Advertise();
    ASSERT_TRUE(await("MsgBoxCommon"));
    EXPECT_TRUE(expect("MsgBoxCommon", "have enough money"));
    shot("hero draw refused");
    tap("MsgBoxCommon/m_BtnOk");
    EXPECT_EQ(mall.getHeroAdvertiseIds(), drawn);
    EXPECT_EQ(role.getCurrHeroNum(), heroes + 1);

    const SC_HEROINFO_EX* hero = role.getHeroInfoByInsId(drawn.front());
    ASSERT_NE(hero, nullptr);
    const int defId = hero->heroDefId;
    ASSERT_GT(role.getHeroNumByDefId(defId), 1) << "the pool's first hero is one the player has";
    const auto* pieces = mall.getHeroPieceByDefId(defId);
    const int piecesBefore = pieces ? pieces->count : 0;
    HandlerMall::splitHeroList(drawn);
    wait(1);
    EXPECT_EQ(role.getCurrHeroNum(), heroes);
    pieces = mall.getHeroPieceByDefId(defId);
    ASSERT_NE(pieces, nullptr);
    EXPECT_GT(pieces->count, piecesBefore);
}

TEST_F(ShopJourney, TheRecruitScreenDrawsCardsWithScrollsAndFiveWithCashAndRevealsThem) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f); // The menus are asked for on entry, and the page waits for them.
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    ASSERT_TRUE(await("m_PanelGameMall/m_List/PanelShopItem[2]"));
    shot("card page");
    const int cards = role.getCurrCardNum();
    const int64_t scrolls = role.getBalance(money_type::Scroll);
    ASSERT_TRUE(tap("m_PanelGameMall/m_List/PanelShopItem[1]/m_BtnPurchase0"));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    // What the player holds of the draw's money stands in the bar at the bottom, level with the buttons that spend it.
    const IWindow* balance = driver().find("m_PanelBottom/m_Picture2");
    const IWindow* drawOne = driver().find("m_Panel1/m_BtnBuy1");
    ASSERT_TRUE(balance && drawOne && balance->isVisible());
    const float balanceMiddle = CoordinateUtil::getScreenPositionCenter(balance).y;
    const float buttonTop = CoordinateUtil::getScreenPosition(drawOne).y;
    EXPECT_GT(balanceMiddle, buttonTop);
    EXPECT_LT(balanceMiddle, buttonTop + drawOne->getHeight());
    ASSERT_TRUE(tap("m_Panel1/m_BtnBuy1"));
    wait(6);
    EXPECT_EQ(role.getBalance(money_type::Scroll), scrolls - 1);
    EXPECT_EQ(role.getCurrCardNum(), cards + 1);
    EXPECT_TRUE(isShown("m_Panel/m_HeroSmall4"));
    EXPECT_FALSE(isShown("m_Panel/m_HeroSmall0"));
    shot("one card");

    // A draw that the server refuses reveals nothing, and the page may draw again at once.
    sandbox().messages().refuseOnce<MsgShopBuyReq, MsgShopBuyResult>(PlainResult::Failed);
    ASSERT_TRUE(tap("m_Panel1/m_BtnBuy1"));
    wait(1);
    EXPECT_TRUE(isShown("m_Panel1/m_BtnBuy1"));
    EXPECT_EQ(role.getCurrCardNum(), cards + 1);
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed()) << "the queue of boxes goes on";

    // Five with cash, at the discount, from the cash cell.
    ASSERT_TRUE(tap("m_BtnReturn"));
    ASSERT_TRUE(awaitScreen(ScreenId::BuyCardNHero));
    wait(0.5f); // The menus are asked for again, and the page waits for them.
    ASSERT_TRUE(tap("m_PanelGameMall/m_List/PanelShopItem[2]/m_BtnPurchase0"));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    EXPECT_TRUE(isShown("m_PicFirstBuy")) << "before the first cash draw of five";
    const int cash = role.getCash();
    ASSERT_TRUE(tap("m_Panel2/m_BtnBuy5"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    shot("five cards spinning");
    EXPECT_FALSE(isShown("m_Panel1/m_BtnBuy1")) << "hidden while the cards are revealed";
    back();
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::ShopBuyResult) << "no way back during a reveal";
    wait(8);
    EXPECT_EQ(role.getCash(), cash - 1'350 * 80 / 100);
    EXPECT_EQ(role.getCurrCardNum(), cards + 1 + 5);
    EXPECT_TRUE(mall.isFiveTagUsed());
    for (const char* card : {"m_Panel/m_HeroSmall0", "m_Panel/m_HeroSmall2", "m_Panel/m_HeroSmall4"})
        EXPECT_TRUE(isShown(card)) << card;
    EXPECT_TRUE(isShown("m_Panel1/m_BtnBuy1"));
    EXPECT_TRUE(isShown("m_Lbl5StarCount")) << "the counter, once the tag is spent";
    shot("five cards");
}

// The menus may come again while the tapped cell's draw is under way: the cells' buttons come back with its end and
// the draw page still buys that cell's draws.
// A tap that reaches the list after its cell went (its menu withdrawn meanwhile) leads nowhere.
TEST_F(ShopJourney, ATapWhoseCellHasGoneRaisesTheMallsAssertionAndLeavesNoCellTapped) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    ASSERT_TRUE(await("m_PanelGameMall/m_List/PanelShopItem[1]"));
    const auto* list = dynamic_cast<const PanelGameMall*>(driver().find("m_PanelGameMall"));
    IWindow* cell = driver().find("m_PanelGameMall/m_List/PanelShopItem[1]");
    ASSERT_TRUE(list && cell);
    const ExpectedError assertion("Classes/modules/mall/PanelGameMall function:onMallItemClicked line:78");
    cell->dispatchEvent(PanelShopItemEvent::BTN_CLICKED);
    cell->getParent()->removeChild(cell);
    wait(0.2f);
    EXPECT_EQ(assertion.count(), 1);
    EXPECT_EQ(list->getCurItem(), nullptr);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::BuyCardNHero);
}

// A draw page laid out without one of its effects raises the assertion as the reveal would play it, and the reveal
// goes on to its end all the same.
TEST_F(ShopJourney, ARevealWithoutOneOfItsEffectsRaisesTheAssertionAndStillEnds) {
    ASSERT_TRUE(launch());
    std::string layout;
    ASSERT_TRUE(IFileUtil::getInstance()->readFileIntoString(layout, PanelShopBuyResult2::kLayout));
    const size_t id = layout.find("id=\"m_Sprite0\"");
    ASSERT_NE(id, std::string::npos);
    constexpr std::string_view kEnd = "</Sprite>";
    const size_t rise = layout.rfind("<Sprite", id);
    layout.erase(rise, layout.find(kEnd, id) + kEnd.size() - rise);
    const ToleratedError missing("SAFE_CAST Failed, ");
    const std::unique_ptr<IWindow> page = UiParser::getInstance()->loadFromXml(layout);
    ASSERT_NE(page, nullptr);
    CardReveal reveal;
    reveal.bind(*page, {});
    const ExpectedError assertion("function:playEffSprite");
    reveal.start(1);
    wait(10);
    EXPECT_EQ(assertion.count(), 1);
    EXPECT_FALSE(reveal.isRunning());
}

TEST_F(ShopJourney, MenusThatComeDuringADrawLeaveTheCellsAndTheDrawPageUsable) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    constexpr const char* kScrollCell = "m_PanelGameMall/m_List/PanelShopItem[1]/m_BtnPurchase0";
    ASSERT_TRUE(await(kScrollCell));
    MsgGetShopMenuResult menus;
    menus.menus = mall.getShopMenuList();
    for (const HandlerMall::ShopMenu& menu : menus.menus)
        menus.menusById[menu.menuId] = menu;
    for (const int32_t skillMenu : {5, 6})
        menus.menusById[skillMenu] = *mall.getShopMenu(skillMenu);
    sandbox().messages().once([menus](Session& session, const MsgShopBuyReq&) {
        session.send(menus);
        MsgShopBuyResult refused;
        refused.result = PlainResult::Failed;
        session.send(refused);
    });
    ASSERT_TRUE(tap(kScrollCell));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    ASSERT_TRUE(tap("m_Panel1/m_BtnBuy1"));
    wait(1);
    const int64_t scrolls = role.getBalance(money_type::Scroll);
    ASSERT_TRUE(tap("m_Panel1/m_BtnBuy1"));
    wait(6);
    EXPECT_EQ(role.getBalance(money_type::Scroll), scrolls - 1) << "the page buys the tapped cell's draw";

    // Back on the recruit page the cells can be tapped; a skill draw, later, keeps its own prices when its purchase
    // ends, whichever cell was tapped last.
    ASSERT_TRUE(tap("m_BtnReturn"));
    ASSERT_TRUE(awaitScreen(ScreenId::BuyCardNHero));
    wait(0.5f);
    EXPECT_TRUE(driver().find(kScrollCell)->isEnabled());
    ASSERT_TRUE(open(ScreenId::SkillDrawSelect));
    wait(0.5f);
    ASSERT_TRUE(tap("m_BtnCostSkillScore"));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    sandbox().messages().refuseOnce<MsgShopBuyReq, MsgShopBuyResult>(PlainResult::Failed);
    ASSERT_TRUE(tap("m_Panel1/m_BtnBuy1"));
    wait(1);
    EXPECT_TRUE(isShown("m_LblSkillScroe")) << "the score it is paid with";
    EXPECT_FALSE(isShown("m_PanelBottom/m_Picture2")) << "not the scrolls of the card draw";
    expect("m_Panel1/m_BtnBuy1", "200");
}

// Menus that drop the tapped cell's menu while the player is asked to confirm a cash draw end the purchase: the yes
// buys nothing, and the cells can be tapped again.
TEST_F(ShopJourney, AConfirmedDrawOfAMenuThatHasGoneMeanwhileBuysNothing) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    constexpr const char* kCashCell = "m_PanelGameMall/m_List/PanelShopItem[2]/m_BtnPurchase0";
    ASSERT_TRUE(await(kCashCell));
    ASSERT_TRUE(tap(kCashCell));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    ASSERT_TRUE(tap("m_Panel2/m_BtnBuy5"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));

    MsgGetShopMenuResult menus;
    for (const HandlerMall::ShopMenu& menu : mall.getShopMenuList()) {
        if (menu.menuId == kCashMenu)
            continue;
        menus.menus.push_back(menu);
        menus.menusById[menu.menuId] = menu;
    }
    server().withNewestSession([&menus](Session& session) { session.send(menus); });
    wait(0.5f);
    const size_t requests = sandbox().messages().received<MsgShopBuyReq>().size();
    const int64_t cash = role.getCash();
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_EQ(sandbox().messages().received<MsgShopBuyReq>().size(), requests) << "the cell it was asked for is gone";
    EXPECT_EQ(role.getCash(), cash);

    ASSERT_TRUE(tap("m_BtnReturn"));
    ASSERT_TRUE(awaitScreen(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(await("m_PanelGameMall/m_List/PanelShopItem[1]/m_BtnPurchase0"));
    EXPECT_TRUE(driver().find("m_PanelGameMall/m_List/PanelShopItem[1]/m_BtnPurchase0")->isEnabled());
}

// The money check asks for what the server charges: a player who holds the discounted price of five, though not the
// full one, is asked to confirm and pays the discounted price.
TEST_F(ShopJourney, ADrawOfFiveAtItsDiscountIsCheckedAgainstTheDiscountedPrice) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    constexpr const char* kCashCell = "m_PanelGameMall/m_List/PanelShopItem[2]/m_BtnPurchase0";
    ASSERT_TRUE(await(kCashCell));
    constexpr int64_t kDiscounted = 1'350 * 80 / 100;
    constexpr int64_t kHeld = kDiscounted + 20;
    server().withNewestSession(
        [this](Session& session) { playerOf(sandbox()).earn(session, money_type::Cash, kHeld - role.getCash()); });
    wait(0.5f);
    ASSERT_EQ(role.getCash(), kHeld);
    ASSERT_TRUE(tap(kCashCell));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    ASSERT_TRUE(tap("m_Panel2/m_BtnBuy5"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes")) << "asked to confirm, not told that the money is short";
    tap("MsgBoxCommon/m_BtnYes");
    wait(8);
    EXPECT_EQ(role.getCash(), kHeld - kDiscounted);
}

// A restart while a draw waits for an answer that never comes leaves nothing of it: the cells can be tapped again.
TEST_F(ShopJourney, ARestartDuringADrawLeavesTheCellsUsable) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    constexpr const char* kScrollCell = "m_PanelGameMall/m_List/PanelShopItem[1]/m_BtnPurchase0";
    ASSERT_TRUE(await(kScrollCell));
    sandbox().messages().once([](Session&, const MsgShopBuyReq&) {});
    ASSERT_TRUE(tap(kScrollCell));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    ASSERT_TRUE(tap("m_Panel1/m_BtnBuy1"));
    wait(0.5f);
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    ASSERT_TRUE(await(kScrollCell));
    EXPECT_TRUE(driver().find(kScrollCell)->isEnabled());
}

// The balances of the recruit pages are the player's own: a push changes them, and so does a visit to the store.
TEST_F(ShopJourney, TheDrawPagesBalancesFollowThePushesAndTheStore) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    ASSERT_TRUE(await("m_PanelGameMall/m_List/PanelShopItem[2]"));
    const auto earn = [this](int64_t cash) {
        server().withNewestSession(
            [this, cash](Session& session) { playerOf(sandbox()).earn(session, money_type::Cash, cash); });
    };
    earn(200);
    wait(0.5f);
    EXPECT_EQ(driver().text("m_Panel2/m_LbCash"), StringUtilEx::formatInt64(role.getCash())) << "the card page";

    ASSERT_TRUE(tap("m_PanelGameMall/m_List/PanelShopItem[2]/m_BtnPurchase0"));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    const auto cashShown = [this] { return driver().text("m_PanelBottom/m_Picture3/m_LblCash"); };
    EXPECT_EQ(cashShown(), StringUtilEx::formatInt64(role.getCash()));
    earn(500);
    wait(0.5f);
    EXPECT_EQ(cashShown(), StringUtilEx::formatInt64(role.getCash())) << "a push";

    PanelMall::open();
    ASSERT_TRUE(awaitScreen(ScreenId::Mall));
    earn(1'000);
    wait(0.5f);
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    EXPECT_EQ(cashShown(), StringUtilEx::formatInt64(role.getCash())) << "back from the store";

    ASSERT_TRUE(open(ScreenId::HeroBuyResult));
    wait(0.5f);
    earn(300);
    wait(0.5f);
    EXPECT_EQ(cashShown(), StringUtilEx::formatInt64(role.getCash())) << "the hero recruit page";
}

/// The recruit menu: its back arrow and the back key leave the card page for the menu, and the menu for the screen
/// before; the screen opens again on the page it was left on.
TEST_F(ShopJourney, TheRecruitMenuWalksBackAPageAtATimeAndReopensOnThePageLeft) {
    ASSERT_TRUE(launch());
    const ScreenId before = ScreenMgr::getInstance()->getCurScreenId();
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    auto* recruit = ScreenMgr::getInstance()->getScreen<ScreenBuyCardNHero>();
    ASSERT_TRUE(recruit);
    wait(0.5f); // The screen takes no touch while it settles, and the discounts are asked for on entry.
    const auto isOn = [&](ScreenBuyCardNHero::PANEL page) {
        const bool isCard = page == ScreenBuyCardNHero::PANEL::PANEL_CARD;
        return recruit->getCurrentPanel() == page && recruit->cardPage().isVisible() == isCard &&
               recruit->panel().isVisible() == !isCard;
    };
    using enum ScreenBuyCardNHero::PANEL;
    // The skill draw's mark counts its discounts; the other entries carry none.
    EXPECT_EQ(isShown("m_Btn4/m_PicSkillsMark"), mall.getShopOffSkillViewCount() > 0);
    for (const char* mark : {"m_Btn1/m_PicShuiCongMark", "m_Btn2/m_PicYingXiongMark", "m_Btn3/m_PicGemMark"})
        EXPECT_FALSE(isShown(mark)) << mark;

    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    wait(0.2f);
    EXPECT_TRUE(isOn(PANEL_CARD));
    ASSERT_TRUE(tap("m_BtnBack"));
    wait(0.2f);
    EXPECT_TRUE(isOn(PANEL_MENU)) << "the card page's back arrow";
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    wait(0.2f);
    back();
    wait(0.2f);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::BuyCardNHero) << "the back key leaves the page";
    EXPECT_TRUE(isOn(PANEL_MENU));
    back();
    ASSERT_TRUE(awaitScreen(before)) << "and then the screen";

    // Left on the card page, the screen comes back to it.
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    wait(0.2f);
    ASSERT_TRUE(isOn(PANEL_CARD));
    ASSERT_TRUE(open(ScreenId::Deck));
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::BuyCardNHero));
    EXPECT_TRUE(isOn(PANEL_CARD));
    shot("card page again");
}

// A draw whose answer opens the page reveals at once: the page's entry, heard a frame later, must not give back the
// way out while the cards are still coming.
TEST_F(ShopJourney, ADrawThatOpensThePageKeepsItsRevealUntilTheEnd) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(draw(kCashMenu, 1));
    ASSERT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::ShopBuyResult);
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenShopBuyResult>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->panel().isAnimating());
    EXPECT_FALSE(screen->panel().canGoBack());
    EXPECT_FALSE(isShown("m_Lbl5StarCount"));
    EXPECT_FALSE(isShown("m_PicFirstBuy"));
    back();
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::ShopBuyResult) << "no way back during a reveal";
    wait(10);
    EXPECT_FALSE(screen->panel().isAnimating());
    EXPECT_TRUE(screen->panel().canGoBack());
    EXPECT_TRUE(isShown("m_Panel1/m_BtnBuy1"));
    back();
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::BuyCardNHero);
}

// Five cards burst out of the spin's glow to their places on the page: each card's burst action carries it there, and
// after the reveal each floats at its place.
TEST_F(ShopJourney, FiveCardsBurstFromTheGlowToTheirPlaces) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    ASSERT_TRUE(tap("m_PanelGameMall/m_List/PanelShopItem[2]/m_BtnPurchase0"));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenShopBuyResult>();
    ASSERT_NE(screen, nullptr);
    PanelShopBuyResult2& page = screen->panel();
    const auto cardOf = [&](size_t index) { return page.bind(formatText("m_Panel/m_HeroSmall#0", index)); };
    // Where a card that turns about its middle stands to show its top left at `topLeft`.
    const auto centred = [](const IWindow& card, float left, float top) {
        const Vector3 size = card.getSize();
        const Vector3 scale = card.getScale();
        return Vector3{left - size.x / 2 * (1 - scale.x), top - size.y / 2 * (1 - scale.y), 0};
    };
    std::vector<Vector3> places;
    for (size_t index = 0; index < CardReveal::kCards; ++index) {
        ASSERT_NE(cardOf(index), nullptr) << index;
        places.push_back(centred(*cardOf(index), cardOf(index)->getPosition().x, cardOf(index)->getPosition().y));
    }
    ASSERT_TRUE(draw(kCashMenu, 1));
    wait(10);
    EXPECT_TRUE(spansTheScreen("m_PanelMask")) << "the reveal's shade";
    // The float lifts a card by up to 6 and back.
    constexpr float kFloatReach = 6.5f;
    for (size_t index = 0; index < CardReveal::kCards; ++index) {
        const Vector3 at = cardOf(index)->getPosition();
        EXPECT_NEAR(at.x, places[index].x, 0.5f) << index;
        EXPECT_NEAR(at.y, places[index].y - kFloatReach / 2, kFloatReach / 2) << index;
    }

    // The motion is the burst action's own, from where the reveal sets the card down: centred on the spin's glow.
    const IWindow& glow = *page.bind("m_Sprite2");
    for (size_t index = 0; index < CardReveal::kCards; ++index) {
        IWindow* card = cardOf(index);
        ActionMgr::getInstance()->removeActionByWindow(card);
        const Vector3 scaled = card->getSize() * card->getScale();
        card->setPosition(centred(*card, glow.getPosition().x + (glow.getSize().x - scaled.x) / 2,
                                  glow.getPosition().y + (glow.getSize().y - scaled.y) / 2));
        ActionMgr::getInstance()->runWindowAction(card, formatText("chouka_#0", index + 1));
    }
    wait(1);
    for (size_t index = 0; index < CardReveal::kCards; ++index) {
        EXPECT_NEAR(cardOf(index)->getPosition().x, places[index].x, 0.5f) << index;
        EXPECT_NEAR(cardOf(index)->getPosition().y, places[index].y, 0.5f) << index;
    }
}

// After a reveal a drawn card opens in the card view, and a lock set there shows on the card when the view closes.
TEST_F(ShopJourney, ALockSetInTheCardViewShowsOnTheDrawnCard) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(tap("m_Btn1/m_Button"));
    ASSERT_TRUE(tap("m_PanelGameMall/m_List/PanelShopItem[1]/m_BtnPurchase0"));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopBuyResult));
    ASSERT_TRUE(tap("m_Panel1/m_BtnBuy1"));
    wait(6);
    const auto* card = dynamic_cast<IButtonCard*>(driver().find("m_Panel/m_HeroSmall4"));
    ASSERT_NE(card, nullptr);
    ASSERT_FALSE(card->getCardData().m_bLocked);
    ASSERT_TRUE(tap("m_Panel/m_HeroSmall4"));
    ASSERT_TRUE(await("m_BtnLock"));
    tap("m_BtnLock");
    back();
    wait(0.5f);
    EXPECT_TRUE(card->getCardData().m_bLocked);
}

// A draw again that finds nothing to buy gives the page back its buttons, and the queue of boxes goes on.
TEST_F(ShopJourney, ADrawAgainWithNothingToBuyLeavesThePageAndTheBoxesGoing) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenShopBuyResult>();
    ASSERT_NE(screen, nullptr);
    // The page is opened as the cells open it, but no cell was tapped: the list has no draw to buy.
    screen->panel().setupUi({.money = EShopMoney::Gold, .price1 = 10, .price5 = 50});
    ScreenMgr::getInstance()->pushScreen(ScreenId::ShopBuyResult);
    ASSERT_TRUE(await("m_Panel1/m_BtnBuy1"));
    ASSERT_TRUE(tap("m_Panel1/m_BtnBuy1"));
    wait(0.5f);
    EXPECT_TRUE(isShown("m_Panel1/m_BtnBuy1"));
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
}

// A restart in the middle of a reveal ends it whole: none of its glows, particles or its end plays on afterwards.
TEST_F(ShopJourney, ARestartDuringARevealLeavesNothingOfItPlaying) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::BuyCardNHero));
    wait(0.5f);
    ASSERT_TRUE(draw(kCashMenu, 1));
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenShopBuyResult>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->panel().isAnimating());
    screen->panel().reset();
    const IWindow* particle = screen->panel().bind("m_Particle1");
    bool isParticleShown = false;
    for (int frame = 0; frame < 200; ++frame) {
        wait(0.05f);
        isParticleShown = isParticleShown || particle->isVisible();
    }
    EXPECT_FALSE(isParticleShown) << "the rise's glow goes on to its particles";
}

TEST_F(ShopJourney, TheAltarDrawsAHeroSplitsItsDuplicateAndStaysUsableAfterARefusal) {
    playerOf(sandbox()).balances[money_type::Cash] = 5'000;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroBuyResult));
    wait(0.5f);
    const int heroes = role.getCurrHeroNum();
    const int cash = role.getCash();
    ASSERT_TRUE(tap("m_PanelBtnBuy/m_BtnBuy"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_FALSE(isShown("m_PanelBtnBuy")) << "hidden while the altar charges";
    EXPECT_TRUE(spansTheScreen("m_PanelMask")) << "the altar's shade";
    back();
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::HeroBuyResult) << "no way back during a draw";
    ASSERT_TRUE(await("m_PanelPiece/m_BtnBreak")) << "the pool's first hero is one the veteran has";
    EXPECT_EQ(role.getCash(), cash - mall.getHeroAdvPrice());
    EXPECT_EQ(role.getCurrHeroNum(), heroes + 1);
    EXPECT_TRUE(isShown("m_BtnHeroSmall0"));
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
    shot("drawn duplicate");

    const int32_t drawn = mall.getHeroAdvertiseIds().front();
    const int defId = role.getHeroInfoByInsId(drawn)->heroDefId;
    const auto* pieces = mall.getHeroPieceByDefId(defId);
    const int piecesBefore = pieces ? pieces->count : 0;
    tap("m_PanelPiece/m_BtnBreak");
    ASSERT_TRUE(await("MsgBoxSplit/m_BtnConfirm"));
    EXPECT_TRUE(isShown("MsgBoxSplit/m_PanelDecomMult/PanelHeroPieceRow[0]/PanelHeroPiece[0]"));
    const auto* head = dynamic_cast<const IButtonHero*>(
        driver().find("MsgBoxSplit/m_PanelDecomMult/PanelHeroPieceRow[0]/PanelHeroPiece[0]/m_BtnHeroPiece"));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->getCardSize(), GameDefine::CARD_SIZE::Small) << "the split box draws small heads";
    shot("split box");
    tap("MsgBoxSplit/m_BtnConfirm");
    ASSERT_TRUE(await("m_PanelBtnBuy/m_BtnBuy")) << "the altar is at rest again";
    wait(1);
    EXPECT_EQ(role.getCurrHeroNum(), heroes);
    pieces = mall.getHeroPieceByDefId(defId);
    ASSERT_NE(pieces, nullptr);
    EXPECT_GT(pieces->count, piecesBefore);
    ASSERT_TRUE(await("MsgBoxCardReward/m_BtnHeroPiece")) << "the pieces are revealed";
    wait(2); // The reveal plays before a tap closes it.
    tap("MsgBoxCardReward");
    ASSERT_TRUE(awaitGone("MsgBoxCardReward"));

    // The server refuses a draw of five, which hid both buttons and closed the queue of boxes: the altar opens
    // both again.
    sandbox().messages().refuseOnce<MsgHeroAdvertise5Req, MsgHeroAdvertise5Res>(HeroDrawResult::NotEnoughMoney);
    ASSERT_TRUE(tap("m_PanelBtnBuy/m_BtnBuy5"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    EXPECT_TRUE(expect("MsgBoxCommon", "have enough money"));
    tap("MsgBoxCommon/m_BtnOk");
    wait(0.5f);
    EXPECT_TRUE(isShown("m_PanelBtnBuy/m_BtnBuy5"));
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::HeroBuyResult);
    ASSERT_TRUE(tap("m_PanelBtnBuy/m_BtnBuy")) << "and draws one again";
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(6);
    EXPECT_EQ(role.getCurrHeroNum(), heroes + 1);
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

// A tap plays the altar's draw faster; the back key during it, and a restart of the game, leave nothing faster after.
TEST_F(ShopJourney, AHurriedDrawLeavesTheGameAtItsOwnPaceThroughABackKeyAndARestart) {
    playerOf(sandbox()).balances[money_type::Cash] = 5'000;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroBuyResult));
    wait(0.5f);
    ASSERT_TRUE(tap("m_PanelBtnBuy/m_BtnBuy"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    ASSERT_TRUE(tap("m_Panel"));
    ASSERT_GT(ActionMgr::getInstance()->m_fTimeScale, 1) << "the draw is hurried";
    back();
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::HeroBuyResult);
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    EXPECT_EQ(ActionMgr::getInstance()->m_fTimeScale, 1);
    EXPECT_EQ(SpriteMgr::getInstance()->getTimeScale(), 1);
    // The altar left mid-draw is at rest at its next visit: its way back works.
    ASSERT_TRUE(open(ScreenId::HeroBuyResult));
    wait(0.5f);
    EXPECT_TRUE(driver().find("m_BtnReturn")->isEnabled());
    back();
    EXPECT_TRUE(awaitScreen(ScreenId::Lobby));
}

TEST_F(ShopJourney, FiveHeroesComeOutOfTheirPackAndFloat) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::HeroBuyResult));
    wait(0.5f);
    // The server's answer to a draw of five, for five of the veteran's heroes.
    std::vector<int32_t> ids;
    for (const auto& hero : role.getHeroes().all())
        ids.push_back(hero.heroId);
    ASSERT_GE(ids.size(), 2U);
    ids.resize(5, ids.back());
    MsgHeroAdvertise5Res five;
    five.heroIds = ids;
    sandbox().messages().push(five);
    wait(1);
    shot("pack of five");
    wait(8);
    for (const char* hero : {"m_BtnHeroSmall0", "m_BtnHeroSmall4"})
        EXPECT_TRUE(isShown(hero)) << hero;
    EXPECT_TRUE(isShown("m_PanelBtnBuy/m_BtnBuy")) << "none of them is a duplicate: the altar offers the next draw";
    shot("five heroes");
}

/// Two of the veteran's heroes of one kind: each is a duplicate of the other when drawn.
std::pair<int32_t, int32_t> twoOfAKind() {
    std::map<int32_t, int32_t> firstOfKind;
    for (const auto& hero : HandlerRole::getInstance()->getHeroes().all()) {
        const auto [first, isNew] = firstOfKind.try_emplace(hero.heroDefId, hero.heroId);
        if (!isNew)
            return {first->second, hero.heroId};
    }
    return {0, 0};
}

// The last drawn hero's lock decides the split button; a locked hero is never handed to the split box.
TEST_F(ShopJourney, TheLastDrawnHerosLockDisablesTheSplitAndALockedHeroIsNeverSplit) {
    ASSERT_TRUE(launch());
    const auto [locked, unlocked] = twoOfAKind();
    ASSERT_NE(locked, 0);
    role.requestHeroLock(locked, true);
    wait(0.5f);
    ASSERT_TRUE(role.getHeroIsLock(locked));
    ASSERT_TRUE(open(ScreenId::HeroBuyResult));
    wait(0.5f);

    MsgHeroAdvertiseRes one;
    one.heroId = locked;
    sandbox().messages().push(one);
    ASSERT_TRUE(await("m_PanelPiece/m_BtnBreak")) << "a locked duplicate still brings up the split panel";
    EXPECT_FALSE(isShown("m_PanelBtnBuy"));
    EXPECT_FALSE(driver().find("m_PanelPiece/m_BtnBreak")->isEnabled());
    tap("m_PanelPiece/m_BtnRes");
    ASSERT_TRUE(await("m_PanelBtnBuy/m_BtnBuy"));

    // The locked duplicate comes first and the last drawn hero is free: the button is live, the split box gets
    // none of the locked.
    MsgHeroAdvertise5Res five;
    five.heroIds = {locked, unlocked};
    sandbox().messages().push(five);
    ASSERT_TRUE(await("m_PanelPiece/m_BtnBreak"));
    EXPECT_TRUE(driver().find("m_PanelPiece/m_BtnBreak")->isEnabled());
    tap("m_PanelPiece/m_BtnBreak");
    ASSERT_TRUE(await("MsgBoxSplit"));
    EXPECT_THAT(MsgBoxSplit::getInstance()->getHeroIds(), testing::Not(testing::Contains(locked)));
}

// Before the offer is known the altar shows no made-up offer.
TEST_F(ShopJourney, TheAltarShowsNoOfferBeforeItsAnswer) {
    ASSERT_TRUE(launch());
    sandbox().messages().ignore<MsgHeroAdvertiseInfoReq>();
    ASSERT_TRUE(open(ScreenId::HeroBuyResult));
    wait(0.5f);
    EXPECT_NE(driver().text("m_PanelBtnBuy/m_LblTip1"), tr("HERO_RECRUITMENT_DRAW_REWARD_#0_#1", 0, 0));
}

TEST_F(ShopJourney, TheSplitListOffersAKnownHeroToTheSplitBoxAndACancelSendsNothing) {
    ASSERT_TRUE(launch());
    auto& list = *coverScreen().createChild<HeroSplitFastList>();
    ASSERT_TRUE(UiParser::getInstance()->attachFromXml(R"(
        <FastScroll id="list" implement_class="HeroSplitFastList" x="100" y="80" width="340" height="480">
            <scroll_state value="2"/><column value="1"/><page_size x="320" y="116"/>
            <Panel implement_class="PanelHero2PieceItem" template="ui/shop/hero_split_item.ui"/>
        </FastScroll>)",
                                                       &list));
    const int32_t hero = role.getHeroes().all().front().heroId;
    constexpr int32_t kNoHero = 999'999;
    list.addChildList(std::vector<int64_t>{hero, kNoHero});
    wait(0.5f);
    EXPECT_TRUE(expect("list/PanelHero2PieceItem[0]/m_LbNum", "Pieces"));
    EXPECT_TRUE(driver().find("list/PanelHero2PieceItem[0]/m_BtnSplit")->isEnabled());
    EXPECT_FALSE(driver().find("list/PanelHero2PieceItem[1]/m_BtnSplit")->isEnabled()) << "an unknown hero";
    EXPECT_FALSE(driver().find("list/PanelHero2PieceItem[1]/m_BtnHero")->isEnabled());

    ASSERT_TRUE(tap("list/PanelHero2PieceItem[0]/m_BtnSplit"));
    ASSERT_TRUE(await("MsgBoxSplit/m_BtnCancel"));
    EXPECT_EQ(MsgBoxSplit::getInstance()->getHeroIds(), std::vector<int32_t>{hero});
    tap("MsgBoxSplit/m_BtnCancel");
    wait(0.5f);
    EXPECT_TRUE(sandbox().messages().received<MsgResolveMultHero>().empty()) << "cancelled: nothing is sent";
}

// The split box builds its items anew each time, so the item of a hero that is not known shows nothing of a hero
// listed before it.
TEST_F(ShopJourney, TheSplitBoxLeavesTheItemOfAnUnknownHeroAsLaidOut) {
    ASSERT_TRUE(launch());
    const int32_t hero = role.getHeroes().all().front().heroId;
    constexpr int32_t kNoHero = 999'999;
    MsgBoxSplit& box = *MsgBoxSplit::getInstance();
    box.setupUi({hero}, false);
    box.showModal();
    ASSERT_TRUE(await("MsgBoxSplit/m_BtnCancel"));
    const std::string item = "MsgBoxSplit/m_PanelDecomMult/PanelHeroPieceRow[0]/PanelHeroPiece[";
    EXPECT_FALSE(driver().text(item + "0]/m_LblNum").empty());

    box.setupUi({kNoHero, hero}, false);
    wait(0.2f);
    const auto* unknown = dynamic_cast<IButtonHero*>(driver().find(item + "0]/m_BtnHeroPiece"));
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(unknown->isVisible()) << "the head stays as laid out";
    EXPECT_NE(unknown->getHeroData().m_nInstId, hero) << "and shows no hero of before";
    EXPECT_EQ(driver().text(item + "0]/m_LblNum"), "");
    const auto* known = dynamic_cast<IButtonHero*>(driver().find(item + "1]/m_BtnHeroPiece"));
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->getHeroData().m_nInstId, hero);
    EXPECT_FALSE(driver().text(item + "1]/m_LblNum").empty());
    tap("MsgBoxSplit/m_BtnCancel");
}

TEST_F(ShopJourney, AShopCellTitlesItsMenuAndChoosesTheEntryOfACount) {
    ASSERT_TRUE(launch());
    using Entry = MsgGetShopMenuResult::ShopMenu::MenuItem;
    const auto cellOf = [&](std::string numbers, std::vector<Entry> entries) {
        auto& cell = *coverScreen().addChild(createFromLayout<PanelShopItem>("ui/shop/shop_item.ui"));
        HandlerMall::ShopMenu menu;
        menu.menuId = kCashMenu;
        menu.textKey = "SHOP_MENU_CASH_#0_#1";
        menu.textParams = std::move(numbers);
        menu.items = std::move(entries);
        cell.initWithMenuItem(menu);
        return &cell;
    };
    const Entry one{301, static_cast<int32_t>(EShopMoney::Cash), 300};
    const Entry five{305, static_cast<int32_t>(EShopMoney::Cash), 1'350};

    // The title takes its two numbers only from a text of exactly two.
    struct Case {
        const char* numbers;
        bool isTitled;
    };
    for (const Case& c : {Case{"3|7", true}, Case{"3", false}, Case{"3|7|9", false}}) {
        PanelShopItem* cell = cellOf(c.numbers, {one, five});
        const std::string title = cell->bind<RichLabel>("m_PicTitleBg/m_LbTitle")->getText();
        EXPECT_EQ(title.find('3') != std::string::npos && title.find('7') != std::string::npos, c.isTitled)
            << c.numbers;
        cell->destroyLater();
    }

    PanelShopItem* both = cellOf("4|5", {one, five});
    EXPECT_EQ(both->bind<RichLabel>("m_LbPrice")->getText(), tr("SHOP_CELL_PRICE"))
        << "the prices are the draw page's to show";
    EXPECT_EQ(both->getCurItemPrice(1), 300);
    EXPECT_EQ(both->getCurItemPrice(5), 1'350);
    both->setItemCurNum(5);
    EXPECT_EQ(both->getCurItemId(), 305);
    both->setItemCurNum(1);
    EXPECT_EQ(both->getCurItemId(), 301);
    EXPECT_EQ(both->getItemMoneyType(), EShopMoney::Cash);

    // A menu of one entry has no draw of five, and choosing five keeps what was chosen.
    PanelShopItem* single = cellOf("4|5", {one});
    EXPECT_EQ(single->getItemPrice5(), 0);
    single->setItemCurNum(5);
    EXPECT_EQ(single->getCurItemId(), PanelShopItem::kNoItem);
    // Every money from the cell's kind of none on is one that no balance holds.
    for (const EShopMoney money : {EShopMoney::None, EShopMoney::Honor, EShopMoney::Ore}) {
        PanelShopItem* odd = cellOf("4|5", {{901, static_cast<int32_t>(money), 5}});
        EXPECT_EQ(odd->getItemMoneyType(), PanelShopItem::kUnheldMoney) << static_cast<int>(money);
        odd->destroyLater();
    }

    // A cash draw shows the tower's mark while the tower is announced, and the shop's activity badge only without it.
    const auto shop = std::exchange(PictureActivityFlag::shop(), {});
    const auto tower = PortraitButton::towerHooks;
    PictureActivityFlag::shop().isEnableActivity = [] { return true; };
    PictureActivityFlag::shop().getActivity = [] { return PictureActivityFlag::Activity::FirstNew; };
    for (const bool isAnnounced : {true, false}) {
        PortraitButton::towerHooks.isAnnounced = [isAnnounced] { return isAnnounced; };
        PanelShopItem* cash = cellOf("4|5", {one, five});
        EXPECT_EQ(cash->bind("m_BtnTowerAddition")->isVisible(), isAnnounced);
        EXPECT_EQ(cash->bind("m_Picture1")->isVisible(), !isAnnounced);
        cash->destroyLater();
    }
    PictureActivityFlag::shop() = shop;
    PortraitButton::towerHooks = tower;
}

// The side buttons of the store that are offered stand one under the other from the top.
TEST_F(ShopJourney, TheStoresSideButtonsStandTogether) {
    ASSERT_TRUE(launch());
    PanelMall::open();
    ASSERT_TRUE(awaitScreen(ScreenId::Mall));
    EXPECT_TRUE(standsInLine(driver().find("m_PanelSide"), {.spacing = 12, .column = true, .centred = false}));
}

// The split box warns only when it is asked to and a listed hero has been improved. The warning then heads the
// column and tells of the first awakened hero, if any, else of the improvement; without one the tip comes first.
TEST_F(ShopJourney, TheSplitBoxStartsWithItsWarningOrElseWithItsTip) {
    constexpr int32_t kImprovedAwakened = 2; // Skills above level 1, awakened once.
    constexpr int32_t kImproved = 3;
    constexpr int32_t kPlain = 7;
    constexpr int32_t kAwakened = 1; // Awakened twice, its skill brought back to its first level.
    constexpr int32_t kAwakenLevel = 2;
    constexpr int32_t kIdsAType = 100; // A skill's id is its type * 100 + its level.
    SandboxPlayer& player = playerOf(sandbox());
    player.findHero(kImproved)->awakenLevel = 0;
    player.findHero(kPlain)->awakenLevel = 0;
    SandboxPlayer::Hero& awakenedHero = *player.findHero(kAwakened);
    awakenedHero.awakenLevel = kAwakenLevel;
    awakenedHero.record.skillIds[0] = awakenedHero.record.skillIds[0] / kIdsAType * kIdsAType + 1;
    ASSERT_TRUE(launch());
    ASSERT_FALSE(role.isHeroUpdatedByInsId(kAwakened));
    ASSERT_TRUE(role.isHeroUpdatedByInsId(kImproved));
    const std::string improved = tr("HERO_STRENGTHEN_IS_DECOM");
    const auto awakened = [](int level) { return tr("MSGBOX_HERO_SPLIT_CONFIRM_C_AWAKEN_LVL_#0", level); };
    struct Case {
        std::vector<int32_t> heroes;
        bool withWarnings;
        std::string warning; // None when empty.
    };
    const Case cases[] = {
        {{kImprovedAwakened}, false, ""},
        {{kImproved, kAwakened}, false, ""},
        {{}, true, ""},
        {{kPlain}, true, ""},
        {{kAwakened}, true, ""},
        {{kPlain, kAwakened}, true, ""},
        {{kImproved}, true, improved},
        {{kPlain, kImproved}, true, improved},
        {{kImprovedAwakened}, true, awakened(1)},
        {{kImproved, kAwakened}, true, awakened(kAwakenLevel)},
        {{kPlain, kAwakened, kImprovedAwakened}, true, awakened(kAwakenLevel)},
        {{kImprovedAwakened, kAwakened}, true, awakened(1)},
    };
    MsgBoxSplit& box = *MsgBoxSplit::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.heroes) + (c.withWarnings ? " with warnings" : " without warnings"));
        box.setupUi(c.heroes, c.withWarnings);
        box.showModal();
        ASSERT_TRUE(await("MsgBoxSplit/m_LblTip1"));
        const bool warns = !c.warning.empty();
        EXPECT_EQ(isShown("MsgBoxSplit/m_LblTip2"), warns);
        if (warns)
            EXPECT_EQ(driver().text("MsgBoxSplit/m_LblTip2"), c.warning);
        const IWindow* first = driver().find("MsgBoxSplit/m_PanelDecomMult")->getChildByIndex(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getId(), warns ? "m_LblTip2" : "m_LblTip1");
        EXPECT_FLOAT_EQ(first->getPosition().y, 0);
        box.closeModal();
        ASSERT_TRUE(awaitGone("MsgBoxSplit"));
    }
}

} // namespace
} // namespace qf
