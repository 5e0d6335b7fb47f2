#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/GambleButton.h"
#include "game/activity/view/PanelGamble.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "gui/core/UiSystem.h"
#include "protocol/messages/GambleBoard.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Quests.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LayoutChecks.h"

namespace qf {
namespace {

using State = PanelGamble::SpinState;
using testing::Contains;
using testing::HasSubstr;

class GambleJourney : public JourneyTest {
protected:
    static HandlerActivity& activity() { return *HandlerActivity::getInstance(); }

    PanelGamble& board() {
        PanelActivityAll& hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>()->panel();
        return *dynamic_cast<PanelGamble*>(hub.findChildById("m_PanelGamble"));
    }

    bool openBoard() {
        return launch() && goToHubTab(*this, ActivityHubRules::TAB_ID::TAB_GAMBLE, "m_PanelGamble/m_BtnGamble0");
    }

    /// Taps the spin, and agrees to its price where the board asks.
    void spin() {
        tap("m_PanelGamble/m_BtnSpin");
        if (isShown("MsgBoxCommon/m_BtnYes"))
            tap("MsgBoxCommon/m_BtnYes");
    }

    /// A plain board with the prizes, price and luck of the one that the client holds.
    static MsgQueryGambleStateResult boardAsHeld() {
        const GambleState& held = activity().getGamble();
        MsgQueryGambleStateResult state;
        state.luckyMax = held.luckyMax;
        state.spinPrice = held.spinPrice;
        state.luckyStep = held.luckyStep;
        state.grandPrizeCardTypeId = held.megaCardType;
        state.prizes = held.boardItems;
        return state;
    }

    /// The server stops the next spin on that cell, with that much luck.
    void stopNextSpinOn(int32_t cell, int32_t luckyValue = 0) {
        server().once([cell, luckyValue](Session& session, const MsgRunGambleReq&) {
            MsgRunGambleResult answer;
            answer.stopCell = cell;
            answer.luckyValue = luckyValue;
            session.send(answer);
        });
    }
};

TEST_F(GambleJourney, ASpinWalksToItsPrizeAndBonusAndTheBoardTurnsLucky) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    PanelActivityAll& hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>()->panel();
    EXPECT_TRUE(hub.isTabShown(ActivityHubRules::TAB_ID::TAB_GAMBLE));
    EXPECT_EQ(activity().getGamble().boardMode, GambleBoardMode::Normal);
    EXPECT_EQ(gamble.getCell(2)->getRewardType(), EGamebleReward::Card);
    shot("board");
    const int64_t cash = HandlerRole::getInstance()->getCash();
    const int64_t points = HandlerRole::getInstance()->getBalance(money_type::GambleScore);

    spin();
    wait(0.2f);
    ASSERT_EQ(server().received<MsgRunGambleReq>().size(), 1U);
    EXPECT_TRUE(gamble.isRunning());
    // The walk runs past the target before it homes in on it.
    wait(1.0f);
    shot("walking");
    EXPECT_NE(gamble.getSpinState(), State::Idle);
    wait(3.5f);
    EXPECT_EQ(gamble.getLitIndex(), 2);
    EXPECT_THAT(playOut(12), Contains(HasSubstr("A line of lights!"))) << "what the light line pays is shown";
    // The bonus spin landed on the points, the light line paid out, and the full meter made the board lucky.
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    EXPECT_EQ(gamble.getLitIndex(), 4);
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::GambleScore), points + 100);
    EXPECT_EQ(activity().getGamble().boardMode, GambleBoardMode::Lucky);
    EXPECT_EQ(gamble.getBoardMode(), GambleBoardMode::Lucky);
    EXPECT_TRUE(activity().getLigthRewardItem().empty());
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 100 + 20);
    EXPECT_EQ(hub.updateMarkingState(ActivityHubRules::TAB_ID::TAB_GAMBLE), 1);
    expect("m_PanelGamble/m_BtnMoney", "Free spin");
    shot("lucky");

    // The free spin lands on the jackpot, which counts up and pays; the lucky spin turns the board platinum.
    tap("m_PanelGamble/m_BtnSpin");
    wait(5);
    EXPECT_EQ(gamble.getLitIndex(), 7);
    wait(2);
    EXPECT_TRUE(isShown("m_PanelGamble/m_PanelJackPot"));
    shot("jackpot");
    playOut(10);
    EXPECT_FALSE(isShown("m_PanelGamble/m_PanelJackPot"));
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 100 + 20 + 500);
    EXPECT_EQ(gamble.getBoardMode(), GambleBoardMode::Platinum);
    EXPECT_TRUE(isShown("m_PanelGamble/m_BtnPlatinumRest"));

    // A platinum spin takes its cell, which then shows its check mark.
    tap("m_PanelGamble/m_BtnSpin");
    playOut(10);
    EXPECT_TRUE(GambleState::hasBit(activity().getGamble().platinumDoneMask, 3));
    EXPECT_TRUE(isShown("m_PanelGamble/m_BtnGamble3/m_PicDone"));
    shot("platinum");

    // The next takes the gem: its check stands over the prize, above the level at its foot; the board rests so.
    tap("m_PanelGamble/m_BtnSpin");
    playOut(10);
    EXPECT_TRUE(GambleState::hasBit(activity().getGamble().platinumDoneMask, 6));
    EXPECT_TRUE(isShown("m_PanelGamble/m_BtnGamble6/m_PicDone"));
    wait(1);
    EXPECT_THAT(layout_checks::findCoveredTexts(*UiSystem::getInstance()->getCurrentScreen()), testing::IsEmpty());
    shot("gem taken");
}

