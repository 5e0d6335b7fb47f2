#include "base/Translate.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/tower/model/HandlerSkyGate.h"
#include "game/tower/view/MsgboxSkyGateClear.h"
#include "game/tower/view/PanelSkyGateRanking.h"
#include "game/tower/view/RewardBoxButton.h"
#include "game/tower/view/ScreenSkyGate.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "gui/layout/UiParser.h"
#include "hosts/desktop/driver/Driver.h"
#include "net/HandlerHeartbeat.h"
#include "platform/engine/Engine.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/SkyGate.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/SkyGate.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/RecordingPrompts.h"

namespace qf {

using ::testing::SizeIs;

class SkyGateJourney : public JourneyTest {
protected:
    static HandlerSkyGate& skyGate() { return *HandlerSkyGate::getInstance(); }
    static PanelSkyGate& panel() { return ScreenMgr::getInstance()->getScreen<ScreenSkyGate>()->panel(); }
    static bool isBusy() { return panel().getCurrentTimeLine() != nullptr; }
    SkyGateClimb& climb() { return playersOf(sandbox()).current().state<SkyGateClimb>(); }

    void enter(const SkyGateClimb& start) {
        climb() = start;
        ASSERT_TRUE(launch());
        ASSERT_TRUE(open(ScreenId::SkyGate));
        ASSERT_TRUE(awaitIdle());
    }

    bool awaitIdle(float seconds = 10) {
        return driver().awaitThat("the flow's end", [] { return !isBusy(); }, seconds);
    }

    /// Watches the battle at full speed, and leaves its result for the sky gate again.
    void playFight() {
        HandlerCombat& combat = *HandlerCombat::getInstance();
        combat.setView(nullptr);
        ASSERT_TRUE(driver().awaitThat("the battle", [&] { return combat.isCombatRunning(); }));
        ASSERT_TRUE(driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); }));
        for (int box = 0; box < 5 && ScreenMgr::getInstance()->getCurScreenId() != ScreenId::SkyGate; ++box) {
            back();
            wait(1);
        }
        ASSERT_TRUE(awaitScreen(ScreenId::SkyGate));
    }

    /// Taps each notice of a flow away, until the flow is over.
    void tapNoticesAway() {
        for (int tries = 0; tries < 20 && isBusy(); ++tries) {
            wait(0.6f);
            for (const char* box : {"MsgBoxCardReward", "MsgBoxRewardSimple", "MsgBoxReward"}) {
                if (isShown(box)) {
                    tap(box);
                    break;
                }
            }
        }
        EXPECT_TRUE(awaitIdle());
    }

    void fightNextGate() {
        tap("m_BtnWar");
        playFight();
    }
};

