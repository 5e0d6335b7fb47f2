#include "base/StringBuilder.h"
#include "base/events/Subscriptions.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/IButtonCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerLootPiece.h"
#include "game/shop/view/MsgBoxLootPiece.h"
#include "game/shop/view/PanelMall.h"
#include "gui/core/IWindow.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/PieceHunt.h"
#include "protocol/messages/System.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Combat.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {

class PlunderJourney : public JourneyTest {
protected:
    static constexpr int64_t kSecondsAnEventLasts = 600;

    void enter() {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(open(ScreenId::CardPieceActivity));
        await("PanelCardPieceActivityItem");
        wait(0.5f);
    }

    void search(int row) {
        tap("PanelCardPieceActivityItem[" + std::to_string(row) + "]/m_BtnSearch");
        wait(0.5f);
    }

    /// Watches the battle at full speed.
    void watchFight() {
        HandlerCombat& combat = *HandlerCombat::getInstance();
        combat.setView(nullptr);
        await("MsgBoxCombatLoading");
        driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
        awaitGone("MsgBoxCombatLoading");
    }

    /// Leaves the battle's result and the notices behind it.
    void leaveResult() {
        for (int box = 0; box < 5 && ScreenMgr::getInstance()->getCurScreenId() != ScreenId::CardPieceActivity; ++box) {
            back();
            wait(1);
        }
    }

    void playFight() {
        watchFight();
        leaveResult();
    }

    /// Opens the page of an event that ends in a few seconds.
    void enterEndingEvent(int64_t secondsLeft = 3) {
        const HandlerLootPiece& plunder = *HandlerLootPiece::getInstance();
        const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
        MsgQueryCurrentHuntActivityResult ending;
        ending.activity = {.activityId = plunder.getActivityId(),
                           .startTime = static_cast<int32_t>(now - 60),
                           .endTime = static_cast<int32_t>(now + secondsLeft)};
        for (size_t index = 0; index < ending.activity.pieces.size(); ++index) {
            const auto& piece = plunder.getActivityPieces().at(index);
            ending.activity.pieces[index] = {.pieceType = static_cast<int32_t>(piece.pieceType),
                                             .pieceDefId = piece.pieceDefId,
                                             .maxLost = piece.maxLost};
        }
        sandbox().messages().push(ending);
        ASSERT_TRUE(open(ScreenId::CardPieceActivity));
        await("PanelCardPieceActivityItem");
    }

    /// Opens the first row's targets, asks for them afresh and closes the box while they are on their way.
    void closeWhileARefreshComes() {
        search(0);
        ASSERT_TRUE(await("MsgBoxLootPiece/LootPieceTarget[0]"));
        wait(MsgBoxLootPiece::kRefreshSeconds + 1);
        server().once([](Session&, const MsgGetCardPieceHuntListReq&) {}); // Its answer is on its way.
        tap("MsgBoxLootPiece/m_BtnRefresh");
        wait(0.5f);
        tap("MsgBoxLootPiece/m_BtnClose");
    }

    /// The refresh's targets come.
    void answerTheRefresh() {
        server().withNewestSession([](Session& session) {
            MsgGetCardPieceHuntListResult list;
            list.targets.push_back({.playerId = 880002, .power = 900, .successRate = 0.5f, .name = "Ysolde"});
            session.send(list);
        });
        wait(1);
    }

    template <class Msg>
    size_t countReceived() {
        return sandbox().messages().received<Msg>().size();
    }

    /// A hunt is sent from the first target, and the box is closed while its answer is on its way.
    void huntAndCloseTheBoxBeforeTheAnswer() {
        enter();
        search(0);
        ASSERT_TRUE(await("MsgBoxLootPiece/LootPieceTarget[0]"));
        server().once([](Session&, const MsgHuntForCardPieceReq&) {});
        tap("LootPieceTarget[0]/m_BtnLoot");
        wait(0.5f);
        tap("MsgBoxLootPiece/m_BtnClose");
        wait(0.5f);
        ASSERT_FALSE(isShown("MsgBoxLootPiece"));
    }
};