TEST_F(GambleJourney, SkipStopsTheWalkAtOnceAndStillPaysThePrize) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    const int64_t cash = HandlerRole::getInstance()->getCash();
    EXPECT_FALSE(isShown("m_PanelGamble/m_BtnSkip"));
    spin();
    wait(0.6f);
    ASSERT_NE(gamble.getSpinState(), State::Idle);
    tap("m_PanelGamble/m_BtnSkip");
    wait(0.1f);
    // Whichever cell was lit, every highlight is gone and the walk is over.
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    for (int32_t cell = 0; cell < GambleState::kCellCount; ++cell)
        EXPECT_FALSE(gamble.getCell(cell)->isBingoShown()) << cell;
    EXPECT_FALSE(isShown("m_PanelGamble/m_BtnSkip"));
    // The card on the target cell is still won, and the rest of the spin plays out.
    playOut(14);
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 100 + 20);
    EXPECT_EQ(gamble.getBoardMode(), GambleBoardMode::Lucky);
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
}

TEST_F(GambleJourney, TheBackKeyWaitsForTheSpinAsTheCloseButtonDoes) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    spin();
    wait(0.6f);
    ASSERT_TRUE(gamble.isRunning());
    back();
    wait(0.1f);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Activity);
    EXPECT_TRUE(gamble.isRunning());
    playOut(14);
    ASSERT_FALSE(gamble.isRunning());
    back();
    wait(1.0f);
    EXPECT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Activity);
}

TEST_F(GambleJourney, ARefusedSpinLeavesTheBoardUsable) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    server().refuseOnce<MsgRunGambleReq, MsgRunGambleResult>(PlainResult::Failed);
    spin();
    wait(0.5f);
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    EXPECT_FALSE(gamble.isRunning());

    // A landing off the board is refused as well, and the hub does not stay locked.
    constexpr int32_t kOffTheBoard = 40;
    stopNextSpinOn(kOffTheBoard);
    spin();
    wait(1.5f);
    EXPECT_EQ(gamble.getSpinState(), State::Idle);

    // The next spin walks to its prize.
    tap("m_PanelGamble/m_BtnSpin");
    if (isShown("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    EXPECT_EQ(server().received<MsgRunGambleReq>().size(), 3U);
    EXPECT_NE(gamble.getSpinState(), State::Idle);
    playOut(14);
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    EXPECT_EQ(gamble.getBoardMode(), GambleBoardMode::Lucky);
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

TEST_F(GambleJourney, ASpinOnSaleShowsAndAsksForWhatItCharges) {
    ASSERT_TRUE(openBoard());
    constexpr uint8_t kPercentCharged = 80;
    constexpr int64_t kEventSeconds = 60 * 60;
    MsgRandomEventInfo sale;
    sale.endTime = static_cast<int32_t>(TimeUtil::getNowTimeStamp() + kEventSeconds);
    sale.eventType = SandboxRandomEvent::Gamble;
    sale.value = 1;
    sale.discount = kPercentCharged;
    sale.silent = true;
    server().withNewestSession([&](Session& session) { randomEventOf(sandbox()).announce(session, sale); });
    ASSERT_TRUE(await("m_PanelGamble/m_BtnMoney/m_PicDiscount"));
    wait(0.5f);
    EXPECT_TRUE(expect("m_PanelGamble/m_BtnMoney/m_PicDiscount", "80"));
    shot("on sale");

    const int64_t cash = HandlerRole::getInstance()->getCash();
    tap("m_PanelGamble/m_BtnSpin");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_TRUE(expect("MsgBoxCommon", "Spend diamonds on a spin of the wheel?"));
    tap("MsgBoxCommon/m_BtnYes");
    playOut(14);
    // As in the first spin of the full price, the bonus pays 20 back.
    constexpr int64_t kBonusCash = 20;
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - kPercentCharged + kBonusCash);
}

TEST_F(GambleJourney, ASpinThatCompletesNoLightLineAsksForTheBoardOnce) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    wait(0.5f);
    const size_t states = server().received<MsgQueryGambleStateReq>().size();
    const size_t winners = server().received<MsgGetGambleWinListReq>().size();
    // The spin lands on the experience, lights nothing and brings no bonus.
    constexpr int32_t kExperienceCell = 0;
    constexpr int32_t kLuckShortOfFull = 90;
    stopNextSpinOn(kExperienceCell, kLuckShortOfFull);
    spin();
    playOut(8);
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    EXPECT_EQ(gamble.getLitIndex(), 0);
    EXPECT_EQ(server().received<MsgQueryGambleStateReq>().size(), states + 1);
    EXPECT_EQ(server().received<MsgGetGambleWinListReq>().size(), winners + 1);
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
    EXPECT_TRUE(driver().find("m_PanelGamble/m_BtnSpin")->isEnabled());
}