TEST_F(SkyGateJourney, ClimbsToTheChestOfTheFifthGateBuyingATryOnTheWay) {
    enter({.curGate = 3, .bestGate = 3, .relives = 1});
    shot("climb");
    expect("m_LblWarTitle", "Fight");
    EXPECT_TRUE(isShown("m_GateBlock2/m_PicGate/m_TreasureBox0"));
    // A tap on the waiting chest tells of it, and the climb goes on once the box is closed.
    tap("m_GateBlock2/m_PicGate/m_TreasureBox0");
    await("MsgSkyGateRewardBox/m_BtnClose");
    shot("chest box");
    tap("MsgSkyGateRewardBox/m_BtnClose");
    ASSERT_TRUE(awaitIdle());

    // The gate refuses once: the fight ends there, telling nothing, no battle waits for a script that will not come,
    // and the button works again.
    server().refuseOnce<MsgZetaTauriFightReq, MsgZetaTauriFightRes>(PlainResult{2});
    tap("m_BtnWar");
    ASSERT_TRUE(awaitIdle());
    wait(0.5f);
    EXPECT_THAT(dismissNotices(), testing::IsEmpty());
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
    EXPECT_TRUE(panel().find<Button>("m_BtnWar")->isEnabled());

    // A lost fight costs the last try, and the gate stays.
    forceOutcome(sandbox(), false);
    fightNextGate();
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(skyGate().getReliveCount(), 0);
    expect("m_CountLbl", "0");
    EXPECT_EQ(skyGate().getCurPassedGateId(), 3);

    // Without a try, the next fight first buys one.
    forceOutcome(sandbox(), true);
    tap("m_BtnWar");
    await("MsgBoxCommon/m_BtnYes");
    shot("buying a try");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    if (isShown("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    playFight();
    tapNoticesAway();
    EXPECT_THAT(server().received<MsgNormalBuyReq>(), SizeIs(1));
    EXPECT_EQ(skyGate().getCurPassedGateId(), 4);
    expect("m_LblPassGate", "4/30 Gates");

    // Gate five holds a chest: it opens, its gems and hero pieces are told, and it fades away.
    const int32_t scoreBefore = climb().score;
    tap("m_BtnWar");
    playFight();
    await("MsgBoxRewardSimple");
    shot("chest reward");
    tapNoticesAway();
    EXPECT_EQ(skyGate().getCurPassedGateId(), 5);
    EXPECT_EQ(climb().score, scoreBefore + 10);
    EXPECT_EQ(skyGate().getAwardsInfo().cash, 30);
    expect("m_LblPassGate", "5/30 Gates");
    shot("after the chest");
}

// A fight refused as a bad network refuses it brings no battle behind the refusal: the next fight is the only one.
TEST_F(SkyGateJourney, AFightRefusedOnABadNetworkIsNotFoughtAndTheNextOneIsPlayedAlone) {
    enter({.curGate = 3, .bestGate = 3, .relives = 1});
    server().refuseAsChaosOnce<MsgZetaTauriFightReq>();
    tap("m_BtnWar");
    tapNoticesAway();
    ASSERT_TRUE(awaitIdle());
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
    EXPECT_EQ(climb().curGate, 3);

    forceOutcome(sandbox(), true);
    tap("m_BtnWar");
    playFight();
    tapNoticesAway();
    EXPECT_EQ(skyGate().getCurPassedGateId(), 4);
}

TEST_F(SkyGateJourney, SweepsTheGatesOfTheBestClimbAndShowsWhatItBrought) {
    enter({.bestGate = 12});
    expect("m_LblWarTitle", "Sweep");
    EXPECT_FALSE(isShown("m_GateBlock1/m_PicGate/m_LevelMark0"));

    // A sweep that the server refuses for the VIP says so, and leaves the sweep on offer.
    server().refuseOnce<MsgZetaTauriSweetReq, MsgZetaTauriSweetRes>(MsgZetaTauriSweetRes::Result::NotVip);
    tap("m_BtnWar");
    await("MsgBoxRewardSimple");
    shot("refused");
    tap("MsgBoxRewardSimple");
    ASSERT_TRUE(awaitIdle());
    expect("m_LblWarTitle", "Sweep");
    EXPECT_TRUE(panel().find<Button>("m_BtnWar")->isEnabled());

    const int64_t gold = HandlerRole::getInstance()->getMoney(EShopMoney::Gold);
    tap("m_BtnWar");
    await("m_PicSweepingTitle");
    shot("sweeping");
    await("MsgboxSkyGateClear/PanelGatePassClearNormalItem");
    shot("result");
    expect("MsgboxSkyGateClear/PanelGatePassClearNormalItem[0]/m_RewardCount", "X1000  x2");
    // The premium currency goes by its own name, as in the title bar and the stores.
    std::vector<std::string> names;
    for (int row = 0; const auto* name = dynamic_cast<const RichLabel*>(driver().find(
                          "MsgboxSkyGateClear/PanelGatePassClearNormalItem[" + std::to_string(row) + "]/m_RewardName"));
         ++row)
        names.push_back(name->getText());
    EXPECT_THAT(names, testing::Contains("Diamonds"));
    EXPECT_THAT(names, testing::Not(testing::Contains("Gems")));
    tap("m_Button2");
    wait(0.5f);
    shot("second page");
    tap("m_BtnOk");
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(skyGate().getCurPassedGateId(), 10);
    EXPECT_EQ(HandlerRole::getInstance()->getMoney(EShopMoney::Gold), gold + 1000);
    // The climb goes on from the swept gates, numbered again.
    expect("m_LblWarTitle", "Fight");
    expect("m_LblPassGate", "10/30 Gates");
    EXPECT_TRUE(isShown("m_GateBlock1/m_PicGate/m_LevelMark0"));
    shot("after");
}

// Each card and hero that a sweep brought in opens its view at a touch, the placeholders for any card or hero of a
// star too.
TEST_F(SkyGateJourney, TheCardsAndHeroesOfASweepOpenTheirViewsAtATouch) {
    enter({.bestGate = 12});
    constexpr int32_t kAnyThreeStarCard = 9001;
    constexpr int32_t kAnyThreeStarHero = 43100;
    constexpr int32_t kFenna = 701;
    server().once([](Session& session, const MsgZetaTauriSweetReq&) {
        session.send(MsgZetaTauriSweetRes{});
        MsgZetaTauriInfoRes info;
        info.curGateId = 10;
        info.bestGateId = 12;
        session.send(info);
        MsgZetaTauriAwardsInfo awards;
        awards.cards = {{.key = kAnyThreeStarCard, .value = 1}};
        awards.heroPieces = {{.key = kFenna, .value = 5}};
        awards.heroes = {{.key = kAnyThreeStarHero, .value = 1}};
        session.send(awards);
    });
    tap("m_BtnWar");
    ASSERT_TRUE(await("MsgboxSkyGateClear/PanelGatePassClearCardItem"));
    wait(0.5f);
    const struct {
        const char* cell;
        const char* view;
    } cases[] = {
        {"PanelGatePassClearCardItem[0]", "MsgBoxCardView"},
        {"PanelGatePassClearCardItem[1]", "MsgBoxHeroView"},
        {"PanelGatePassClearCardItem[2]", "MsgBoxHeroView"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        ASSERT_TRUE(tap(std::string("MsgboxSkyGateClear/") + c.cell + "/m_RewardIcon"));
        const bool opened = await(c.view);
        EXPECT_TRUE(opened);
        if (!opened)
            continue;
        shot(c.cell);
        back();
        EXPECT_TRUE(awaitGone(c.view));
    }
    tap("m_BtnOk");
    ASSERT_TRUE(awaitIdle());
}

// The experience line shows its bonus as a rate in place of the doubled mark; the other lines keep their marks.
TEST_F(SkyGateJourney, AnExperienceBonusShowsAsARateInPlaceOfTheDoubledMark) {
    enter({.bestGate = 12});
    server().once([](Session& session, const MsgZetaTauriSweetReq&) {
        session.send(MsgZetaTauriSweetRes{});
        MsgZetaTauriInfoRes info;
        info.curGateId = 10;
        info.bestGateId = 12;
        session.send(info);
        MsgZetaTauriAwardsInfo awards;
        awards.gold = 1000;
        awards.goldDoubled = 1;
        awards.exp = 500;
        awards.expDoubled = 1;
        awards.expBonusPercent = 20;
        awards.score = 30;
        awards.scoreDoubled = 1;
        session.send(awards);
    });
    tap("m_BtnWar");
    ASSERT_TRUE(await("MsgboxSkyGateClear/PanelGatePassClearNormalItem"));
    shot("rate");
    expect("MsgboxSkyGateClear/PanelGatePassClearNormalItem[0]/m_RewardCount", "X1000  x2");
    expect("MsgboxSkyGateClear/PanelGatePassClearNormalItem[1]/m_RewardCount", "X500  120%");
    expect("MsgboxSkyGateClear/PanelGatePassClearNormalItem[2]/m_RewardCount", "X30  x2");
    tap("m_BtnOk");
    ASSERT_TRUE(awaitIdle());
}

// A cell that the layout cannot give is left out of a sweep's result: the cells that it holds fill whole pages on
// their own, and page only when there are more than three.
TEST_F(SkyGateJourney, ASweepsResultLeavesOutTheCellsThatItsLayoutCannotGive) {
    ASSERT_TRUE(launch());
    const std::string plainRow = R"(
        <Panel id="m_Panel" implement_class="PanelGatePassClearNormalItem" width="176" height="260">
            <Picture id="m_RewardIcon" width="80" height="80"/>
            <RichLabel id="m_RewardName" y="124" width="156" height="36"/>
            <RichLabel id="m_RewardCount" y="170" width="156" height="40"/>
        </Panel>)";
    const std::string cardCell = R"(
        <Panel id="m_Panel4" implement_class="PanelGatePassClearCardItem" width="176" height="260">
            <Panel id="m_RewardIcon" implement_class="ButtonReward" template="ui/common/button_reward.ui"/>
            <RichLabel id="m_RewardCount" y="124" width="156" height="90"/>
        </Panel>)";
    const auto layoutWith = [](const std::string& cells) {
        return R"(<Panel width="700" height="460"><Button id="m_Button1"/><Button id="m_Button2"/>)"
               R"(<Button id="m_Button"/><Button id="m_BtnOk"/>)"
               R"(<List id="m_ScrollContainer" width="528" height="260">)" +
               cells + "</List></Panel>";
    };
    const auto awardsOf = [](int32_t amounts, size_t cards) {
        MsgZetaTauriAwardsInfo awards;
        int32_t* fields[] = {&awards.gold, &awards.exp, &awards.score};
        for (int32_t index = 0; index < amounts; ++index)
            *fields[index] = 100;
        awards.cards.assign(cards, {.key = 1101, .value = 1});
        return awards;
    };
    const struct {
        const char* what;
        std::string cells;
        MsgZetaTauriAwardsInfo awards;
        int children;
    } cases[] = {
        {"m_Panel", cardCell, awardsOf(2, 2), 3},
        {"m_Panel4", plainRow, awardsOf(3, 1), 3},
        {"m_Panel4", plainRow, awardsOf(2, 2), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("without ") + c.what);
        const ExpectedError missing("SAFE_CAST Failed, ");
        MsgboxSkyGateClear box;
        ASSERT_TRUE(UiParser::getInstance()->attachFromXml(layoutWith(c.cells), &box));
        EXPECT_THAT(LogGuard::lines(),
                    testing::Contains(testing::HasSubstr(std::string("\"m_ScrollContainer/") + c.what + "\"")));
        box.setupUi(c.awards);
        EXPECT_EQ(box.find("m_ScrollContainer")->getChildCount(), c.children);
        EXPECT_FALSE(box.find("m_Button1")->isVisible());
        EXPECT_FALSE(box.find("m_Button2")->isVisible());
    }
}

TEST_F(SkyGateJourney, BuysPiecesInTheShopOnceEachAndTellsWhyNot) {
    enter({.bestGate = 3, .score = 150});
    tap("m_BtnStore");
    await("MsgBoxSkyGateExchange/m_PanelItem0/m_BtnExchange");
    wait(0.5f);
    shot("shop");
    expect("MsgBoxSkyGateExchange/m_LblScore", "150");
    // The rates go by the place inside a group: the fourth goods, first of the second group, sells at the first rate
    // (80%) as the first does; the second at 100% and the third, beyond the two rates, wear no badge.
    for (const auto& [cell, badge] : {std::pair{0, true}, {1, false}, {2, false}, {3, true}})
        EXPECT_EQ(isShown(formatText("m_PanelItem#0/m_PicDiscount", cell)), badge) << cell;
    expect("m_PanelItem3/m_LblDiscount", tr("MSGE_SHOP_ITEM_DISCOUNT_#0", 20));

    // The back key closes the purchase box; its confirmation is not heard later.
    tap("m_PanelItem0/m_BtnExchange");
    await("MsgBoxBuyPiece");
    back();
    awaitGone("MsgBoxBuyPiece");
    tap("m_PanelItem1/m_BtnExchange");
    await("MsgBoxBuyPiece");
    shot("asking");
    tap("MsgBoxBuyPiece/m_BtnBuy");
    ASSERT_TRUE(driver().awaitThat("the purchase", [this] { return climb().sold[1]; }));
    // A purchase that went through tells nothing: the score and the badge show it.
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    shot("bought");
    EXPECT_THAT(server().received<MsgZetaPieceShopBuyReq>(), SizeIs(1));
    EXPECT_EQ(server().received<MsgZetaPieceShopBuyReq>().front().goodsIndex, 1);
    expect("MsgBoxSkyGateExchange/m_LblScore", "70");
    EXPECT_TRUE(isShown("m_PanelItem1/m_PicDiscount"));
    EXPECT_FALSE(panel().find<Button>("m_BtnWar") == nullptr);

    // Too little score: the shop says so and keeps its wares.
    tap("m_PanelItem3/m_BtnExchange");
    await("MsgBoxBuyPiece");
    tap("MsgBoxBuyPiece/m_BtnBuy");
    dismissNotice("Not enough gate score.");
    EXPECT_THAT(server().received<MsgZetaPieceShopBuyReq>(), SizeIs(2));
    EXPECT_FALSE(climb().sold[3]);
    shot("after");
    tap("MsgBoxSkyGateExchange/m_BtnReturn");
    awaitGone("MsgBoxSkyGateExchange");
}

// Each refusal of a purchase is a tip that stands where it shows; a code without a text of its own is an empty tip, and
// a purchase that went through is none.
TEST_F(SkyGateJourney, ThePieceShopTellsEachRefusalOfAPurchaseInATip) {
    enter({.bestGate = 3, .score = 150});
    tap("m_BtnStore");
    await("MsgBoxSkyGateExchange/m_PanelItem0/m_BtnExchange");
    using Result = MsgZetaPieceShopBuyRes::Result;
    const struct {
        int code;
        std::vector<std::string> tips;
    } cases[] = {
        {0, {}},
        {1, {"Not enough gate score."}},
        {2, {tr("yi jing gou mai guo")}},
        {3, {tr("wu ci shang ping")}},
        {4, {tr("wu ci sui pian")}},
        {7, {""}},
    };
    Prompts& boxes = Prompts::get();
    for (const auto& c : cases) {
        RecordingPrompts recorded;
        Prompts::connect(&recorded);
        MsgZetaPieceShopBuyRes answer;
        answer.result = static_cast<Result>(c.code);
        deliverMessage(answer);
        Prompts::connect(&boxes);
        EXPECT_EQ(recorded.texts(), c.tips) << c.code;
        EXPECT_EQ(recorded.notices.size(), c.tips.size()) << c.code;
        for (const RewardShowOptions& options : recorded.optionsOf)
            EXPECT_FALSE(options.slideIn || options.keepDoubles) << c.code;
    }
    expect("MsgBoxSkyGateExchange/m_LblScore", "150");
}

// The overview of the shops opens the same piece shop, over itself.
TEST_F(SkyGateJourney, TheShopsOverviewOpensThePieceShop) {
    climb() = {.bestGate = 3, .score = 150};
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::ShopOverview));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopOverView));
    wait(0.5f);
    tap("m_Panel1/m_Button");
    await("MsgBoxSkyGateExchange/m_PanelItem0/m_BtnExchange");
    wait(0.5f);
    expect("MsgBoxSkyGateExchange/m_LblScore", "150");
    EXPECT_THAT(server().received<MsgZetaPieceShopStatReq>(), SizeIs(1));
    tap("MsgBoxSkyGateExchange/m_BtnReturn");
    awaitGone("MsgBoxSkyGateExchange");
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::ShopOverView);
}