TEST_F(PlunderJourney, AProtectedTargetIsRefusedAndARaidWinsPieces) {
    forceOutcome(sandbox(), true);
    enter();
    EXPECT_EQ(countReceived<MsgQueryHuntInfoReq>(), 1U);
    EXPECT_TRUE(expect("m_LblChance", "3"));
    EXPECT_TRUE(expect("PanelCardPieceActivityItem[0]/m_LblCurrNum", "12/30"));
    EXPECT_TRUE(expect("PanelCardPieceActivityItem[3]/m_LblTip", "20"));
    EXPECT_FALSE(isShown("PanelCardPieceActivityItem[1]/m_BtnRank"));
    shot("page");

    search(0);
    ASSERT_TRUE(await("MsgBoxLootPiece/LootPieceTarget[2]"));
    EXPECT_EQ(sandbox().messages().received<MsgGetCardPieceHuntListReq>().back().pieceDefId, 400);
    EXPECT_TRUE(expect("LootPieceTarget[0]/m_LblNum", "1~3"));
    EXPECT_TRUE(expect("LootPieceTarget[0]/m_LblRate", "Sure win"));
    EXPECT_TRUE(expect("LootPieceTarget[2]/m_LblRate", "Risky"));
    shot("targets");

    tap("LootPieceTarget[1]/m_BtnLoot");
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_TRUE(expect("MsgBoxReward", "under protection"));
    tap("MsgBoxReward");
    wait(0.5f);
    ASSERT_TRUE(isShown("MsgBoxLootPiece"));

    tap("LootPieceTarget[0]/m_BtnLoot");
    watchFight();
    // The victory box lists the raid's gold and honour; the pieces come as a notice behind it.
    constexpr char kCells[] = "MsgBoxCombatResult/m_PanelResultNormal/m_ListReward/PanelCombatRewardItem";
    ASSERT_TRUE(await(std::string(kCells) + "[1]"));
    expect(std::string(kCells) + "[0]", "2,000");
    expect(std::string(kCells) + "[1]", "30");
    EXPECT_FALSE(isShown("MsgBoxCombatResult/m_PanelResultSuperPvp")) << "no other mode's panel lies over them";
    wait(1); // for the box to open
    shot("victory");
    tap("MsgBoxCombatResult");
    ASSERT_TRUE(await("MsgBoxCardReward"));
    shot("pieces");
    leaveResult();
    ASSERT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardPieceActivity);
    wait(0.5f);
    EXPECT_EQ(countReceived<MsgHuntForCardPieceReq>(), 2U);
    EXPECT_TRUE(expect("m_LblChance", "2"));
    EXPECT_TRUE(expect("PanelCardPieceActivityItem[0]/m_LblCurrNum", "15/30"));
    EXPECT_FALSE(isShown("MsgBoxLootPiece"));
}

// Two taps send two hunts: the server, not the client, keeps the player to one fight at a time.
TEST_F(PlunderJourney, ASecondTapHuntsAgainAndTheServerRefusesItWhileTheFirstFightIsOn) {
    forceOutcome(sandbox(), true);
    enter();
    search(0);
    ASSERT_TRUE(await("MsgBoxLootPiece/LootPieceTarget[0]"));
    HandlerLootPiece& plunder = *HandlerLootPiece::getInstance();
    const int32_t chances = plunder.getHuntChances();
    IEventDispatcher listener;
    Subscriptions listening{listener};
    std::vector<int32_t> answers;
    listening.listen(plunder, HandlerLootPieceEvent::LOOT_TARGET_PIECE_RET,
                     [&](const HandlerLootPieceEvent& event) { answers.push_back(event.result); });
    // As two taps would, where the second comes before the first one's answer.
    EXPECT_TRUE(plunder.lootTargetPiece(880001, E_PIECE_TYPE::Card, 400));
    EXPECT_TRUE(plunder.lootTargetPiece(880001, E_PIECE_TYPE::Card, 400));
    watchFight();
    leaveResult();
    listening.clear();
    EXPECT_EQ(countReceived<MsgHuntForCardPieceReq>(), 2U);
    EXPECT_THAT(answers, testing::ElementsAre(static_cast<int32_t>(MsgHuntForCardPieceResult::Result::Ok),
                                              static_cast<int32_t>(MsgHuntForCardPieceResult::Result::InCombat)));
    // One fight, one chance spent; the refusal came after the first hunt closed its box, so nothing tells of it.
    EXPECT_EQ(plunder.getHuntChances(), chances - 1);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardPieceActivity);
    EXPECT_FALSE(isShown("MsgBoxReward"));
}