TEST_F(GambleJourney, ALightRewardOfWildShardsNamesThemByTheirId) {
    ASSERT_TRUE(openBoard());
    wait(0.5f);
    // The spin lands on the experience and completes no line; the light pays wild shards, each kind by its id.
    constexpr int32_t kExperienceCell = 0;
    constexpr int32_t kFiveStarCardShards = 5;
    constexpr int32_t kFourStarHeroShards = 14;
    constexpr int32_t kNoSuchShards = 9;
    server().once([](Session& session, const MsgRunGambleReq&) {
        MsgRunGambleResult answer;
        answer.stopCell = kExperienceCell;
        session.send(answer);
        MsgGambleLightReward light;
        light.rewards = {{ERewardItemType::UniversalPiece, kFiveStarCardShards, 3},
                         {ERewardItemType::UniversalPiece, kFourStarHeroShards, 2},
                         {ERewardItemType::UniversalPiece, kNoSuchShards, 7}};
        session.send(light);
    });
    spin();
    const std::vector<std::string> shown = playOut(8);
    EXPECT_THAT(shown, Contains(HasSubstr("5-star wild card shards x3")));
    EXPECT_THAT(shown, Contains(HasSubstr("4-star wild hero shards x2")));
    EXPECT_THAT(shown, Contains(HasSubstr("4-star wild card shards x7"))) << "shards of no known kind";
    EXPECT_TRUE(activity().getLigthRewardItem().empty());
}

TEST_F(GambleJourney, ASpinThatWinsTheGrandPrizeFliesItsCardOntoTheBoard) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    wait(0.5f);
    // The grand prize is the first card of its type, as the card beside the board shows it.
    constexpr int32_t kGrandPrizeDef = 200;
    constexpr int32_t kArrivalCell = 5;
    MsgQueryGambleStateResult after = boardAsHeld();
    after.prizes[kArrivalCell] = {.kind = static_cast<int32_t>(EGamebleReward::Card), .value = kGrandPrizeDef};
    server().once([](Session& session, const MsgRunGambleReq&) {
        MsgRunGambleResult answer;
        answer.wonGrandPrize = true;
        session.send(answer);
    });
    server().once([after](Session& session, const MsgQueryGambleStateReq&) { session.send(after); });
    spin();
    bool flew = false;
    for (int step = 0; step < 80 && !flew; ++step) {
        wait(0.1f);
        flew = isShown("m_PanelCenter/m_BtnCardLimitOther");
    }
    EXPECT_TRUE(flew) << "the won card flies from beside the board to the cell that now holds it";
    playOut(4);
    EXPECT_EQ(gamble.getCell(kArrivalCell)->getRewardIDOrNum(), kGrandPrizeDef);
    EXPECT_FALSE(isShown("m_PanelCenter/m_BtnCardLimitOther"));
}