// A restart takes the question whether to buy away: it answers no then, and a yes given later to another question of
// the kind buys only what that one named.
TEST_F(SkyGateJourney, APurchaseQuestionThatARestartTookAwayBuysNothingAtALaterYes) {
    climb() = {.bestGate = 3, .score = 150};
    ASSERT_TRUE(launch());
    const auto openShop = [this] {
        ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::ShopOverview));
        ASSERT_TRUE(awaitScreen(ScreenId::ShopOverView));
        wait(0.5f);
        tap("m_Panel1/m_Button");
        await("MsgBoxSkyGateExchange/m_PanelItem0/m_BtnExchange");
        wait(0.5f);
    };
    openShop();
    tap("m_PanelItem0/m_BtnExchange");
    await("MsgBoxBuyPiece");
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    EXPECT_TRUE(server().received<MsgZetaPieceShopBuyReq>().empty());

    openShop();
    tap("m_PanelItem1/m_BtnExchange");
    await("MsgBoxBuyPiece");
    tap("MsgBoxBuyPiece/m_BtnBuy");
    ASSERT_TRUE(driver().awaitThat("the purchase", [this] { return climb().sold[1]; }));
    wait(0.5f);
    ASSERT_THAT(server().received<MsgZetaPieceShopBuyReq>(), SizeIs(1));
    EXPECT_EQ(server().received<MsgZetaPieceShopBuyReq>().front().goodsIndex, 1);
    EXPECT_FALSE(climb().sold[0]);
}