// The target list names no piece: it is the answer to the one search that waits, since no other row can be searched
// until it comes.
TEST_F(PlunderJourney, ASearchWaitsForItsTargetsBeforeAnotherRowCanBeSearched) {
    enter();
    server().once([](Session&, const MsgGetCardPieceHuntListReq&) {}); // Its answer is on its way.
    search(0);
    IWindow* other = driver().find("PanelCardPieceActivityItem[1]/m_BtnSearch");
    ASSERT_NE(other, nullptr);
    const IWindow* touched = Driver::targetAt(Driver::centreOf(*other));
    EXPECT_TRUE(touched != other && !other->contains(touched)) << "the second row's search is out of reach";
    driver().tapAt(Driver::centreOf(*other));
    wait(0.5f);
    EXPECT_EQ(countReceived<MsgGetCardPieceHuntListReq>(), 1U);

    server().withNewestSession([](Session& session) {
        MsgGetCardPieceHuntListResult list;
        list.targets.push_back({.playerId = 880002, .power = 900, .successRate = 0.5f, .name = "Ysolde"});
        session.send(list);
    });
    ASSERT_TRUE(await("MsgBoxLootPiece/LootPieceTarget[0]"));
    const auto& searches = sandbox().messages().received<MsgGetCardPieceHuntListReq>();
    ASSERT_EQ(searches.size(), 1U);
    EXPECT_EQ(searches.back().pieceDefId, 400) << "the first row's piece, whose targets the box shows";
}

TEST_F(PlunderJourney, WithoutChancesASearchOffersToBuyThem) {
    enter();
    MsgPieceHuntCounterUpdate spent;
    sandbox().messages().push(spent);
    wait(0.5f);
    EXPECT_TRUE(expect("m_LblChance", "0"));

    search(1);
    ASSERT_TRUE(await("MsgBoxBuyScroll"));
    EXPECT_EQ(countReceived<MsgGetCardPieceHuntListReq>(), 0U);
    EXPECT_TRUE(expect("MsgBoxBuyScroll/m_LblScroll", "x0"));
    shot("buy");
    tap("MsgBoxBuyScroll/m_BtnYes");
    wait(0.5f);
    EXPECT_EQ(countReceived<MsgNormalBuyReq>(), 1U);
    EXPECT_TRUE(expect("m_LblChance", "8")); // The server still counted three.

    tap("m_PanelInfo/m_BtnAddChance");
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_FALSE(isShown("MsgBoxBuyScroll"));
}

// When the time to the next free chance has run out, the purchase box closes and asks the server for nothing.
TEST_F(PlunderJourney, TheEndOfTheChancesCountdownOnlyClosesTheBox) {
    enter();
    sandbox().messages().push(MsgPieceHuntCounterUpdate{});
    wait(0.5f);
    const size_t asked = countReceived<MsgQueryHuntInfoReq>();
    search(1);
    ASSERT_TRUE(await("MsgBoxBuyScroll"));
    wait(1.5f);
    EXPECT_FALSE(isShown("MsgBoxBuyScroll"));
    EXPECT_EQ(countReceived<MsgQueryHuntInfoReq>(), asked);
}

TEST_F(PlunderJourney, TheLogAndTheRankingAreAskedForAndShown) {
    enter();
    tap("m_BtnLog");
    ASSERT_TRUE(await("MsgBoxLootPieceLog/LootPieceLogItem[1]"));
    EXPECT_EQ(countReceived<MsgQueryMyPlunderedLogReq>(), 1U);
    EXPECT_TRUE(expect("LootPieceLogItem[0]/m_LblName", "Old Fennick")); // The latest first.
    EXPECT_TRUE(expect("LootPieceLogItem[1]/m_LblNum", "X2"));
    EXPECT_FALSE(isShown("MsgBoxLootPieceLog/m_PicNoItemTip"));
    shot("log");
    tap("MsgBoxLootPieceLog/m_BtnClose");
    wait(0.5f);

    tap("PanelCardPieceActivityItem[0]/m_BtnRank");
    ASSERT_TRUE(await("PanelActivityPieceRankItem[4]"));
    EXPECT_TRUE(expect("PanelActivityPieceRankItem[0]/m_LblName", "Brannoc"));
    EXPECT_TRUE(expect("PanelActivityPieceRankItem[3]/m_LblRank", "4"));
    EXPECT_FALSE(isShown("PanelActivityPieceRankItem[3]/m_PicRankIcon"));
    EXPECT_TRUE(isShown("PanelActivityPieceRankItem[0]/m_PicRankIcon"));
    shot("ranking");
    // Each line's piece is only shown: a tap on it opens nothing.
    tap("PanelActivityPieceRankItem[0]/m_BtnCardPiece/m_BtnCardPiece");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxCardView"));
    EXPECT_FALSE(isShown("MsgBoxHeroView"));

    tap("MsgBoxActivityPieceRank/m_BtnRefresh");
    wait(0.5f);
    EXPECT_EQ(countReceived<MsgQueryHuntPieceRankReq>(), 2U);
    EXPECT_FALSE(driver().find("MsgBoxActivityPieceRank/m_BtnRefresh")->isEnabled()); // For five seconds.
}