TEST_F(GambleJourney, ThePointsShopSellsForPointsAndRefusesWhatTheyDoNotCover) {
    ASSERT_TRUE(openBoard());
    const int64_t points = HandlerRole::getInstance()->getBalance(money_type::GambleScore);
    tap("m_PanelGamble/m_BtnGambleShop");
    ASSERT_TRUE(await("MsgBoxGambleShop/PanelGambleShopItem[3]"));
    EXPECT_EQ(server().received<MsgGetGambleShopListReq>().size(), 1U);
    shot("shop");

    // A purchase that the server refuses is told, and takes nothing.
    server().refuseOnce<MsgGetGambleShopBuyReq, MsgGetGambleShopBuyRes>(MsgGetGambleShopBuyRes::Result::BadItem);
    tap("MsgBoxGambleShop/PanelGambleShopItem[2]/m_Btn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_EQ(driver().find("MsgBoxReward/m_Panel")->getPosition().x, 0) << "the refusal shows where it stands";
    expect("MsgBoxReward", "These goods are no longer offered.");
    tap("MsgBoxReward");
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::GambleScore), points);

    tap("MsgBoxGambleShop/PanelGambleShopItem[0]/m_Btn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    ASSERT_EQ(server().received<MsgGetGambleShopBuyReq>().size(), 2U);
    EXPECT_EQ(server().received<MsgGetGambleShopBuyReq>()[1].itemIndex, 0);
    EXPECT_EQ(HandlerRole::getInstance()->getBalance(money_type::GambleScore), points - 100);

    // What is left does not cover the gem: nothing is sent, and the shop stays usable.
    tap("MsgBoxGambleShop/PanelGambleShopItem[3]/m_Btn");
    wait(0.5f);
    EXPECT_EQ(server().received<MsgGetGambleShopBuyReq>().size(), 2U);
    if (isShown("MsgBoxReward"))
        tap("MsgBoxReward");
    tap("MsgBoxGambleShop/m_BtnClose");
    EXPECT_TRUE(awaitGone("MsgBoxGambleShop"));
}