TEST_F(SkyGateJourney, ShowsTheReplaysOfTheGateAndTheRankingOfTheBracket) {
    enter({.curGate = 4, .bestGate = 4});
    tap("m_BtnMenu");
    wait(0.5f);
    tap("m_WarReportBtn");
    await("MsgBoxSkyGateReport/PanelFightItem");
    shot("replays");
    EXPECT_EQ(server().received<MsgReqZetaTauriFightLogInfo>().back().gateId, 5);
    tap("MsgBoxSkyGateReport/m_BtnReturn");
    awaitGone("MsgBoxSkyGateReport");

    // The menu stays open behind the box.
    if (!isShown("m_RankingBtn")) {
        tap("m_BtnMenu");
        wait(0.5f);
    }
    tap("m_RankingBtn");
    await("PanelSkyGateRankingItem");
    wait(0.5f);
    shot("ranking");
    // A veteran of level 30 stands in the second bracket.
    ASSERT_THAT(server().received<MsgZetaTauriRankInfoReq>(), SizeIs(1));
    EXPECT_EQ(server().received<MsgZetaTauriRankInfoReq>().back().rankType, 1);
    expect("m_LblMyRank", "5");
    // An empty bracket, in which the player has no place, leaves the tabs usable.
    server().once([](Session& session, const MsgZetaTauriRankInfoReq& request) {
        MsgZetaTauriRankInfoRes empty;
        empty.rankType = request.rankType;
        session.send(empty);
    });
    tap("m_TabBar/TabButton[3]");
    wait(0.5f);
    expect("m_LblMyRank", "Not ranked");
    tap("m_TabBar/TabButton[2]");
    await("PanelSkyGateRankingItem");
    EXPECT_EQ(server().received<MsgZetaTauriRankInfoReq>().back().rankType, 2);
    expect("m_LblMyRank", "5");
    tap("PanelSkyGateRanking/m_BtnReturn");
    wait(0.5f);
    EXPECT_TRUE(isShown("m_BtnWar"));

    // The back key leaves the sky gate from its ranking as from its gates; the ranking's own button leads back.
    if (!isShown("m_RankingBtn")) {
        tap("m_BtnMenu");
        wait(0.5f);
    }
    tap("m_RankingBtn");
    ASSERT_TRUE(driver().awaitThat("the bracket's ranking",
                                   [this] { return server().received<MsgZetaTauriRankInfoReq>().size() == 4; }));
    wait(0.5f);
    back();
    EXPECT_TRUE(driver().awaitThat("the sky gate left",
                                   [] { return ScreenMgr::getInstance()->getCurScreenId() != ScreenId::SkyGate; }));
}