TEST_F(PlunderJourney, TheAddCashButtonOpensThePremiumStoresRechargePage) {
    enter();
    int opened = 0;
    HandlerTrade::getInstance()->hooks.openMallUI = [&opened] {
        ++opened;
        PanelMall::open();
    };
    tap("m_PanelInfo/m_LblCash/m_BtnAddCash");
    EXPECT_TRUE(awaitScreen(ScreenId::Mall));
    EXPECT_EQ(opened, 1);
    HandlerTrade::getInstance()->hooks.openMallUI = &PanelMall::open;
}

// A plunder stamped a moment ahead of the client's reading of the server's clock happened just now, not "-5 seconds"
// ago.
TEST_F(PlunderJourney, APlunderStampedAheadOfTheClockReadsAsJustNow) {
    enter();
    server().replace([](Session& session, const MsgQueryMyPlunderedLogReq&) {
        MsgQueryMyPlunderedLogResult log;
        log.entries = {{.playerId = 880001,
                        .time = static_cast<int32_t>(HandlerHeartbeat::getInstance()->getServerTime() + 5),
                        .pieceDefId = 400,
                        .pieceCount = 1,
                        .heroId = rivalNamed("Brannoc the Bold").face,
                        .name = "Brannoc the Bold"}};
        session.send(log);
    });
    tap("m_BtnLog");
    ASSERT_TRUE(await("MsgBoxLootPieceLog/LootPieceLogItem[0]"));
    const std::string age = driver().text("LootPieceLogItem[0]/m_LblDate");
    EXPECT_EQ(age.find('-'), std::string::npos) << age;
}