// The server buys by place in the list, and a list may come again while the player is asked: the yes buys only the
// goods that the question priced.
TEST_F(GambleJourney, AYesInThePointsShopBuysOnlyTheGoodsItPricedWhenTheListComesAgainMeanwhile) {
    ASSERT_TRUE(openBoard());
    tap("m_PanelGamble/m_BtnGambleShop");
    ASSERT_TRUE(await("MsgBoxGambleShop/PanelGambleShopItem[3]"));
    wait(0.5f);
    const std::vector<GambleShopItem> first = activity().getGamble().shopItems;
    const auto sendAgain = [&](const std::vector<GambleShopItem>& items) {
        MsgGetGambleShopListResult list;
        list.items = items;
        server().push(list);
        wait(0.5f);
    };

    std::vector<GambleShopItem> other = first;
    other[0].price += 1;
    other[0].reward.count += 1;
    tap("MsgBoxGambleShop/PanelGambleShopItem[0]/m_Btn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    sendAgain(other);
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    EXPECT_TRUE(server().received<MsgGetGambleShopBuyReq>().empty());
    ASSERT_TRUE(await("MsgBoxReward"));
    expect("MsgBoxReward", "The goods have changed.");
    tap("MsgBoxReward");

    // The same goods sent again are still what was priced.
    tap("MsgBoxGambleShop/PanelGambleShopItem[0]/m_Btn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    sendAgain(other);
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    ASSERT_EQ(server().received<MsgGetGambleShopBuyReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgGetGambleShopBuyReq>()[0].itemIndex, 0);
}

TEST_F(GambleJourney, AShorterPointsShopListGivesUpItsFirstLines) {
    ASSERT_TRUE(openBoard());
    tap("m_PanelGamble/m_BtnGambleShop");
    ASSERT_TRUE(await("MsgBoxGambleShop/PanelGambleShopItem[3]"));
    wait(0.5f);
    const std::vector<GambleShopItem> first = activity().getGamble().shopItems;
    ASSERT_EQ(first.size(), 4U);
    const IWindow* third = driver().find("MsgBoxGambleShop/PanelGambleShopItem[2]");
    const IWindow* fourth = driver().find("MsgBoxGambleShop/PanelGambleShopItem[3]");

    // A question is open on the first line when the list comes again with two goods.
    tap("MsgBoxGambleShop/PanelGambleShopItem[0]/m_Btn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    MsgGetGambleShopListResult list;
    list.items = {first[2], first[3]};
    server().push(list);
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxGambleShop/PanelGambleShopItem[2]"));
    EXPECT_EQ(driver().find("MsgBoxGambleShop/PanelGambleShopItem[0]"), third);
    EXPECT_EQ(driver().find("MsgBoxGambleShop/PanelGambleShopItem[1]"), fourth);

    // The line that asked is gone, and its yes buys nothing.
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    EXPECT_TRUE(server().received<MsgGetGambleShopBuyReq>().empty());
}

TEST_F(GambleJourney, APlatinumResetIsRefusedForCashAndTheBoardStaysUsable) {
    ASSERT_TRUE(launch());
    // The board is platinum, and its reset costs more cash than the player holds.
    server().replace([](Session& session, const MsgQueryGambleStateReq&) {
        MsgQueryGambleStateResult state;
        state.luckyMax = 100;
        state.spinPrice = 100;
        state.platinumResetCost = 5000;
        state.platinumEndTime = TimeUtil::getNowTimeStamp() + 3600;
        state.boardMode = static_cast<int32_t>(GambleBoardMode::Platinum);
        state.platinumTakenMask = 0b11;
        session.send(state);
    });
    activity().requestGambleInfo();
    ASSERT_TRUE(goToHubTab(*this, ActivityHubRules::TAB_ID::TAB_GAMBLE, "m_PanelGamble/m_BtnPlatinumRest"));
    tap("m_PanelGamble/m_BtnPlatinumRest");
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_EQ(driver().find("MsgBoxReward/m_Panel")->getPosition().x, 0) << "the refusal shows where it stands";
    expect("MsgBoxReward", "Not enough diamonds to reset the board.");
    tap("MsgBoxReward");
    EXPECT_TRUE(server().received<MsgRefleshPlatinumReq>().empty());

    // A free spin on the platinum board sends no money check, and takes its cell.
    tap("m_PanelGamble/m_BtnSpin");
    wait(0.5f);
    EXPECT_EQ(server().received<MsgRunGambleReq>().size(), 1U);
    EXPECT_FALSE(isShown("MsgBoxCommon/m_BtnYes"));
}

TEST_F(GambleJourney, TheRewardLogListsTheBigWinsLastFirstThenTheWinners) {
    ASSERT_TRUE(openBoard());
    tap("m_PanelGamble/m_BtnRewardPlayer");
    ASSERT_TRUE(await("MsgboxRewardLog/PlayRewardlog[4]"));
    EXPECT_FALSE(isShown("MsgboxRewardLog/PlayRewardlog[5]"));
    expect("MsgboxRewardLog/PlayRewardlog[0]", "Corvin");
    expect("MsgboxRewardLog/PlayRewardlog[1]", "Ilse");
    // Another player's name is shown as written, never read as markup.
    expect("MsgboxRewardLog/PlayRewardlog[3]", "<b>Rook</b>");
    expect("MsgboxRewardLog/PlayRewardlog[4]", "300 gamble points");
    shot("log");
    tap("MsgboxRewardLog/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgboxRewardLog"));

    // A log that the server does not send leaves the board as it was.
    server().ignore<MsgGetGambleBigWinListReq>();
    tap("m_PanelGamble/m_BtnRewardPlayer");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgboxRewardLog"));
    EXPECT_TRUE(isShown("m_PanelGamble/m_BtnSpin"));
}

TEST_F(GambleJourney, ThePreviewShowsEveryPoolOfTheBoard) {
    ASSERT_TRUE(openBoard());
    tap("m_PanelGamble/m_BtnPreView");
    ASSERT_TRUE(await("MsgboxMulReward/MulRewardInfo[2]/PanelRebateAdwardItem[2]"));
    EXPECT_FALSE(isShown("MsgboxMulReward/MulRewardInfo[3]"));
    expect("MsgboxMulReward/MulRewardInfo[1]/PanelRebateAdwardItem[0]", "200 diamonds");
    shot("preview");
    back();
    ASSERT_TRUE(awaitGone("MsgboxMulReward"));
    EXPECT_TRUE(isShown("m_PanelGamble/m_BtnSpin"));
}

TEST_F(GambleJourney, ABoardThatArrivesDuringASpinWaitsForItsEnd) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    wait(0.5f);
    const MsgQueryGambleStateResult pushed = boardAsHeld();
    const int64_t cash = HandlerRole::getInstance()->getCash();
    spin();
    wait(0.6f);
    ASSERT_TRUE(gamble.isRunning());

    // The server tells the board while the walk is on its way, and again while its prize plays out: the spin button
    // stays off, so no second spin can be asked for over this one.
    server().withNewestSession([&](Session& session) { session.send(pushed); });
    wait(0.3f);
    EXPECT_FALSE(driver().find("m_PanelGamble/m_BtnSpin")->isEnabled());
    EXPECT_TRUE(isShown("m_PanelGamble/m_BtnSkip"));
    for (int step = 0; step < 60 && gamble.getSpinState() != State::Idle; ++step)
        wait(0.1f);
    server().withNewestSession([&](Session& session) { session.send(pushed); });
    wait(0.3f);
    EXPECT_FALSE(driver().find("m_PanelGamble/m_BtnSpin")->isEnabled());
    playOut(14);
    EXPECT_EQ(server().received<MsgRunGambleReq>().size(), 1U);
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    // The whole spin played out, its bonus and the lucky board after it.
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 100 + 20);
    EXPECT_EQ(gamble.getBoardMode(), GambleBoardMode::Lucky);
    EXPECT_TRUE(driver().find("m_PanelGamble/m_BtnSpin")->isEnabled());
}