// A gate that nobody has passed gets an empty list of replays, and the box says nothing more.
TEST_F(SkyGateJourney, AGateWithoutReplaysLeavesTheListEmpty) {
    enter({.curGate = 4, .bestGate = 4});
    server().once([](Session& session, const MsgReqZetaTauriFightLogInfo& /*request*/) {
        session.send(MsgZetaTauriFightlogInfos{});
    });
    tap("m_BtnMenu");
    wait(0.5f);
    tap("m_WarReportBtn");
    await("MsgBoxSkyGateReport/m_BtnReturn");
    wait(0.5f);
    shot("no_replays");
    EXPECT_FALSE(isShown("MsgBoxSkyGateReport/PanelFightItem"));
    IWindow* list = driver().find("MsgBoxSkyGateReport/m_List");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getChildren().empty());
    EXPECT_FALSE(isShown("MsgBoxSkyGateReport/m_LblEmpty"));
}

// The glow stays on the chest that the opening leaves open, until the chest is reset; the animation stops.
TEST_F(SkyGateJourney, AChestOpenedKeepsItsGlowUntilItIsReset) {
    enter({.curGate = 4, .bestGate = 4});
    auto* chest = panel().find<RewardBoxButton>("m_GateBlock0/m_TreasureBox0");
    ASSERT_NE(chest, nullptr);
    auto* closed = chest->find("m_Picture0");
    auto* opened = chest->find("m_Picture1");
    auto* sprite = chest->find<Sprite>("m_Sprite");
    auto* glow = chest->find<Particle>("m_Particle");
    chest->show(true);
    EXPECT_TRUE(closed->isVisible());
    EXPECT_FALSE(opened->isVisible());
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_TRUE(glow->isVisible() && glow->isPlaying());

    for (const bool toTheEnd : {false, true}) {
        std::unique_ptr<TimeLine> opening = chest->createOpenATL();
        opening->begin();
        EXPECT_FALSE(closed->isVisible() || opened->isVisible());
        EXPECT_TRUE(sprite->isVisible());
        if (toTheEnd) {
            for (int frame = 0; frame < 200 && opening->isRunning(); ++frame) {
                opening->update(0.05f);
                wait(0.05f);
            }
            EXPECT_TRUE(opening->isFinished());
        }
        TimeLine::destroy(std::move(opening));
        EXPECT_FALSE(closed->isVisible()) << toTheEnd;
        EXPECT_TRUE(opened->isVisible()) << toTheEnd;
        EXPECT_FALSE(sprite->isVisible() || sprite->isPlaying()) << toTheEnd;
        EXPECT_TRUE(glow->isVisible() && glow->isPlaying()) << toTheEnd;
    }

    chest->reset();
    EXPECT_TRUE(closed->isVisible());
    EXPECT_FALSE(opened->isVisible() || sprite->isVisible() || glow->isVisible());
    chest->show(false);
}

// A shorter ranking gives up the lines at the top; those left keep their places and show the new rows.
TEST_F(SkyGateJourney, AShorterRankingDropsTheTopLines) {
    enter({.curGate = 4, .bestGate = 4});
    tap("m_BtnMenu");
    wait(0.5f);
    tap("m_RankingBtn");
    await("PanelSkyGateRankingItem");
    const auto ranking = [](int rows) {
        MsgZetaTauriRankInfoRes answer;
        answer.ownRank = 2;
        answer.rankType = 1;
        for (int place = 1; place <= rows; ++place)
            answer.rows.push_back({.rank = place, .clearances = 10 - place, .level = 30});
        return answer;
    };
    IWindow* list = driver().find("m_LstTianGuanRank");
    ASSERT_NE(list, nullptr);
    deliverMessage(ranking(5));
    const std::vector<IWindow*> five = list->getChildren();
    ASSERT_EQ(five.size(), 5U);
    deliverMessage(ranking(2));
    EXPECT_EQ(list->getChildren(), (std::vector<IWindow*>{five[3], five[4]}));
    // The line that showed the fourth place shows the first now, with its medal.
    EXPECT_TRUE(five[3]->find("m_topThree")->isVisible());
    EXPECT_FALSE(five[3]->find("m_RankingText")->isVisible());
}