// The return button asks before the editor's changes are dropped; the back key leaves the screen as on any other
// screen, without asking and without saving.
TEST_F(PlunderJourney, TheReturnButtonAsksBeforeTheDefenceDecksChangesAreDroppedAndTheBackKeyLeaves) {
    enter();
    tap("m_BtnDefend");
    ASSERT_TRUE(awaitScreen(ScreenId::ProtectPieceDeck));
    ASSERT_TRUE(await("m_PanelDeckView/ButtonCard"));
    // The group's cards are no artifacts.
    const HandlerRole& role = *HandlerRole::getInstance();
    ASSERT_NE(role.getCardInsIdByIndex(0, GameDefine::INSTANCE_SRC_LOOT_PIECE), 0);
    EXPECT_EQ(role.getArtifactInsIdByIndex(0, GameDefine::INSTANCE_SRC_LOOT_PIECE), RoleDecks::kNoArtifact);
    shot("defence");
    tap("m_PanelDeckView/m_BtnEdit");
    ASSERT_TRUE(await("m_PanelDeckEditor"));
    tap("m_ScrollCards/ButtonCardHead[0]/m_SelectAll");
    wait(0.2f);

    tap("m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon"));
    shot("question");
    tap("MsgBoxCommon/m_BtnClose");
    wait(0.5f);
    EXPECT_TRUE(isShown("m_PanelDeckEditor"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::ProtectPieceDeck);

    tap("m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    EXPECT_EQ(countReceived<MsgSetupMyDefendGroupReq>(), 1U);
    EXPECT_TRUE(isShown("m_PanelDeckView"));

    tap("m_PanelDeckView/m_BtnEdit");
    ASSERT_TRUE(await("m_PanelDeckEditor"));
    tap("m_PanelDeckEditor/m_BtnUnLoadAll");
    wait(0.2f);
    back();
    EXPECT_TRUE(awaitScreen(ScreenId::CardPieceActivity));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_EQ(countReceived<MsgSetupMyDefendGroupReq>(), 1U);
}

// The piece screen's strip shows one of the event's pieces, without a count, and a tap on it opens nothing; a piece of
// a type that names none shows no face.
TEST_F(PlunderJourney, ThePieceScreensStripShowsAPieceThatTakesNoTap) {
    struct Case {
        int32_t pieceType;
        ERewardItemType shownAs;
        std::string_view face;
    };
    constexpr int32_t kNoPieceType = 2;
    int32_t pieceType = 0;
    ASSERT_TRUE(launch());
    server().replace([&pieceType](Session& session, const MsgQueryCurrentHuntActivityReq&) {
        const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
        MsgQueryCurrentHuntActivityResult running;
        running.activity = {.startTime = static_cast<int32_t>(now - 60), .endTime = static_cast<int32_t>(now + 3'600)};
        const int32_t defId = pieceType == 1 ? 201 : 400;
        for (HuntActivityPiece& piece : running.activity.pieces)
            piece = {.pieceType = pieceType, .pieceDefId = defId, .maxLost = 5};
        session.send(running);
    });
    for (const Case& c :
         {Case{0, ERewardItemType::CardPiece, "m_BtnCardPiece"}, Case{1, ERewardItemType::HeroPiece, "m_BtnHeroPiece"},
          Case{kNoPieceType, kUnnamedPieceReward, ""}}) {
        SCOPED_TRACE(c.pieceType);
        pieceType = c.pieceType;
        ASSERT_TRUE(open(ScreenId::CardPiece));
        ASSERT_TRUE(await("m_PanelActivify/m_BtnJoin"));
        wait(0.5f);
        const auto* head = dynamic_cast<ButtonReward*>(driver().find("m_PanelActivify/m_PicHead"));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->getData().type, c.shownAs);
        EXPECT_FALSE(head->getData().showCount);
        if (!c.face.empty()) {
            ASSERT_TRUE(isShown("m_PanelActivify/m_PicHead/" + std::string(c.face)));
            tap("m_PanelActivify/m_PicHead/" + std::string(c.face));
            wait(0.5f);
            EXPECT_FALSE(isShown("MsgBoxCardView"));
            EXPECT_FALSE(isShown("MsgBoxHeroView"));
        }
        ASSERT_TRUE(goToLobby());
    }
}

TEST_F(PlunderJourney, ThePageClosesItselfOnceTheEventIsOver) {
    ASSERT_TRUE(launch());
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    MsgQueryCurrentHuntActivityResult ending;
    ending.activity = {.startTime = static_cast<int32_t>(now - 60), .endTime = static_cast<int32_t>(now + 3)};
    sandbox().messages().push(ending);
    ASSERT_TRUE(open(ScreenId::CardPieceActivity));
    EXPECT_TRUE(expect("m_LblCdTip", "0m 3s"));
    wait(4);
    EXPECT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardPieceActivity);
}

// The rows and the chances come with the page's answer alone. A page entered while that is on its way counts the
// running event's time down from its entry and stays open: the end it closes at is the event's, never a page's that
// waits.
TEST_F(PlunderJourney, APageEnteredBeforeItsAnswerStaysOpenAndIsFilledByIt) {
    ASSERT_TRUE(launch());
    server().once([](Session&, const MsgQueryHuntInfoReq&) {}); // Its answer is late.
    ASSERT_TRUE(open(ScreenId::CardPieceActivity));
    EXPECT_TRUE(expect("m_LblCdTip", "Ends in "));
    wait(2.5f);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardPieceActivity);
    EXPECT_FALSE(isShown("PanelCardPieceActivityItem")) << "no counts before the answer brings them";
    shot("before its answer");

    HandlerLootPiece::getInstance()->queryLootBaseInfo(); // Asked again, the server answers.
    ASSERT_TRUE(await("PanelCardPieceActivityItem[3]"));
    EXPECT_TRUE(expect("PanelCardPieceActivityItem[0]/m_LblCurrNum", "12/30"));
    EXPECT_TRUE(expect("m_LblChance", "3"));
}

// Entered again, the page shows the time left now, not what it showed when it was left.
TEST_F(PlunderJourney, APageEnteredAgainShowsTheTimeLeftAtOnce) {
    ASSERT_TRUE(launch());
    enterEndingEvent(kSecondsAnEventLasts);
    wait(2);
    const std::string whenLeft = driver().text("m_LblCdTip");
    ScreenMgr::getInstance()->popScreen();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(5);
    ASSERT_TRUE(open(ScreenId::CardPieceActivity));
    EXPECT_NE(driver().text("m_LblCdTip"), whenLeft);
}

// The boxes that the page opened go with it when the event's end closes it: a hunt asked for after the end would be
// for an event that is over.
TEST_F(PlunderJourney, TheEventsEndTakesThePagesBoxesWithIt) {
    ASSERT_TRUE(launch());
    enterEndingEvent();
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    MsgPieceProtectTimeUpdate protectedLonger;
    protectedLonger.protectEndTime = static_cast<int32_t>(now + 600);
    sandbox().messages().push(protectedLonger);
    search(0);
    ASSERT_TRUE(await("MsgBoxLootPiece/LootPieceTarget[0]"));
    tap("LootPieceTarget[0]/m_BtnLoot"); // The player is asked whether to give up their protection.
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    wait(4);
    EXPECT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardPieceActivity);
    EXPECT_FALSE(isShown("MsgBoxLootPiece"));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_EQ(countReceived<MsgHuntForCardPieceReq>(), 0U);
}