TEST_F(GambleJourney, ACellLitAgainWhileItsHighlightFadesStaysLit) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    // A bonus walk comes round to the cell it just landed on while that cell's highlight still fades out.
    GambleButton& cell = *gamble.getCell(2);
    cell.showPicBingo();
    cell.hidePicBingo(true);
    wait(0.2f);
    cell.showPicBingo();
    wait(0.6f);
    EXPECT_TRUE(cell.isBingoShown());
}

TEST_F(GambleJourney, ALostAnswerComesWithTheReconnectAndStillPlays) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    server().loseAnswerOnce<MsgRunGambleReq>();
    spin();
    wait(0.5f);
    EXPECT_EQ(gamble.getSpinState(), State::Requested);
    EXPECT_TRUE(gamble.isRunning());

    // The overdue answer breaks the connection off, and the reconnect brings it: the walk plays after all, once.
    for (int second = 0; second < 40 && gamble.getSpinState() == State::Requested; ++second)
        wait(1);
    EXPECT_NE(gamble.getSpinState(), State::Requested);
    EXPECT_EQ(server().received<MsgRunGambleReq>().size(), 1U);
    playOut(16);
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    EXPECT_FALSE(gamble.isRunning());
    EXPECT_EQ(activity().getGamble().boardMode, GambleBoardMode::Lucky);
}

TEST_F(GambleJourney, AnAnswerThatFindsThePlayerGoneHoldsNoBoxesBack) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    server().loseAnswerOnce<MsgRunGambleReq>();
    spin();
    wait(0.5f);
    ASSERT_EQ(gamble.getSpinState(), State::Requested);
    // The player leaves while the answer is on its way: it plays nothing, and the queue of boxes stays open.
    gamble.leaveGambleTab();
    for (int second = 0; second < 40 && activity().getGamble().runIndex == 0; ++second)
        wait(1);
    EXPECT_EQ(activity().getGamble().runIndex, 2);
    wait(1);
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
}

// The cash or card that a draw won still flies when the player leaves the tab and comes back to draw again: its
// landing neither ends the new draw's walk nor lets the spin be tapped over it, and its coins count on no label.
TEST_F(GambleJourney, APrizeFlyingFromAnEarlierDrawLeavesTheNextDrawAlone) {
    constexpr int32_t kCardCell = 2;
    constexpr int32_t kCashCell = 3;
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    for (const int32_t won : {kCashCell, kCardCell}) {
        SCOPED_TRACE(won);
        stopNextSpinOn(won);
        spin();
        wait(0.5f);
        for (int step = 0; step < 100 && gamble.getSpinState() != State::Idle; ++step)
            wait(0.1f);
        ASSERT_EQ(gamble.getSpinState(), State::Idle);
        wait(0.2f);

        gamble.leaveGambleTab();
        gamble.enterTab(ActivityHubRules::TAB_ID::TAB_GAMBLE);
        EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed()) << "the boxes that the earlier draw brought may show";
        const std::string balance = driver().text("m_PanelGamble/m_PicCashBg/m_LbCash");
        stopNextSpinOn(kCardCell);
        spin();
        // Long enough for the earlier prize to have landed, well before the new walk ends.
        wait(2);
        EXPECT_TRUE(gamble.isRunning());
        EXPECT_FALSE(driver().find("m_PanelGamble/m_BtnSpin")->isEnabled()) << "no spin over a spin";
        EXPECT_EQ(driver().text("m_PanelGamble/m_PicCashBg/m_LbCash"), balance);
        shot(formatText("the next draw after #0", won));
        playOut(14);
        ASSERT_EQ(gamble.getSpinState(), State::Idle);
    }
}

// The jackpot still counts up when the player leaves the tab and comes back to draw again: the end of its show neither
// ends the new draw's walk nor lets the spin be tapped over it.
TEST_F(GambleJourney, AJackpotFromAnEarlierDrawLeavesTheNextDrawAlone) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    constexpr int32_t kJackpotCell = 7;
    constexpr int32_t kCardCell = 2;
    ASSERT_EQ(gamble.getCell(kJackpotCell)->getRewardType(), EGamebleReward::Jackpot);
    stopNextSpinOn(kJackpotCell);
    spin();
    ASSERT_TRUE(driver().awaitThat("the jackpot", [&] { return isShown("m_PanelGamble/m_PanelJackPot"); }, 15));
    // Two seconds of its six are left.
    wait(4);

    gamble.leaveGambleTab();
    gamble.enterTab(ActivityHubRules::TAB_ID::TAB_GAMBLE);
    dismissNotices();
    EXPECT_FALSE(isShown("m_PanelGamble/m_PanelJackPot"));
    stopNextSpinOn(kCardCell);
    spin();
    wait(3);
    EXPECT_TRUE(gamble.isRunning());
    EXPECT_NE(gamble.getSpinState(), State::Idle);
    EXPECT_FALSE(driver().find("m_PanelGamble/m_BtnSpin")->isEnabled()) << "no spin over a spin";
    playOut(14);
    EXPECT_EQ(server().received<MsgRunGambleReq>().size(), 2U);
    EXPECT_EQ(gamble.getLitIndex(), kCardCell);
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
}