// Whatever a layout puts in the ranking's list besides the sample line, such as lines to preview it by, goes when the
// layout is attached: the list shows the ranking's lines only.
TEST_F(SkyGateJourney, TheRankingListHoldsOnlyTheRankingsLines) {
    ASSERT_TRUE(launch());
    const std::string line = R"(<Panel id="m_Panel">
            <Picture id="m_topThree"/><RichLabel id="m_RankingText"/>
            <Picture id="m_PicVipMask"><PictureMask id="m_PlayerHeadImage" implement_class="PictureCard"/></Picture>
            <RichLabel id="m_PlayerName"/><RichLabel id="m_LblFloor"/><RichLabel id="m_LblLevel"/>
            <RichLabel id="m_LblTime"/><RichLabel id="m_LblDesc"/></Panel>)";
    const std::string layout = R"(<Panel><Button id="m_BtnReturn"/><Button id="m_BtnHelp"/><Panel id="m_PanelContent">
        <TabBar id="m_TabBar"><TabButton/><TabButton/><TabButton/><TabButton/></TabBar>
        <Panel id="m_TianGuanRankingPanel"><List id="m_LstTianGuanRank">
            <Panel id="m_PanelTemplateItem" implement_class="PanelSkyGateRankingItem">)" +
                               line + R"(</Panel>
            <Panel id="m_PreviewItem" implement_class="PanelSkyGateRankingItem">)" +
                               line + R"(</Panel>
            <Picture id="m_PreviewMark"/>
        </List></Panel>
        <RichLabel id="m_LblTianGuanDesc"/><Panel id="m_TianGuanMyRankPanel"><RichLabel id="m_LblMyRank"/></Panel>
        </Panel></Panel>)";
    PanelSkyGateRanking ranking;
    ASSERT_TRUE(UiParser::getInstance()->attachFromXml(layout, &ranking));
    IWindow* list = ranking.find("m_LstTianGuanRank");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getChildren().empty());

    MsgZetaTauriRankInfoRes answer;
    answer.rankType = 1;
    answer.rows.resize(2);
    deliverMessage(answer);
    EXPECT_EQ(list->getChildren().size(), 2U);
}

TEST_F(SkyGateJourney, AClimbStateLostPutsUpNoSpinnerAndComesAgainThroughTheReconnect) {
    climb() = {.curGate = 2, .bestGate = 2};
    ASSERT_TRUE(launch());
    server().loseAnswerOnce<MsgZetaTauriInfoReq>();
    ScreenMgr::getInstance()->pushScreen(ScreenId::SkyGate);
    ASSERT_TRUE(awaitScreen(ScreenId::SkyGate));
    wait(3);
    EXPECT_TRUE(isBusy());
    EXPECT_FALSE(isShown("PanelProgress"));
    // The break drops the start of the screen; the reconnect starts it again.
    ASSERT_NO_FATAL_FAILURE(breakAndReconnect());
    const auto isShowing = [] { return !isBusy() && skyGate().getCurPassedGateId() == 2; };
    ASSERT_TRUE(driver().awaitThat("the climb", isShowing));
    EXPECT_FALSE(isShown("PanelProgress"));
    expect("m_LblPassGate", "2/30 Gates");
    expect("m_LblWarTitle", "Fight");
}

// A sweep whose answer is lost ends with the break: the button takes touches again, over the climb as it now stands.
TEST_F(SkyGateJourney, ASweepLostBehindTheSpinnerFreesTheButtonThroughTheReconnect) {
    enter({.bestGate = 12});
    server().loseAnswerOnce<MsgZetaTauriSweetReq>();
    tap("m_BtnWar");
    const AwaitedRequest* sweep = AwaitedRequest::find(MsgZetaTauriSweetReq::ID);
    ASSERT_TRUE(sweep);
    const auto isBack = [this] { return !isBusy() && isReconnectedAndAnswered(); };
    ASSERT_TRUE(driver().awaitThat("the reconnect", isBack, 2 * static_cast<float>(sweep->timeLimitSeconds)));
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(1));
    EXPECT_FALSE(isShown("PanelProgress"));
    dismissNotice("You are connected again.");
    ASSERT_TRUE(awaitIdle());
    EXPECT_TRUE(panel().find<Button>("m_BtnWar")->isEnabled());
    EXPECT_FALSE(isShown("m_PicSweepingTitle"));
    expect("m_LblPassGate", "10/30 Gates");
    expect("m_LblWarTitle", "Fight");

    forceOutcome(sandbox(), true);
    fightNextGate();
    tapNoticesAway();
    EXPECT_EQ(skyGate().getCurPassedGateId(), 11);
}

// The break ends the fight's flow, and the reconnect brings the fight all the same: nobody begins it, and it stands in
// the way of no later battle, which plays its own script.
TEST_F(SkyGateJourney, AFightThatTheReconnectBringsAfterItsFlowHasGoneLeavesTheNextFightItsOwn) {
    enter({.curGate = 3, .bestGate = 3, .relives = 2});
    forceOutcome(sandbox(), false);
    server().loseAnswerOnce<MsgZetaTauriFightReq>();
    tap("m_BtnWar");
    wait(3);
    EXPECT_TRUE(isBusy());
    EXPECT_FALSE(isShown("PanelProgress"));
    ASSERT_NO_FATAL_FAILURE(breakAndReconnect());
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(1));
    EXPECT_FALSE(isShown("PanelProgress"));
    dismissNotice("You are connected again.");
    ASSERT_TRUE(awaitIdle());
    HandlerCombat& combat = *HandlerCombat::getInstance();
    EXPECT_FALSE(combat.isCombatRunning()) << "a fight that no flow waits for does not start";

    forceOutcome(sandbox(), true);
    fightNextGate();
    tapNoticesAway();
    EXPECT_TRUE(combat.isWon()) << "the battle shown is the new fight's";
    EXPECT_EQ(skyGate().getCurPassedGateId(), 4);
    expect("m_LblPassGate", "4/30 Gates");
}