// The log and the ranking only tell, and what they tell stands after the event: the end takes the page and leaves them.
TEST_F(PlunderJourney, TheLogAndTheRankingOutlastTheEventsEnd) {
    ASSERT_TRUE(launch());
    const std::pair<const char*, const char*> boxes[] = {
        {"m_BtnLog", "MsgBoxLootPieceLog"}, {"PanelCardPieceActivityItem[0]/m_BtnRank", "MsgBoxActivityPieceRank"}};
    for (const auto& [button, box] : boxes) {
        SCOPED_TRACE(box);
        enterEndingEvent();
        tap(button);
        ASSERT_TRUE(await(box));
        wait(4);
        EXPECT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardPieceActivity);
        EXPECT_TRUE(isShown(box));
        shot(box);
        tap(std::string(box) + "/m_BtnClose");
        awaitGone(box);
    }
}

// Chances and protection bought are this event's: the boxes that offer them go with the page at the event's end.
TEST_F(PlunderJourney, TheEventsEndTakesItsPurchasesWithIt) {
    ASSERT_TRUE(launch());
    const std::pair<const char*, const char*> offers[] = {
        {"m_PanelInfo/m_LblChance/m_BtnAddChance", "MsgBoxBuyScroll/m_BtnYes"},
        {"m_PanelInfo/m_LblProtectTime/m_BtnAddProtectTime", "MsgBoxCommon/m_BtnYes"}};
    for (const auto& [button, purchase] : offers) {
        SCOPED_TRACE(button);
        enterEndingEvent();
        MsgPieceHuntCounterUpdate spent; // No chances left, and the next free one is far off.
        spent.nextFreeChanceTime = static_cast<int32_t>(HandlerHeartbeat::getInstance()->getServerTime() + 3600);
        sandbox().messages().push(spent);
        wait(0.5f);
        tap(button);
        ASSERT_TRUE(await(purchase));
        wait(4);
        EXPECT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardPieceActivity);
        EXPECT_FALSE(isShown(purchase)) << "a purchase offered for an event that is over";
        EXPECT_EQ(countReceived<MsgNormalBuyReq>(), 0U);
    }
}

// A hunt that the server accepts has spent a chance and started its battle, so the battle plays even where the box was
// closed before the answer came.
TEST_F(PlunderJourney, AHuntAcceptedAfterItsBoxClosedStillPlaysItsBattle) {
    ASSERT_NO_FATAL_FAILURE(huntAndCloseTheBoxBeforeTheAnswer());

    server().withNewestSession([this](Session& session) {
        session.send(MsgHuntForCardPieceResult());
        startFight(sandbox(), session,
                   {.type = static_cast<int32_t>(CombatType::Rob),
                    .enemy = rivalNamed("Ysolde").lineUp(int64_t{880002}, {501, 601, 701})});
    });
    playFight();
    EXPECT_FALSE(isShown("MsgBoxLootPiece"));
}

// A refused hunt changes nothing, so a box that was closed before the refusal came does not tell of it.
TEST_F(PlunderJourney, ARefusalAfterItsBoxClosedIsNotTold) {
    ASSERT_NO_FATAL_FAILURE(huntAndCloseTheBoxBeforeTheAnswer());

    server().withNewestSession([](Session& session) {
        MsgHuntForCardPieceResult refused;
        refused.result = MsgHuntForCardPieceResult::Result::InCombat;
        session.send(refused);
    });
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxReward"));
}