// Boxes that come with a spin's answer, in the same moment, wait for its walk as the spin's own do.
TEST_F(GambleJourney, ANoticeThatComesWithTheSpinWaitsForTheWalk) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    wait(0.5f);
    constexpr int32_t kExperienceCell = 0;
    server().once([](Session& session, const MsgRunGambleReq&) {
        MsgRunGambleResult answer;
        answer.stopCell = kExperienceCell;
        session.send(answer);
        MsgGetGambleShopBuyRes refused;
        refused.result = MsgGetGambleShopBuyRes::Result::NotEnoughPoints;
        session.send(refused);
    });
    spin();
    wait(1.0f);
    ASSERT_TRUE(gamble.isRunning());
    EXPECT_FALSE(isShown("MsgBoxReward")) << "a notice over the walk";
    EXPECT_THAT(playOut(8), Contains(HasSubstr("You do not have enough fortune points.")));
}

// What a spin brings besides its prize is shown when the player leaves in the middle of its walk, and is not shown
// again as the next spin's.
TEST_F(GambleJourney, LeavingTheTabMidSpinShowsWhatTheSpinBroughtOnce) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    wait(0.5f);
    constexpr int32_t kExperienceCell = 0;
    constexpr int32_t kFiveStarCardShards = 5;
    server().once([](Session& session, const MsgRunGambleReq&) {
        MsgRunGambleResult answer;
        answer.stopCell = kExperienceCell;
        session.send(answer);
        MsgGambleLightReward light;
        light.rewards = {{ERewardItemType::UniversalPiece, kFiveStarCardShards, 3}};
        session.send(light);
    });
    spin();
    wait(1.0f);
    ASSERT_TRUE(gamble.isRunning());
    gamble.leaveGambleTab();
    EXPECT_TRUE(activity().getLigthRewardItem().empty());
    EXPECT_THAT(dismissNotices(), Contains(HasSubstr("5-star wild card shards x3")));

    gamble.enterTab(ActivityHubRules::TAB_ID::TAB_GAMBLE);
    stopNextSpinOn(kExperienceCell);
    spin();
    EXPECT_THAT(playOut(8), testing::Not(Contains(HasSubstr("wild card shards"))));
}

TEST_F(GambleJourney, TheJackpotPoolAndThePointsShowTheirFiguresAsTheyStand) {
    ASSERT_TRUE(openBoard());
    wait(0.5f);
    EXPECT_TRUE(expect("m_PanelGamble/m_LblActTip", "8800"));
    EXPECT_EQ(driver().text("m_PanelGamble/m_LblGambleScore"),
              std::to_string(HandlerRole::getInstance()->getBalance(money_type::GambleScore)));
}

// A board that the server tells while a box is on show waits for the box to close; it is not lost.
TEST_F(GambleJourney, ABoardThatComesUnderABoxIsDrawnOnceTheBoxCloses) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    wait(0.5f);
    constexpr int32_t kCell = 1;
    constexpr int32_t kNewCoins = 777;
    MsgQueryGambleStateResult changed = boardAsHeld();
    changed.prizes[kCell] = {.kind = static_cast<int32_t>(EGamebleReward::Gold), .value = kNewCoins};
    MsgGetGambleShopBuyRes refused;
    refused.result = MsgGetGambleShopBuyRes::Result::NotEnoughPoints;
    server().push(refused);
    ASSERT_TRUE(await("MsgBoxReward"));
    server().push(changed);
    wait(0.5f);
    EXPECT_NE(gamble.getCell(kCell)->getRewardIDOrNum(), kNewCoins) << "the board changed under the box";
    tap("MsgBoxReward");
    wait(0.5f);
    EXPECT_EQ(gamble.getCell(kCell)->getRewardIDOrNum(), kNewCoins);
}

TEST_F(GambleJourney, AWonCardShowsOverTheWholeHub) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    IWindow& hub = *gamble.getParent();
    constexpr int32_t kCardCell = 2;
    stopNextSpinOn(kCardCell);
    spin();
    IWindow* card = nullptr;
    ASSERT_TRUE(driver().awaitThat(
        "the won card",
        [&] {
            card = hub.findChildById("m_CardMiddle");
            return card && card->isVisible();
        },
        15));
    EXPECT_EQ(hub.getChildByIndex(hub.getChildCount() - 1), card) << "drawn over every other window of the hub";
    wait(1.0f);
    shot("won card");
    playOut(8);
    EXPECT_EQ(hub.findChildById("m_CardMiddle"), nullptr) << "the card leaves the hub once it was shown";
}