// A battle that the server refuses, just after the gate has taken the fight or just before it says so, ends the
// fight: nothing waits for a climb or rewards that will not come, and the climb is asked for again.
TEST_F(SkyGateJourney, ABattleRefusedAroundTheFightsAnswerEndsTheFight) {
    enter({.curGate = 3, .bestGate = 3, .relives = 2});
    HandlerCombat& combat = *HandlerCombat::getInstance();
    for (const bool errorFirst : {false, true}) {
        SCOPED_TRACE(errorFirst ? "the error first" : "the answer first");
        const size_t asked = server().received<MsgZetaTauriInfoReq>().size();
        server().once([errorFirst](Session& session, const MsgZetaTauriFightReq&) {
            if (errorFirst)
                session.send(MsgCombatError{});
            session.send(MsgZetaTauriFightRes{});
            if (!errorFirst)
                session.send(MsgCombatError{});
        });
        tap("m_BtnWar");
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
        shot(errorFirst ? "battle refused first" : "battle refused");
        tap("MsgBoxCommon/m_BtnOk");
        ASSERT_TRUE(awaitIdle());
        EXPECT_FALSE(combat.isCombatRunning());
        EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::SkyGate);
        EXPECT_THAT(server().received<MsgZetaTauriInfoReq>(), SizeIs(asked + 1));
        EXPECT_TRUE(panel().find<Button>("m_BtnWar")->isEnabled());
    }

    forceOutcome(sandbox(), true);
    fightNextGate();
    tapNoticesAway();
    EXPECT_EQ(skyGate().getCurPassedGateId(), 4);
}

// A lost fight whose climb comes with the gate's answer, before its battle: no rewards are waited for, and the fight
// ends with its battle, the try taken.
TEST_F(SkyGateJourney, ALostFightWhoseClimbCameBeforeItsBattleEndsWithTheBattle) {
    enter({.curGate = 3, .bestGate = 3, .relives = 2});
    server().once([this](Session& session, const MsgZetaTauriFightReq& request) {
        session.send(MsgZetaTauriFightRes{});
        MsgZetaTauriInfoRes info;
        info.curGateId = 3;
        info.bestGateId = 3;
        info.passedGates[0] = 0b111;
        info.counters[0] = --climb().relives;
        session.send(info);
        startFight(sandbox(), session,
                   {.type = static_cast<int32_t>(CombatType::SkyGate),
                    .params = {request.gateId},
                    .enemy = {.cardDefIds = {301, 401, 501}},
                    .onEnd = [](Session& session, bool) { session.send(MsgAreaFightRs{}); }});
    });
    fightNextGate();
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(skyGate().getCurPassedGateId(), 3);
    expect("m_CountLbl", "1");
    EXPECT_TRUE(panel().find<Button>("m_BtnWar")->isEnabled());
}

// The back key leaves as the return button does: the sweep or fight under way ends, and shows nothing over the hub.
TEST_F(SkyGateJourney, TheBackKeyEndsTheFlowUnderWay) {
    climb() = {.curGate = 3, .bestGate = 12, .relives = 1};
    ASSERT_TRUE(launch());
    HandlerCombat& combat = *HandlerCombat::getInstance();
    for (const bool sweeps : {true, false}) {
        SCOPED_TRACE(sweeps ? "a sweep" : "a fight");
        climb().curGate = sweeps ? 0 : 3;
        ASSERT_TRUE(open(ScreenId::SkyGate));
        ASSERT_TRUE(awaitIdle());
        expect("m_LblWarTitle", sweeps ? "Sweep" : "Fight");
        tap("m_BtnWar");
        back();
        ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
        wait(3);
        EXPECT_FALSE(isBusy());
        EXPECT_FALSE(isShown("MsgboxSkyGateClear"));
        EXPECT_FALSE(combat.isCombatRunning());
        EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Lobby);
    }
}

TEST_F(SkyGateJourney, LeavingAndComingBackHearsEachEventOnce) {
    enter({.curGate = 1, .bestGate = 1});
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(open(ScreenId::SkyGate));
    ASSERT_TRUE(awaitIdle());
    // One more entry registers nothing twice.
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(open(ScreenId::SkyGate));
    ASSERT_TRUE(awaitIdle());
    for (const std::string& line : LogGuard::lines())
        EXPECT_EQ(line.find("duplicate"), std::string::npos) << line;
}

// The new day is heard away from the sky gate too: the climb is asked for again, nothing shows over the screen that
// the player is on, and a return hears the day and the climb once each.
TEST_F(SkyGateJourney, ANewDayAwayFromTheGateAsksForTheClimbAndAReturnHearsItOnce) {
    enter({.curGate = 3, .bestGate = 3, .relives = 1});
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    const size_t asked = server().received<MsgZetaTauriInfoReq>().size();
    climb().curGate = 0;
    HandlerHeartbeat::getInstance()->dispatchEvent(HandlerHeartbeatEvent::ONE_DAY_BEGIN);
    EXPECT_TRUE(driver().awaitThat("the new day's climb", [] { return skyGate().getCurPassedGateId() == 0; }, 5));
    EXPECT_THAT(server().received<MsgZetaTauriInfoReq>(), SizeIs(asked + 1));
    wait(1);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Lobby);
    EXPECT_FALSE(isShown("PanelProgress"));
    shot("a new day in the lobby");

    ASSERT_TRUE(open(ScreenId::SkyGate));
    ASSERT_TRUE(awaitIdle());
    expect("m_LblPassGate", "0/30 Gates");
    const size_t entered = server().received<MsgZetaTauriInfoReq>().size();
    HandlerHeartbeat::getInstance()->dispatchEvent(HandlerHeartbeatEvent::ONE_DAY_BEGIN);
    wait(1);
    EXPECT_THAT(server().received<MsgZetaTauriInfoReq>(), SizeIs(entered + 1));
    for (const std::string& line : LogGuard::lines())
        EXPECT_EQ(line.find("duplicate"), std::string::npos) << line;
}