// A log line that showed a known piece shows nothing of it once the next log names a piece that no table holds.
TEST_F(PlunderJourney, AReusedLogLineKeepsNothingOfThePieceItShowedBefore) {
    enter();
    const auto logOf = [this](int32_t pieceDefId) -> const IButtonCard* {
        server().once([pieceDefId](Session& session, const MsgQueryMyPlunderedLogReq&) {
            MsgQueryMyPlunderedLogResult log;
            log.entries = {{.playerId = 880001,
                            .time = static_cast<int32_t>(HandlerHeartbeat::getInstance()->getServerTime()),
                            .pieceDefId = pieceDefId,
                            .pieceCount = 2,
                            .name = "Brannoc the Bold"}};
            session.send(log);
        });
        tap("m_BtnLog");
        await("MsgBoxLootPieceLog/LootPieceLogItem[0]");
        wait(0.5f);
        return dynamic_cast<const IButtonCard*>(driver().find("LootPieceLogItem[0]/m_BtnCardPiece"));
    };
    const IButtonCard* piece = logOf(400);
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->getCardData().getType(), nullptr);
    tap("MsgBoxLootPieceLog/m_BtnClose");
    awaitGone("MsgBoxLootPieceLog");

    piece = logOf(987654);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getCardData().getType(), nullptr) << "the line kept the piece of the entry before";
}

// The most chances that the server set stands through an event that ends and the next that begins in one session,
// however often the lists of what may be sold or fed asked what stands in the defence group between the two.
TEST_F(PlunderJourney, TheServersMostChancesOutlastsTheEndOfAnEvent) {
    ASSERT_TRUE(launch());
    MsgQueryGlobalConfigResult config;
    config.piecePlunderChancesPerBuy = 7;
    sandbox().messages().push(config);
    const HandlerLootPiece& plunder = *HandlerLootPiece::getInstance();
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    MsgQueryCurrentHuntActivityResult event;
    event.activity = {.activityId = plunder.getActivityId(),
                      .startTime = static_cast<int32_t>(now - 600),
                      .endTime = static_cast<int32_t>(now - 60)};
    for (size_t index = 0; index < event.activity.pieces.size(); ++index) {
        const auto& piece = plunder.getActivityPieces().at(index);
        event.activity.pieces[index] = {
            .pieceType = static_cast<int32_t>(piece.pieceType), .pieceDefId = piece.pieceDefId, .maxLost = 9};
    }
    sandbox().messages().push(event);
    wait(0.5f);
    HandlerRole::getInstance()->getEquippedCard(); // The event is over: its group holds nothing back.

    event.activity.endTime = static_cast<int32_t>(now + 3'600);
    sandbox().messages().push(event);
    ASSERT_TRUE(open(ScreenId::CardPieceActivity));
    await("PanelCardPieceActivityItem");
    sandbox().messages().push(MsgPieceHuntCounterUpdate());
    wait(0.5f);
    tap("m_PanelInfo/m_BtnAddChance");
    ASSERT_TRUE(await("MsgBoxBuyScroll"));
    EXPECT_TRUE(expect("MsgBoxBuyScroll", "You can hold up to 7"));
}

// The defence is a hero and cards: the server keeps no artifacts of it, so neither its view nor its editor leads to
// artifacts, whose edit would have done nothing, and whose choice the save would have dropped.
TEST_F(PlunderJourney, TheDefenceDeckIsAHeroAndCardsInItsViewAndEditorAlike) {
    enter();
    tap("m_BtnDefend");
    ASSERT_TRUE(awaitScreen(ScreenId::ProtectPieceDeck));
    ASSERT_TRUE(await("m_PanelDeckView/ButtonCard"));
    EXPECT_FALSE(isShown("m_PanelDeckView/m_BtnView"));
    // The group's cards are the player's own and show as such.
    const auto* first = dynamic_cast<const IButtonCard*>(driver().find("m_PanelDeckView/ButtonCard"));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->getCardData().m_llInsId, 0);
    EXPECT_GT(first->getCardData().m_iDefID, 0);
    const auto figure = [this](std::string_view panel, std::string_view label) {
        return driver().find(formatText("#0/#1", panel, label))->getShownText();
    };
    const std::string power = figure("m_PanelDeckView", "m_LblPower");
    const std::string hitPoints = figure("m_PanelDeckView", "m_LblHp");
    tap("m_PanelDeckView/m_BtnEdit");
    ASSERT_TRUE(await("m_PanelDeckEditor"));
    EXPECT_FALSE(isShown("m_PanelDeckEditor/m_BtnEdit"));
    // The defence hero is one of the player's own, and counts in the editor's totals as in the view's.
    EXPECT_EQ(figure("m_PanelDeckEditor", "m_LblPower"), power);
    EXPECT_EQ(figure("m_PanelDeckEditor", "m_LblHp"), hitPoints);
    shot("editor");
}