// Only the rewards that the light line's own text belongs to carry it; the others show as they always do.
TEST_F(GambleJourney, ALightRewardNamesTheLineOnlyOnTheKindsThatCarryItsText) {
    ASSERT_TRUE(openBoard());
    wait(0.5f);
    constexpr int32_t kExperienceCell = 0;
    constexpr int32_t kFiveStarCardShards = 5;
    server().once([](Session& session, const MsgRunGambleReq&) {
        MsgRunGambleResult answer;
        answer.stopCell = kExperienceCell;
        session.send(answer);
        MsgGambleLightReward light;
        light.rewards = {{ERewardItemType::Gold, 0, 3000},
                         {ERewardItemType::Honor, 0, 20},
                         {ERewardItemType::UniversalPiece, kFiveStarCardShards, 2}};
        session.send(light);
    });
    spin();
    const std::vector<std::string> shown = playOut(8);
    EXPECT_EQ(std::ranges::count_if(
                  shown, [](const std::string& text) { return text.find("A line of lights!") != std::string::npos; }),
              1)
        << testing::PrintToString(shown);
    EXPECT_THAT(shown, Contains(HasSubstr("5-star wild card shards x2")));
}

// A spin that lights its cell shows the light only while the light event is on: not before its window opens.
TEST_F(GambleJourney, ALandingLightsItsCellOnlyWithinTheLightEventsWindow) {
    ASSERT_TRUE(openBoard());
    wait(0.5f);
    constexpr int64_t kHourSeconds = 60 * 60;
    MsgQueryGambleStateResult later = boardAsHeld();
    later.lightEventOn = true;
    later.lightStartTime = TimeUtil::getNowTimeStamp() + kHourSeconds;
    later.lightEndTime = TimeUtil::getNowTimeStamp() + 2 * kHourSeconds;
    server().withNewestSession([&](Session& session) { session.send(later); });
    wait(0.5f);
    // The board stays as it is from here on.
    server().ignore<MsgQueryGambleStateReq>();
    constexpr int32_t kCoinsCell = 1;
    server().once([](Session& session, const MsgRunGambleReq&) {
        MsgRunGambleResult answer;
        answer.stopCell = kCoinsCell;
        answer.lightsStopCell = true;
        session.send(answer);
    });
    spin();
    playOut(8);
    ASSERT_EQ(board().getSpinState(), State::Idle);
    EXPECT_TRUE(GambleState::hasBit(activity().getGamble().lightFlags, kCoinsCell));
    EXPECT_FALSE(isShown("m_PanelGamble/m_BtnGamble1/m_SpriteLightKeep"));
}

// A tap on a cell shows its prize in the detail box of its kind, whichever face the cell shows.
TEST_F(GambleJourney, ATapOnACellShowsItsPrize) {
    ASSERT_TRUE(openBoard());
    wait(0.5f);
    struct Case {
        const char* cell;
        const char* box;
    };
    for (const Case& test :
         {Case{"m_PanelGamble/m_BtnGamble6", "MsgBoxGemInfo"}, Case{"m_PanelGamble/m_BtnGamble11", "MsgBoxCardView"},
          Case{"m_PanelGamble/m_BtnGamble8", "MsgBoxHeroView"}}) {
        SCOPED_TRACE(test.cell);
        tap(test.cell);
        ASSERT_TRUE(await(test.box));
        back();
        ASSERT_TRUE(awaitGone(test.box));
    }
}

TEST_F(GambleJourney, AnAnswerThatFindsThePlayerGoneStillShowsWhatTheSpinBrought) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    wait(0.5f);
    server().once([](Session&, const MsgRunGambleReq&) {});
    spin();
    wait(0.5f);
    ASSERT_EQ(gamble.getSpinState(), State::Requested);
    gamble.leaveGambleTab();
    constexpr int32_t kFiveStarCardShards = 5;
    server().withNewestSession([](Session& session) {
        MsgRunGambleResult answer;
        answer.stopCell = 0;
        session.send(answer);
        MsgGambleLightReward light;
        light.rewards = {{ERewardItemType::UniversalPiece, kFiveStarCardShards, 3}};
        session.send(light);
    });
    wait(0.5f);
    EXPECT_TRUE(activity().getLigthRewardItem().empty());
    EXPECT_THAT(dismissNotices(), Contains(HasSubstr("5-star wild card shards x3")));
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
}

} // namespace
} // namespace qf