// The menu is as the player left it: open on the return from the deck, and still closing at a touch.
TEST_F(SkyGateJourney, TheMenuLeftOpenForTheDeckIsOpenOnTheReturn) {
    enter({.curGate = 3, .bestGate = 3});
    ToggleButton& menuButton = *panel().find<ToggleButton>("m_PicAdore2/m_BtnMenu");
    tap("m_BtnMenu");
    ASSERT_TRUE(await("m_BtnDeckEdit"));
    wait(0.5f);
    tap("m_BtnDeckEdit");
    ASSERT_TRUE(awaitScreen(ScreenId::Deck));
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::SkyGate));
    ASSERT_TRUE(awaitIdle());
    wait(0.5f);
    EXPECT_TRUE(isShown("m_RankingBtn"));
    EXPECT_TRUE(menuButton.isChecked());
    shot("the menu on the return");
    tap("m_BtnMenu");
    EXPECT_TRUE(driver().awaitThat("the menu closed", [this] { return !isShown("m_RankingBtn"); }, 2));
    EXPECT_FALSE(menuButton.isChecked());
}

// A sweep closes the menu, and its button with it: once the sweep is over the button's look is the menu's again.
TEST_F(SkyGateJourney, ASweepClosesTheMenuAndItsButton) {
    enter({.bestGate = 12});
    ToggleButton& menuButton = *panel().find<ToggleButton>("m_PicAdore2/m_BtnMenu");
    tap("m_BtnMenu");
    ASSERT_TRUE(await("m_BtnDeckEdit"));
    wait(0.5f);
    ASSERT_TRUE(menuButton.isChecked());
    tap("m_BtnWar");
    ASSERT_TRUE(await("m_PicSweepingTitle"));
    ASSERT_TRUE(await("MsgboxSkyGateClear/PanelGatePassClearNormalItem"));
    tap("m_BtnOk");
    ASSERT_TRUE(awaitIdle());
    wait(0.6f);
    EXPECT_FALSE(isShown("m_RankingBtn"));
    EXPECT_FALSE(menuButton.isChecked()) << "a closed menu under a checked button";
    tap("m_BtnMenu");
    EXPECT_TRUE(await("m_RankingBtn"));
    EXPECT_TRUE(menuButton.isChecked());
}

// A fight left in the very frame of its tap ends before it ever began: the war button takes touches again all the
// same, and the next fight is fought.
TEST_F(SkyGateJourney, AFightLeftInTheFrameOfItsTapFreesTheWarButton) {
    enter({.curGate = 3, .bestGate = 3, .relives = 1});
    ASSERT_TRUE(tap("m_BtnWar"));
    ASSERT_TRUE(isBusy());
    // Before the next frame, which would begin the fight.
    Engine::getInstance()->keyPressed(Key::Back);
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_TRUE(server().received<MsgZetaTauriFightReq>().empty()) << "the fight never began";
    ASSERT_TRUE(open(ScreenId::SkyGate));
    ASSERT_TRUE(awaitIdle());
    EXPECT_TRUE(panel().find<Button>("m_BtnWar")->isEnabled());
    forceOutcome(sandbox(), true);
    fightNextGate();
    tapNoticesAway();
    EXPECT_EQ(skyGate().getCurPassedGateId(), 4);
}

// The server starts the climb again when its day turns: the gate view follows the climb that the new day brings,
// and the war button fights its first gate.
TEST_F(SkyGateJourney, ANewDayShowsTheClimbFromItsFirstGate) {
    enter({.curGate = 3, .bestGate = 3, .relives = 1});
    expect("m_LblPassGate", "3/30 Gates");
    climb().curGate = 0;
    HandlerHeartbeat::getInstance()->dispatchEvent(HandlerHeartbeatEvent::ONE_DAY_BEGIN);
    ASSERT_TRUE(driver().awaitThat("the new day's climb", [] { return skyGate().getCurPassedGateId() == 0; }));
    ASSERT_TRUE(awaitIdle());
    EXPECT_TRUE(expect("m_LblPassGate", "0/30 Gates"));
    EXPECT_EQ(panel().getCurrentGateId(), 1);
    shot("a new day");
    forceOutcome(sandbox(), true);
    tap("m_BtnWar");
    ASSERT_TRUE(driver().awaitThat("the fight's request",
                                   [this] { return !server().received<MsgZetaTauriFightReq>().empty(); }));
    EXPECT_EQ(server().received<MsgZetaTauriFightReq>()[0].gateId, 1);
    playFight();
    tapNoticesAway();
    EXPECT_EQ(skyGate().getCurPassedGateId(), 1);
}

TEST_F(SkyGateJourney, TheButtonBesideTheTriesLeftBuysOne) {
    enter({.curGate = 3, .bestGate = 3, .relives = 0});
    ASSERT_TRUE(tap("m_PanelTitle/m_PicBattlesLeft/m_BtnAddCount"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
}

} // namespace qf