// The targets that a refresh asked for belong to the box: closed while they came, it stays closed, and the page's next
// search opens it as ever.
TEST_F(PlunderJourney, ARefreshAnsweredAfterItsBoxClosedLeavesItClosed) {
    enter();
    closeWhileARefreshComes();
    ASSERT_TRUE(awaitGone("MsgBoxLootPiece"));

    answerTheRefresh();
    EXPECT_FALSE(isShown("MsgBoxLootPiece"));
    EXPECT_FALSE(isShown("MsgBoxReward"));

    search(1);
    EXPECT_TRUE(await("MsgBoxLootPiece/LootPieceTarget[0]"));
}

// The targets may come afresh while the player is asked about the protection: the yes hunts the one that was tapped,
// not whoever its row shows by then.
TEST_F(PlunderJourney, AYesGivenAfterTheTargetsCameAfreshHuntsTheTappedTarget) {
    enter();
    MsgPieceProtectTimeUpdate protectedForAWhile;
    protectedForAWhile.protectEndTime = static_cast<int32_t>(HandlerHeartbeat::getInstance()->getServerTime() + 600);
    sandbox().messages().push(protectedForAWhile);
    wait(0.2f);
    search(0);
    ASSERT_TRUE(await("MsgBoxLootPiece/LootPieceTarget[0]"));
    ASSERT_EQ(driver().text("LootPieceTarget[0]/m_LblName"), "Brannoc the Bold");
    wait(MsgBoxLootPiece::kRefreshSeconds + 1);
    server().once([](Session&, const MsgGetCardPieceHuntListReq&) {}); // Its answer is on its way.
    tap("MsgBoxLootPiece/m_BtnRefresh");
    wait(0.5f);
    tap("LootPieceTarget[0]/m_BtnLoot");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));

    answerTheRefresh();
    ASSERT_EQ(driver().text("LootPieceTarget[0]/m_LblName"), "Ysolde");
    server().once([](Session&, const MsgHuntForCardPieceReq&) {});
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    const auto hunts = sandbox().messages().received<MsgHuntForCardPieceReq>();
    ASSERT_EQ(hunts.size(), 1U);
    EXPECT_EQ(hunts.front().playerId, 880001);
}

// The event's end takes the page while a refresh is on its way: its answer, heard by nobody, is not mistaken for the
// first search of the next event.
TEST_F(PlunderJourney, ARefreshOutlivedByItsPageLeavesTheNextSearchItsBox) {
    ASSERT_TRUE(launch());
    enterEndingEvent(MsgBoxLootPiece::kRefreshSeconds + 4);
    closeWhileARefreshComes();
    wait(4);
    ASSERT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::CardPieceActivity);
    answerTheRefresh();

    enterEndingEvent(kSecondsAnEventLasts);
    wait(0.5f);
    search(1);
    EXPECT_TRUE(await("MsgBoxLootPiece/LootPieceTarget[0]"));
}

// A save that the group's rules refuse keeps the editor and its draft, under the rule's message; a screen opened over
// the editor, such as the store, leaves the draft as it was on the way back.
TEST_F(PlunderJourney, TheDefenceEditorsDraftOutlivesARefusedSaveAndAScreenOverIt) {
    enter();
    tap("m_BtnDefend");
    ASSERT_TRUE(awaitScreen(ScreenId::ProtectPieceDeck));
    ASSERT_TRUE(await("m_PanelDeckView/ButtonCard"));
    tap("m_PanelDeckView/m_BtnEdit");
    ASSERT_TRUE(await("m_PanelDeckEditor"));
    const std::string saved = driver().find("m_PanelDeckEditor/m_LblPower")->getShownText();
    tap("m_PanelDeckEditor/m_BtnUnLoadAll");
    wait(0.3f);
    const std::string draft = driver().find("m_PanelDeckEditor/m_LblPower")->getShownText();
    ASSERT_NE(draft, saved);
    tap("m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes"); // The group holds no card.
    wait(0.5f);
    EXPECT_EQ(countReceived<MsgSetupMyDefendGroupReq>(), 0U);
    EXPECT_TRUE(isShown("m_PanelDeckEditor"));
    EXPECT_FALSE(isShown("m_PanelDeckView"));
    EXPECT_EQ(driver().find("m_PanelDeckEditor/m_LblPower")->getShownText(), draft);
    ASSERT_TRUE(isShown("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnOk");
    wait(0.3f);
    tap("m_TitleBar/m_BtnAddCash");
    ASSERT_TRUE(awaitScreen(ScreenId::Mall));
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::ProtectPieceDeck));
    wait(0.5f);
    ASSERT_TRUE(isShown("m_PanelDeckEditor"));
    EXPECT_EQ(driver().find("m_PanelDeckEditor/m_LblPower")->getShownText(), draft);
}

} // namespace qf
