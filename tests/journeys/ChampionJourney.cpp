#include "base/Translate.h"
#include "game/cards/view/IButtonHero.h"
#include "game/champion/model/ChampionConfig.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/champion/view/MsgBoxChampionBet.h"
#include "game/champion/view/MsgBoxChampionScoreBuffInfo.h"
#include "game/champion/view/ScreenChampion.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/IApplication.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerChat.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/core/IWindow.h"
#include "gui/core/UiSystem.h"
#include "protocol/messages/BettingTournament.h"
#include "protocol/messages/Session.h"
#include "protocol/records/Kinds.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Champion.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

/// The veteran's first cards and heroes.
constexpr int64_t kFirstCard = 1;
constexpr int kFirstHero = 1;
/// Below the sign-up's level, and at it.
constexpr int32_t kVeteranLevel = 30;
constexpr int32_t kSignUpLevel = 35;

class ChampionJourney : public JourneyTest {
protected:
    SandboxTournament& tournament() { return tournamentOf(sandbox()); }
    HandlerChampion& champion() { return *HandlerChampion::getInstance(); }

    /// From the lobby's own button. The client asks for no summary: the pages ask for their lists at the server's
    /// next one, and their countdowns take up the answers at the second after.
    void enterTournament() {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(await("m_BtnTournament"));
        wait(1);
        tap("m_BtnTournament");
        ASSERT_TRUE(awaitScreen(ScreenId::Champion));
        pushTournament(sandbox());
        wait(2);
    }

    /// What a label shows now, to see a countdown run on.
    std::string labelText(std::string_view path) {
        auto* label = dynamic_cast<RichLabel*>(driver().find(path));
        return label ? label->getText() : std::string();
    }

    void press(std::string_view path) {
        tap(path);
        wait(0.2f);
    }

    /// The bet box on the first fighter of the finals' first semi-final.
    void openSemiFinalBet() {
        enterTournament();
        ASSERT_TRUE(await("m_PanelFinals/m_BtnDetail41"));
        tap("m_PanelFinals/m_BtnDetail41");
        ASSERT_TRUE(await("PanelChampionGroupDetail/m_Panel1/m_BtnBet0"));
        tap("PanelChampionGroupDetail/m_Panel1/m_BtnBet0");
        ASSERT_TRUE(await("MsgBoxChampionBet/m_BtnOk"));
    }

    /// The bet box on the first player of the champion bets.
    void openChampionBet() {
        enterTournament();
        ASSERT_TRUE(await("m_PanelRight/m_BtnMyBet"));
        tap("m_PanelRight/m_BtnMyBet");
        ASSERT_TRUE(await("PanelChampionMyBet/m_TabBar/m_BtnChampion"));
        tap("PanelChampionMyBet/m_TabBar/m_BtnChampion");
        ASSERT_TRUE(await("PanelChampionMyBet/PanelChampionMyBetUserItem[0]/m_BtnBet"));
        tap("PanelChampionMyBet/PanelChampionMyBetUserItem[0]/m_BtnBet");
        ASSERT_TRUE(await("MsgBoxChampionBet/m_BtnOk"));
    }

    /// The finals' bracket fought out to this round, as the client next hears it.
    void playFinalsTo(int32_t round) {
        tournament().round = round;
        champion().requestGetDivision(HandlerChampion::DIV_FINALS);
        wait(1);
    }

    /// A refusal's notice is the text of its own code, and the text speaks of what was refused.
    void dismissRefusal(std::string_view key, std::string_view words) {
        ASSERT_TRUE(await("MsgBoxReward"));
        EXPECT_TRUE(expect("MsgBoxReward", tr(key)));
        EXPECT_TRUE(expect("MsgBoxReward", words));
        dismissNotice();
    }

    /// A hero and a card in each of the three groups, and the groups confirmed.
    void fillGroups() {
        for (int group = 0; group < HandlerChampion::kGroups; ++group) {
            press("m_TabHeroes");
            press(itemOf("m_ScrollHeros", "ButtonHeroHead", "m_Btn_HeroRight", kFirstHero + group) + "/m_SelectAll");
            press("m_TabCards");
            press(itemOf("m_ScrollCards", "ButtonCardHead", "m_Btn_CardRight", kFirstCard + group) + "/m_SelectAll");
            if (group + 1 < HandlerChampion::kGroups)
                press("m_BtnNextDef");
        }
        press("m_BtnConfirm");
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
        tap("MsgBoxCommon/m_BtnYes");
    }
};

// During the divisions and the finals the lobby's marquee calls for bets once, and the chat keeps the call.
TEST_F(ChampionJourney, TheFinalsCallCrossesTheLobbysMarqueeOnceAndStaysInTheChat) {
    tournament().stage = HandlerChampion::STAGE_DIVISIONS;
    ASSERT_TRUE(launch());
    // The call comes as often as the content's definitions say.
    const int interval = DefineConfig::getInstance()->WQXFinalNotice;
    ASSERT_GT(interval, 0);
    const std::string call = tr("NOTICE_WQX_FINAL");
    const auto* strip = driver().find("ScreenLobby/m_PanelNotice");
    const auto* label = driver().find("ScreenLobby/m_PanelNotice/m_LblNotice");
    ASSERT_TRUE(strip && label);
    int passes = 0;
    bool wasShown = false;
    // The strip shows while a pass runs.
    const auto count = [&] {
        const bool shown = strip->isVisible() && label->getShownText().find(call) != std::string::npos;
        passes += shown && !wasShown ? 1 : 0;
        wasShown = shown;
    };
    ASSERT_TRUE(driver().awaitThat(
        "the call",
        [&] {
            count();
            return passes == 1;
        },
        2.0 * interval));
    wait(2);
    shot("marquee");
    ASSERT_TRUE(driver().awaitThat(
        "the end of the call's pass",
        [&] {
            count();
            return !wasShown;
        },
        60));
    for (int frame = 0; frame < 60; ++frame) {
        wait(0.1f);
        count();
    }
    EXPECT_EQ(passes, 1);
    std::string chat;
    if (const HandlerChat::Channel* channel =
            HandlerChat::getInstance()->getChannelChatInfo(static_cast<int32_t>(E_CHAT_CHANNEL::System)))
        for (const auto& [id, line] : *channel)
            chat += line->text + "\n";
    EXPECT_THAT(chat, testing::HasSubstr(call));
}

TEST_F(ChampionJourney, SigningUpNeedsTheLevelAndThenRegistersThreeGroups) {
    tournament().stage = HandlerChampion::STAGE_SIGN_UP;
    playerOf(sandbox()).setLevel(kVeteranLevel);
    enterTournament();
    EXPECT_TRUE(expect("m_PanelSignUp/m_LblTime", "Sign-up ends in"));
    EXPECT_TRUE(expect("m_LstRegister", "Aldric"));
    // Another player's name is shown as written, not read as markup.
    EXPECT_TRUE(expect("m_LstRegister", "<Rook & Ivy>"));
    shot("sign-up");
    // The rankings open from the sign-up too, with nothing to claim yet.
    tap("m_PanelSignUp/m_BtnRank");
    ASSERT_TRUE(await("MsgBoxChampionRankList/PanelChampionRankItem[2]"));
    wait(1);
    EXPECT_TRUE(expect("MsgBoxChampionRankList/m_PanelSelf", "My place: not ranked"));
    EXPECT_FALSE(isShown("MsgBoxChampionRankList/m_PanelSelf/m_BtnGetAward"));
    tap("MsgBoxChampionRankList/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxChampionRankList"));

    tap("m_PanelSignUp/m_BtnSignUp");
    ASSERT_TRUE(await("MsgBoxCommon"));
    EXPECT_TRUE(expect("MsgBoxCommon", "Reach the level of the tournament"));
    dismissBoxes();
    EXPECT_TRUE(sandbox().messages().received<MsgWQXSetCardGroupReq>().empty());
    // The page stays usable: another player's groups are shown.
    tap("m_LstRegister/PanelChapionRegisterItem[1]/m_BtnDeck");
    ASSERT_TRUE(await("PanelCommonThreeDeckView"));
    back();
    ASSERT_TRUE(awaitGone("PanelCommonThreeDeckView"));
    back();
    ASSERT_TRUE(await("m_BtnTournament"));

    playerOf(sandbox()).setLevel(kSignUpLevel);
    relaunch();
    ASSERT_TRUE(await("m_BtnTournament"));
    wait(1);
    tap("m_BtnTournament");
    ASSERT_TRUE(awaitScreen(ScreenId::Champion));
    tap("m_PanelSignUp/m_BtnSignUp");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
    fillGroups();
    ASSERT_TRUE(awaitScreen(ScreenId::Champion));
    wait(1);
    const auto sent = sandbox().messages().received<MsgWQXSetCardGroupReq>();
    ASSERT_EQ(sent.size(), 1U);
    for (const WQXCardGroup& group : sent[0].groups)
        EXPECT_GT(group.heroId, 0);
    EXPECT_TRUE(champion().isSignedUp());
    EXPECT_TRUE(expect("m_PanelSignUp/m_BtnSignUp", "Change groups"));
    shot("signed up");

    // A game started again still holds the groups: their cards are in use, and the editor opens on them.
    relaunch();
    ASSERT_TRUE(await("m_BtnTournament"));
    wait(1);
    ASSERT_EQ(champion().getSelfCard().size(), 3U);
    const std::set<int> inUse = HandlerRole::getInstance()->getEquippedCard();
    for (const WQXCardGroup& group : sent[0].groups) {
        for (const int32_t card : group.cardIds)
            EXPECT_TRUE(inUse.contains(card)) << card;
    }
}

TEST_F(ChampionJourney, GroupsSavedAfterTheSignUpEndedAreNotSent) {
    tournament().stage = HandlerChampion::STAGE_SIGN_UP;
    tournament().signUpLeft = 5;
    playerOf(sandbox()).setLevel(kSignUpLevel);
    enterTournament();
    tap("m_PanelSignUp/m_BtnSignUp");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
    // The sign-up ends while the groups are being made; the client hears of it at its moment.
    tournament().stage = HandlerChampion::STAGE_AUDITION;
    wait(7);
    EXPECT_TRUE(champion().isStage(HandlerChampion::STAGE_AUDITION));
    fillGroups();
    ASSERT_TRUE(await("MsgBoxCommon"));
    EXPECT_TRUE(expect("MsgBoxCommon", "The sign-up is over"));
    dismissBoxes();
    ASSERT_TRUE(awaitScreen(ScreenId::Champion));
    wait(1);
    EXPECT_TRUE(sandbox().messages().received<MsgWQXSetCardGroupReq>().empty());
    // The audition's page is up; the sign-up's shows the end and the groups.
    tap("m_TabBar/m_BtnSignUp");
    wait(0.5f);
    EXPECT_TRUE(expect("m_PanelSignUp/m_LblTime", "The sign-up is over"));
    EXPECT_TRUE(expect("m_PanelSignUp/m_BtnSignUp", "My groups"));
}

TEST_F(ChampionJourney, TheRankingsOfARestartedGameShowNoRowOfTheTournamentItForgot) {
    tournament().stage = HandlerChampion::STAGE_SIGN_UP;
    enterTournament();
    tap("m_PanelSignUp/m_BtnRank");
    ASSERT_TRUE(await("MsgBoxChampionRankList/PanelChampionRankItem[2]"));
    tap("MsgBoxChampionRankList/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxChampionRankList"));

    // The box outlives the restart, the tournament's tables do not: until they come again it has no rows, and no
    // medal of a rank that nobody holds.
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(await("m_BtnTournament"));
    wait(1);
    tap("m_BtnTournament");
    ASSERT_TRUE(awaitScreen(ScreenId::Champion));
    wait(1);
    sandbox().messages().loseAnswerOnce<MsgWQXGetRewardCfg>();
    tap("m_PanelSignUp/m_BtnRank");
    ASSERT_TRUE(await("MsgBoxChampionRankList"));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxChampionRankList/PanelChampionRankItem[0]"));
    // The reconnect brings the tables, and the rows with them.
    ASSERT_TRUE(await("MsgBoxChampionRankList/PanelChampionRankItem[2]"));
    EXPECT_TRUE(expect("MsgBoxChampionRankList/PanelChampionRankItem[2]", "Top 4"));
}

// The rankings keep the tab the player chose, across a restart of the game too.
TEST_F(ChampionJourney, TheRankingsOpenOnTheTabLastChosenAlsoAfterARestart) {
    tournament().stage = HandlerChampion::STAGE_SIGN_UP;
    enterTournament();
    tap("m_PanelSignUp/m_BtnRank");
    ASSERT_TRUE(await("MsgBoxChampionRankList/m_TabBar/m_BtnAllServer"));
    tap("MsgBoxChampionRankList/m_TabBar/m_BtnAllServer");
    ASSERT_TRUE(await("MsgBoxChampionRankList/PanelChampBetRankItem[0]"));
    wait(1);
    ASSERT_TRUE(tap("MsgBoxChampionRankList/m_BtnClose"));
    ASSERT_TRUE(awaitGone("MsgBoxChampionRankList"));

    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(await("m_BtnTournament"));
    wait(1);
    tap("m_BtnTournament");
    ASSERT_TRUE(awaitScreen(ScreenId::Champion));
    wait(1);
    tap("m_PanelSignUp/m_BtnRank");
    ASSERT_TRUE(await("MsgBoxChampionRankList"));
    const auto* tabs = dynamic_cast<const TabBar*>(driver().find("MsgBoxChampionRankList/m_TabBar"));
    ASSERT_NE(tabs, nullptr);
    constexpr int kBetRankTab = 1;
    EXPECT_EQ(tabs->getCurrentTab(), kBetRankTab);
    // The bet ranking is asked for again, and its rows come.
    tap("MsgBoxChampionRankList/m_TabBar/m_BtnAllServer");
    EXPECT_TRUE(await("MsgBoxChampionRankList/PanelChampBetRankItem[0]"));
    wait(1);
    shot("bet ranking after a restart");
}

TEST_F(ChampionJourney, TheAuditionListsThePlayersFightsAndAStageBeyondItOpensTheFinals) {
    tournament().stage = HandlerChampion::STAGE_AUDITION;
    tournament().signedUp = true;
    enterTournament();
    ASSERT_TRUE(await("m_PanelAudition"));
    EXPECT_TRUE(expect("m_PanelAudition/m_LblTip", "Next fight in"));
    // The countdown runs on by the second.
    const std::string tip = labelText("m_PanelAudition/m_PanelGet/m_LblTip");
    wait(2);
    EXPECT_NE(labelText("m_PanelAudition/m_PanelGet/m_LblTip"), tip);
    EXPECT_TRUE(expect("m_LstAudition", "1m ago"));
    EXPECT_TRUE(expect("m_LstAudition", "A fight still to come"));
    shot("audition");
    // The finals are not reached yet.
    EXPECT_FALSE(driver().find("m_TabBar/m_BtnFinals")->isEnabled());

    tournament().stage = HandlerChampion::STAGE_DIVISIONS;
    pushTournament(sandbox());
    wait(1);
    EXPECT_EQ(champion().getStage(), HandlerChampion::STAGE_DIVISIONS);
    EXPECT_TRUE(driver().find("m_TabBar/m_BtnFinals")->isEnabled());
    // The audition's page, looked at again, no longer counts down to a fight.
    tap("m_TabBar/m_BtnAudition");
    wait(1);
    EXPECT_TRUE(expect("m_PanelAudition/m_LblTip", "The audition is over"));
}

TEST_F(ChampionJourney, AShorterAuditionListGivesUpItsFirstLinesAndCoversTheLastOnesForFightsToCome) {
    tournament().stage = HandlerChampion::STAGE_AUDITION;
    tournament().signedUp = true;
    constexpr int kFought = 5;
    constexpr int kToCome = 2;
    sandbox().messages().once([](Session& session, const MsgWQXGetAuditionInfoReq&) {
        MsgWQXAuditionInfo answer;
        for (int report = 0; report < kFought; ++report) {
            answer.reports.push_back({.opponentId = 880100 + report,
                                      .opponentName = "Rival" + std::to_string(report),
                                      .heroId = kFirstHero,
                                      .level = kSignUpLevel,
                                      .power = 1000,
                                      .outcome = report % 2,
                                      .fightTime = std::time(nullptr) - 120});
        }
        session.send(answer);
    });
    enterTournament();
    ASSERT_TRUE(await("m_PanelAudition"));
    ASSERT_TRUE(expect("m_LstAudition", "Rival4"));
    // Two fights still to come: each cover leaves its line as the fight it showed before left it.
    sandbox().messages().once([](Session& session, const MsgWQXGetAuditionInfoReq&) {
        MsgWQXAuditionInfo answer;
        answer.reports.assign(kToCome, {.opponentId = 0, .fightTime = 0});
        session.send(answer);
    });
    champion().requestGetAuditionReport();
    ASSERT_TRUE(driver().awaitThat("two lines", [this] {
        IWindow* list = driver().find("m_LstAudition");
        return list && list->getChildCount() == kToCome;
    }));
    IWindow* list = driver().find("m_LstAudition");
    for (int line = 0; line < kToCome; ++line) {
        const std::string path = "m_LstAudition/PanelChampionAuditionItem[" + std::to_string(line) + "]";
        EXPECT_TRUE(isShown(path + "/m_Panel1")) << line;
        EXPECT_THAT(labelText(path + "/m_LblName"),
                    testing::HasSubstr("Rival" + std::to_string(kFought - kToCome + line)));
    }
    EXPECT_EQ(list->getChildCount(), kToCome);
    shot("audition shortened to fights to come");
}

TEST_F(ChampionJourney, ThePagesFollowTheTournamentFromTheEndOfTheEntryToTheEndOfTheExit) {
    tournament().stage = HandlerChampion::STAGE_AUDITION;
    tournament().signedUp = true;
    enterTournament();
    ASSERT_TRUE(expect("m_LstAudition", "1m ago"));
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenChampion>();
    ASSERT_NE(screen, nullptr);
    const auto reportsOf = [](std::string_view name) {
        MsgWQXAuditionInfo answer;
        answer.reports = {{.opponentId = 880200,
                           .opponentName = std::string(name),
                           .heroId = kFirstHero,
                           .level = kSignUpLevel,
                           .power = 1000,
                           .outcome = 1,
                           .fightTime = std::time(nullptr) - 120}};
        answer.auditionFightTime = std::time(nullptr) + 600;
        return answer;
    };
    const auto firstName = [&] {
        IWindow* list = screen->find("m_PanelAudition/m_LstAudition");
        IWindow* line = list && list->getChildCount() > 0 ? list->getChildByIndex(0) : nullptr;
        auto* label = line ? dynamic_cast<RichLabel*>(line->find("m_LblName")) : nullptr;
        return label ? label->getText() : std::string();
    };
    const auto heard = [&](std::string_view name) {
        return driver().awaitThat("the reports", [&] {
            return champion().getAuditionReports().size() == 1 &&
                   champion().getAuditionReports()[0].opponentName == name;
        });
    };
    // Reports that come while the screen goes out are still drawn.
    tap("m_BtnReturn");
    sandbox().messages().push(reportsOf("Latecomer"));
    ASSERT_TRUE(heard("Latecomer"));
    ASSERT_TRUE(screen->isAnimate()) << "the exit is over";
    EXPECT_THAT(firstName(), testing::HasSubstr("Latecomer"));
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(1);

    // Coming back, the page shows what it showed until the screen is in, and then what the tournament holds.
    const std::string shownBefore = firstName();
    ASSERT_THAT(shownBefore, testing::Not(testing::HasSubstr("Newcomer")));
    tap("m_BtnTournament");
    sandbox().messages().push(reportsOf("Newcomer"));
    ASSERT_TRUE(heard("Newcomer"));
    ASSERT_TRUE(screen->isAnimate()) << "the entry is over";
    EXPECT_EQ(firstName(), shownBefore);
    ASSERT_TRUE(awaitScreen(ScreenId::Champion));
    EXPECT_TRUE(driver().awaitThat("the held reports", [&] {
        const std::vector<WQXAuditionFightReport>& held = champion().getAuditionReports();
        return !held.empty() && firstName().find(held[0].opponentName) != std::string::npos;
    }));
}

TEST_F(ChampionJourney, AFightBetShowsItsOddsAndWinningsAndIsRefusedOverTheLimit) {
    playerOf(sandbox()).balances[money_type::Cash] = 90000;
    enterTournament();
    ASSERT_TRUE(await("m_PanelFinals/m_Panel0/m_Lst/m_LblName"));
    shot("finals");
    tap("m_PanelFinals/m_BtnDetail41");
    ASSERT_TRUE(await("PanelChampionGroupDetail/m_Panel1/m_BtnBet0"));
    EXPECT_TRUE(expect("PanelChampionGroupDetail", "No bet of yours"));
    shot("group detail");
    tap("PanelChampionGroupDetail/m_Panel1/m_BtnBet0");
    ASSERT_TRUE(await("MsgBoxChampionBet"));
    const WQXFightRecord* fight = champion().getFightReport(HandlerChampion::DIV_FINALS, 41);
    ASSERT_NE(fight, nullptr);
    const int32_t odds = fight->fighter1.odds;
    EXPECT_TRUE(expect("MsgBoxChampionBet/m_LblOdds", ChampionRules::oddsText(odds)));
    EXPECT_TRUE(expect("MsgBoxChampionBet/m_LblReward", std::to_string(ChampionRules::winnings(100, odds))));
    shot("bet box");

    // Over the limit that the server sets.
    tap("MsgBoxChampionBet/m_LblAmount");
    driver().type("\b\b\b50000");
    wait(0.5f);
    EXPECT_TRUE(expect("MsgBoxChampionBet/m_LblReward", std::to_string(ChampionRules::winnings(50000, odds))));
    tap("MsgBoxChampionBet/m_BtnOk");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    dismissNotice("That is more than a bet may be.");
    EXPECT_TRUE(expect("PanelChampionGroupDetail", "No bet of yours"));

    // The screen stays usable: a bet within the limit is taken.
    tap("PanelChampionGroupDetail/m_Panel1/m_BtnBet0");
    ASSERT_TRUE(await("MsgBoxChampionBet"));
    tap("MsgBoxChampionBet/m_BtnAdd");
    wait(0.2f);
    EXPECT_TRUE(expect("MsgBoxChampionBet/m_LblAmount", "200"));
    tap("MsgBoxChampionBet/m_BtnOk");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    // The stake is in the premium currency, which the question names as the store does.
    EXPECT_TRUE(expect("MsgBoxCommon", "Bet 200 diamonds on this fighter?"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitGone("MsgBoxChampionBet"));
    wait(1);
    EXPECT_TRUE(expect("PanelChampionGroupDetail", "Your bet: 200"));
    shot("bet taken");
    const auto bets = sandbox().messages().received<MsgWQXBetReq>();
    ASSERT_EQ(bets.size(), 2U);
    EXPECT_EQ(bets[1].amount, 200);
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::Cash], 90000 - 200);
    back();
    ASSERT_TRUE(await("m_PanelFinals/m_BtnDetail41"));
}

TEST_F(ChampionJourney, ABetNotConfirmedLeavesTheBoxAndSendsNothing) {
    playerOf(sandbox()).balances[money_type::Cash] = 90000;
    ASSERT_NO_FATAL_FAILURE(openSemiFinalBet());
    // No, the back key and a break each answer the question without betting.
    tap("MsgBoxChampionBet/m_BtnOk");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    tap("MsgBoxCommon/m_BtnNo");
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));
    EXPECT_TRUE(isShown("MsgBoxChampionBet"));
    tap("MsgBoxChampionBet/m_BtnOk");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    back();
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));
    EXPECT_TRUE(isShown("MsgBoxChampionBet"));
    tap("MsgBoxChampionBet/m_BtnOk");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    sandbox().messages().cut();
    wait(3);
    dismissBoxes();
    wait(2);
    EXPECT_TRUE(sandbox().messages().received<MsgWQXBetReq>().empty());
    // The back key then takes the box away, and the screen stays.
    ASSERT_TRUE(isShown("MsgBoxChampionBet"));
    back();
    ASSERT_TRUE(awaitGone("MsgBoxChampionBet"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Champion);
    EXPECT_TRUE(sandbox().messages().received<MsgWQXBetReq>().empty());
}

TEST_F(ChampionJourney, ABetShortOfCashIsNotSentAndADecidedFightTakesNone) {
    playerOf(sandbox()).balances[money_type::Cash] = 50;
    ASSERT_NO_FATAL_FAILURE(openSemiFinalBet());
    tap("MsgBoxChampionBet/m_BtnOk");
    dismissNotice("You do not have enough diamonds for that bet.");
    EXPECT_TRUE(isShown("MsgBoxChampionBet"));

    // A stake beyond the balance stays as the player set it, and is refused when placed.
    tap("MsgBoxChampionBet/m_BtnAdd");
    wait(0.2f);
    EXPECT_TRUE(expect("MsgBoxChampionBet/m_LblAmount", "200"));
    tap("MsgBoxChampionBet/m_LblAmount");
    driver().type("\b\b\b5000");
    wait(0.5f);
    EXPECT_TRUE(expect("MsgBoxChampionBet/m_LblAmount", "5000"));
    tap("MsgBoxChampionBet/m_BtnOk");
    dismissNotice("You do not have enough diamonds for that bet.");
    EXPECT_TRUE(isShown("MsgBoxChampionBet"));
    tap("MsgBoxChampionBet/m_BtnNo");
    ASSERT_TRUE(awaitGone("MsgBoxChampionBet"));
    EXPECT_TRUE(sandbox().messages().received<MsgWQXBetReq>().empty());

    // Once the semi-final is decided, its bet buttons are gone and its replays are there.
    tournament().round = 2;
    tap("PanelChampionGroupDetail/m_BtnRefresh");
    wait(1);
    EXPECT_FALSE(isShown("PanelChampionGroupDetail/m_Panel1/m_BtnBet0"));
    ASSERT_TRUE(isShown("PanelChampionGroupDetail/m_Panel1/m_BtnVideo"));
    tap("PanelChampionGroupDetail/m_Panel1/m_BtnVideo");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonVideo));
    // One replay a battle of the fight; the second one is asked for by its own id.
    const WQXFightRecord* fight =
        champion().getFightReport(HandlerChampion::DIV_FINALS, HandlerChampion::GROUP_FINALS_SEMI);
    ASSERT_TRUE(fight);
    ASSERT_EQ(fight->videos.size(), 2U);
    ASSERT_TRUE(await("PanelCommonVideoItem[1]/m_BtnPlay"));
    wait(1);
    tap("PanelCommonVideoItem[1]/m_BtnPlay");
    ASSERT_TRUE(driver().awaitThat("the replay's request",
                                   [this] { return !sandbox().messages().received<MsgWQXGetVideoReq>().empty(); }));
    EXPECT_EQ(sandbox().messages().received<MsgWQXGetVideoReq>().front().videoId, fight->videos[1].videoId);
}

TEST_F(ChampionJourney, ABetOnADecidedFightOrFinalIsRefusedWithTheCodeOfItsKind) {
    playerOf(sandbox()).balances[money_type::Cash] = 90000;
    ASSERT_NO_FATAL_FAILURE(openSemiFinalBet());
    // The semi-final is decided while the question is asked: the answer is refused, and so is OK after it.
    tap("MsgBoxChampionBet/m_BtnOk");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    playFinalsTo(2);
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_NO_FATAL_FAILURE(dismissRefusal("CHAMPION_ERROR_RES_C_FINAL_FIGHT_OVER", "This fight is decided"));
    ASSERT_TRUE(isShown("MsgBoxChampionBet"));
    tap("MsgBoxChampionBet/m_BtnOk");
    ASSERT_NO_FATAL_FAILURE(dismissRefusal("CHAMPION_ERROR_RES_C_FINAL_FIGHT_OVER", "This fight is decided"));
    EXPECT_TRUE(isShown("MsgBoxChampionBet"));
    EXPECT_TRUE(sandbox().messages().received<MsgWQXBetReq>().empty());
}

TEST_F(ChampionJourney, AChampionBetOnceTheFinalIsDecidedIsRefusedWithTheCodeOfTheFinal) {
    playerOf(sandbox()).balances[money_type::Cash] = 90000;
    ASSERT_NO_FATAL_FAILURE(openChampionBet());
    playFinalsTo(3);
    ASSERT_GT(champion().getChampionUserId(), 0);
    tap("MsgBoxChampionBet/m_BtnOk");
    ASSERT_NO_FATAL_FAILURE(dismissRefusal("CHAMPION_ERROR_RES_C_GROUP_FIGHT_OVER", "The final is decided"));
    EXPECT_TRUE(isShown("MsgBoxChampionBet"));
    EXPECT_TRUE(sandbox().messages().received<MsgWQXChampionBetReq>().empty());
    // The server says the same of a bet that reaches it.
    champion().requestBetChampion(champion().getPlayers().front().playerId, ChampionRules::kStakeStep);
    ASSERT_NO_FATAL_FAILURE(dismissRefusal("CHAMPION_ERROR_RES_C_GROUP_FIGHT_OVER", "The final is decided"));
}

TEST_F(ChampionJourney, ThePictureInTheStakesFrameGivesTheFieldTheKeyboardForAStakeOfTenDigits) {
    constexpr int64_t kRich = 3'000'000'000;
    playerOf(sandbox()).balances[money_type::Cash] = kRich;
    ASSERT_NO_FATAL_FAILURE(openSemiFinalBet());
    const WQXFightRecord* fight = champion().getFightReport(HandlerChampion::DIV_FINALS, 41);
    ASSERT_NE(fight, nullptr);
    const int32_t odds = fight->fighter1.odds;
    IWindow* field = driver().find("MsgBoxChampionBet/m_Panel1/m_LblAmount");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(UiSystem::getInstance()->getFocusedWindow(), field);
    ASSERT_TRUE(tap("MsgBoxChampionBet/m_Panel1/m_Picture"));
    wait(0.2f);
    EXPECT_EQ(UiSystem::getInstance()->getFocusedWindow(), field);
    driver().type("\b\b\b2000000000");
    wait(0.5f);
    EXPECT_TRUE(expect("MsgBoxChampionBet/m_LblAmount", "2000000000"));
    EXPECT_TRUE(expect("MsgBoxChampionBet/m_LblReward", std::to_string(ChampionRules::winnings(2'000'000'000, odds))));
    // No digit more: the largest stake has ten.
    driver().type("0");
    wait(0.2f);
    EXPECT_EQ(dynamic_cast<MsgBoxChampionBet*>(driver().find("MsgBoxChampionBet"))->getStake(), 2'000'000'000);
    shot("ten digits staked");
}

TEST_F(ChampionJourney, WinningsAreClaimedAndAChampionBetIsPlacedOnceARefusalHasPassed) {
    enterTournament();
    ASSERT_TRUE(await("m_PanelRight/m_BtnMyBet"));
    tap("m_PanelRight/m_BtnMyBet");
    ASSERT_TRUE(await("PanelChampionMyBet/PanelChampionMyBetItem[1]"));
    const int32_t pending = champion().getPendingBetReward();
    ASSERT_GT(pending, 0);
    EXPECT_TRUE(expect("PanelChampionMyBet/m_PanelMyBet", "Won"));
    EXPECT_TRUE(expect("PanelChampionMyBet/m_PanelMyBet", "Lost 200"));
    shot("my bets");
    const int64_t cashBefore = playerOf(sandbox()).balances[money_type::Cash];
    tap("PanelChampionMyBet/m_PanelMyBet/m_PanelTop/m_BtnClaim");
    const std::vector<std::string> shown = dismissNotices();
    EXPECT_THAT(shown, testing::Contains(testing::HasSubstr(std::to_string(pending))));
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::Cash], cashBefore + pending);
    EXPECT_EQ(champion().getPendingBetReward(), 0);
    EXPECT_FALSE(driver().find("PanelChampionMyBet/m_PanelMyBet/m_PanelTop/m_BtnClaim")->isEnabled());

    tap("PanelChampionMyBet/m_TabBar/m_BtnChampion");
    ASSERT_TRUE(await("PanelChampionMyBet/PanelChampionMyBetUserItem[0]/m_BtnBet"));
    EXPECT_TRUE(expect("PanelChampionMyBet/PanelChampionMyBetUserItem[0]", "Your bet: 500"));
    shot("champion bets");
    // The server refuses the first: nothing changes, and the list stays usable.
    sandbox().messages().refuseOnce<MsgWQXChampionBetReq, MsgWQXErrorMsg>(E_WQX_RESULT::OverLimit);
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("PanelChampionMyBet/PanelChampionMyBetUserItem[0]/m_BtnBet");
        ASSERT_TRUE(await("MsgBoxChampionBet/m_BtnOk"));
        tap("MsgBoxChampionBet/m_BtnOk");
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
        tap("MsgBoxCommon/m_BtnYes");
        ASSERT_TRUE(awaitGone("MsgBoxChampionBet"));
        if (attempt == 0)
            dismissNotice("That is more than a bet may be.");
        wait(1);
    }
    EXPECT_TRUE(expect("PanelChampionMyBet/PanelChampionMyBetUserItem[0]", "Your bet: 600"));
    EXPECT_EQ(tournament().championStakes[880001], 600);
    back();
    ASSERT_TRUE(await("m_PanelRight/m_BtnMyBet"));
}

TEST_F(ChampionJourney, TheRankingsShowEachStandingAndItsRewardIsClaimedOnce) {
    tournament().stage = HandlerChampion::STAGE_RESULTS;
    enterTournament();
    ASSERT_TRUE(await("m_PanelRight/m_BtnRank"));
    tap("m_PanelRight/m_BtnRank");
    ASSERT_TRUE(await("MsgBoxChampionRankList/PanelChampionRankItem[2]"));
    const std::string championName = champion().getRankUserInfo(1).name;
    ASSERT_FALSE(championName.empty());
    EXPECT_TRUE(expect("MsgBoxChampionRankList/PanelChampionRankItem[0]", championName));
    EXPECT_TRUE(expect("MsgBoxChampionRankList/PanelChampionRankItem[2]", "Top 4"));
    // Grade 3 stands for the eighth place.
    EXPECT_TRUE(expect("MsgBoxChampionRankList/m_PanelSelf", "My place: 8"));
    shot("final ranking");
    wait(1);
    tap("MsgBoxChampionRankList/m_PanelSelf/m_BtnGetAward");
    EXPECT_THAT(dismissNotices(), testing::Not(testing::IsEmpty())) << "the claim shows what it gave";
    EXPECT_TRUE(tournament().claimed[HandlerChampion::REWARD_FINAL_RANK]);
    EXPECT_TRUE(expect("MsgBoxChampionRankList/m_PanelSelf/m_BtnGetAward", "Claimed"));
    EXPECT_FALSE(driver().find("MsgBoxChampionRankList/m_PanelSelf/m_BtnGetAward")->isEnabled());
    // The special reward belongs to the grade beyond the rewarded ones, and to no other.
    champion().requestGetRewardReq(HandlerChampion::REWARD_SPECIAL);
    dismissNotice("There is no reward for you here.");
    EXPECT_FALSE(tournament().claimed[HandlerChampion::REWARD_SPECIAL]);

    tap("MsgBoxChampionRankList/m_TabBar/m_BtnAllServer");
    ASSERT_TRUE(await("MsgBoxChampionRankList/PanelChampBetRankItem[3]"));
    wait(1);
    EXPECT_TRUE(expect("MsgBoxChampionRankList/m_PanelSelf", "My bet rank: 12"));
    EXPECT_TRUE(expect("MsgBoxChampionRankList/m_PanelSelf/m_LblScoreBuff", "5.00%+"));
    shot("bet ranking");
    // A refused claim changes nothing, and the claim stays offered.
    sandbox().messages().refuseOnce<MsgWQXGetRewardReq, MsgWQXGetRewardRes>(MsgWQXGetRewardRes::Result::AlreadyClaimed);
    tap("MsgBoxChampionRankList/m_PanelSelf/m_BtnGetAward");
    dismissNotice("You have claimed this reward already.");
    EXPECT_FALSE(tournament().claimed[HandlerChampion::REWARD_BET_RANK]);
    tap("MsgBoxChampionRankList/m_PanelSelf/m_BtnGetAward");
    EXPECT_THAT(dismissNotices(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(tournament().claimed[HandlerChampion::REWARD_BET_RANK]);
    EXPECT_TRUE(expect("MsgBoxChampionRankList/m_PanelSelf/m_BtnGetAward", "Claimed"));

    // The score bonus: three rounds won reach the row of two, and the bar counts the rows.
    tap("MsgBoxChampionRankList/m_PanelSelf/m_LblScoreBuff");
    ASSERT_TRUE(await("MsgBoxChampionScoreBuffInfo/PanelChampionScoreBuffItem[3]"));
    wait(1);
    EXPECT_TRUE(expect("MsgBoxChampionScoreBuffInfo/m_LblPercent", "3/4"));
    EXPECT_TRUE(expect("MsgBoxChampionScoreBuffInfo/PanelChampionScoreBuffItem[0]", "+5.00%"));
    // Between the rows of two and four rounds no row is opaque, and only the value of four is greyed.
    const auto scoreRow = [this](int index) {
        return driver().find("MsgBoxChampionScoreBuffInfo/PanelChampionScoreBuffItem[" + std::to_string(index) + "]");
    };
    for (int index = 0; index < 2; ++index) {
        EXPECT_FLOAT_EQ(scoreRow(index)->getAlpha(), PanelChampionScoreBuffItem::kOtherAlpha) << index;
        EXPECT_EQ(scoreRow(index)->find<IWindow>("m_LblValue")->isGrayed(), index == 1) << index;
    }
    shot("score bonus");
    tap("MsgBoxChampionScoreBuffInfo/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxChampionScoreBuffInfo"));

    // The steps of the bet points: the first is taken, 650 points reach the next two.
    tap("MsgBoxChampionRankList/m_TabBar/m_BtnRankAward");
    ASSERT_TRUE(await("MsgBoxChampionRankList/PanelChampionBetRankAwardItem[4]"));
    wait(1);
    EXPECT_TRUE(expect("MsgBoxChampionRankList/m_PanelRankPoints", "My bet points: 650"));
    const auto step = [](int index) {
        return "MsgBoxChampionRankList/PanelChampionBetRankAwardItem[" + std::to_string(index) + "]/m_BtnGetAward";
    };
    EXPECT_TRUE(expect(step(0), "Claimed"));
    EXPECT_FALSE(driver().find(step(0))->isEnabled());
    EXPECT_FALSE(driver().find(step(3))->isEnabled()) << "1000 points are not reached";
    shot("bet points");
    tap(step(1));
    EXPECT_THAT(dismissNotices(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(tournament().scoreStates[1], 1);
    EXPECT_TRUE(expect(step(1), "Claimed"));
    EXPECT_TRUE(driver().find(step(2))->isEnabled());

    tap("MsgBoxChampionRankList/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxChampionRankList"));
    // The finals' tab opens the rankings too, on the tab last chosen.
    tap("m_TabBar/m_BtnFinals");
    ASSERT_TRUE(await("MsgBoxChampionRankList/PanelChampionBetRankAwardItem[1]"));
    wait(1);
    tap("MsgBoxChampionRankList/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxChampionRankList"));
    ASSERT_TRUE(await("m_PanelRight/m_BtnRank"));
}

TEST_F(ChampionJourney, ADivisionsBracketShowsWhoPassedAndOpensEachFight) {
    tournament().stage = HandlerChampion::STAGE_DIVISIONS;
    enterTournament();
    ASSERT_TRUE(await("m_BtnDivision0"));
    wait(1);
    EXPECT_TRUE(expect("m_BtnDivision0", "Bronze Division"));
    tap("m_BtnDivision0");
    const std::string slot = "PanelChampionDivisionDetail/m_PanelFighter/m_Panel";
    ASSERT_TRUE(await(slot + "16/m_Lst/m_LblName"));
    // Each division goes by a name of its own, on its button as in the bracket's title.
    EXPECT_TRUE(expect("PanelChampionDivisionDetail/m_LblTitle", "Bronze Division"));
    EXPECT_TRUE(expect(slot + "1", champion().getFightReport(1, HandlerChampion::GROUP_FIRST)->fighter1.name));
    // The first fights are decided: the first of each pair went on.
    const std::string pass = "PanelChampionDivisionDetail/m_PanelPass/m_Panel16/m_PicPass";
    EXPECT_TRUE(isShown(pass + "1"));
    EXPECT_FALSE(isShown(pass + "2"));
    EXPECT_FALSE(isShown("PanelChampionDivisionDetail/m_PanelPass/m_Panel1/m_PicPass31"));
    EXPECT_TRUE(expect("PanelChampionDivisionDetail/m_LblWinner", "???"));
    shot("division");
    // The time to the next fight runs on by the second.
    const std::string time = labelText("PanelChampionDivisionDetail/m_PanelDevision/m_LblTime");
    wait(2);
    EXPECT_NE(labelText("PanelChampionDivisionDetail/m_PanelDevision/m_LblTime"), time);

    tap("PanelChampionDivisionDetail/m_BtnSwitch");
    wait(1);
    EXPECT_TRUE(expect("PanelChampionDivisionDetail/m_BtnSwitch", "Show names"));
    const int32_t odds = champion().getUserLastOdds(champion().getFightReport(1, 1)->fighter1.playerId);
    EXPECT_TRUE(expect(slot + "1/m_Lst/m_LblName", ChampionRules::oddsText(odds)));

    tap("PanelChampionDivisionDetail/m_BtnDetail11");
    ASSERT_TRUE(await("PanelChampionGroupDetail/m_Panel1/m_BtnBet0"));
    // The back key leaves the fight for the bracket, then the bracket for the tournament.
    back();
    ASSERT_TRUE(awaitGone("PanelChampionGroupDetail"));
    EXPECT_TRUE(isShown("PanelChampionDivisionDetail"));
    back();
    ASSERT_TRUE(awaitGone("PanelChampionDivisionDetail"));
    ASSERT_TRUE(await("m_BtnDivision1"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Champion);
    // The finals' tab opens the rankings as well.
    tap("m_TabBar/m_BtnFinals");
    ASSERT_TRUE(await("MsgBoxChampionRankList"));
}

TEST_F(ChampionJourney, AFinalistsPortraitOpensHisDivisionAndABuffShowsTheStakesOnAFighter) {
    tournament().stage = HandlerChampion::STAGE_FINALS;
    enterTournament();
    ASSERT_TRUE(await("m_PanelFinals/m_Panel2/m_PicHead"));
    tap("m_PanelFinals/m_Panel2/m_PicHead");
    ASSERT_TRUE(await("PanelChampionDivisionDetail/m_PanelFighter/m_Panel1/m_Lst/m_LblName"));
    EXPECT_TRUE(expect("PanelChampionDivisionDetail/m_LblTitle", "Gold Division"));
    EXPECT_TRUE(expect("PanelChampionDivisionDetail/m_LblTime", "This division has been fought"));
    EXPECT_TRUE(isShown("PanelChampionDivisionDetail/m_PanelPass/m_Panel1/m_PicPass31"));

    // The division's final is decided and its winner fights on in the finals, with the stakes on him there.
    const WQXFightRecord& final = *champion().getFightReport(3, HandlerChampion::GROUP_DIVISION_FINAL);
    const WQXUserInfo& winner = final.winnerId == final.fighter1.playerId ? final.fighter1 : final.fighter2;
    const int32_t stake = champion().getUserLastBet(winner.playerId);
    ASSERT_GT(stake, 0);
    back();
    ASSERT_TRUE(awaitGone("PanelChampionDivisionDetail"));
    tap("m_PanelFinals/m_Panel2/m_PanelBuff/m_BtnBuff");
    ASSERT_TRUE(await("MsgBoxChampionBetBuffInfo/PanelChampionBetBuffItem[4]"));
    EXPECT_TRUE(expect("MsgBoxChampionBetBuffInfo/m_PanelRole/m_LblName", winner.name));
    EXPECT_TRUE(expect("MsgBoxChampionBetBuffInfo/m_PanelProgress/m_LblPercent", std::to_string(stake) + "/"));
    EXPECT_TRUE(isShown("MsgBoxChampionBetBuffInfo/m_PanelBuff/m_Panel/m_LblBuffDesc"));
    EXPECT_FALSE(isShown("MsgBoxChampionBetBuffInfo/m_LblBuffTip"));
    shot("bet buff");

    // His groups: refused once, the box stays usable, and then shown.
    sandbox().messages().refuseOnce<MsgWQXGetCombatData, MsgWQXErrorMsg>(E_WQX_RESULT::NoPlayer);
    tap("MsgBoxChampionBetBuffInfo/m_BtnDeck");
    dismissNotice("That player is not in the tournament.");
    tap("MsgBoxChampionBetBuffInfo/m_BtnDeck");
    ASSERT_TRUE(await("PanelCommonThreeDeckView"));
    back();
    ASSERT_TRUE(awaitGone("PanelCommonThreeDeckView"));
    tap("MsgBoxChampionBetBuffInfo/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxChampionBetBuffInfo"));
    ASSERT_TRUE(await("m_PanelFinals/m_BtnDetail41"));
}

// The portrait answers the finger going down: the division opens at once, and a press that then slides off still
// has it open.
TEST_F(ChampionJourney, PressingAFinalistsPortraitOpensHisDivisionEvenIfTheFingerSlidesOff) {
    tournament().stage = HandlerChampion::STAGE_FINALS;
    enterTournament();
    ASSERT_TRUE(await("m_PanelFinals/m_Panel2/m_PicHead"));
    ASSERT_TRUE(driver().press("m_PanelFinals/m_Panel2/m_PicHead"));
    constexpr float kOffThePortrait = 300.0f;
    driver().moveBy(kOffThePortrait, 0.0f, 0.1f);
    driver().release();
    ASSERT_TRUE(await("PanelChampionDivisionDetail/m_LblTitle"));
    EXPECT_TRUE(expect("PanelChampionDivisionDetail/m_LblTitle", "Gold Division"));
}

// A summary leaves the finals' countdown as it stands: the schedule's next tick redraws it.
TEST_F(ChampionJourney, TheFinalsCountdownIsRedrawnByTheScheduleAndNotByASummary) {
    tournament().stage = HandlerChampion::STAGE_FINALS;
    enterTournament();
    constexpr std::string_view kCountdown = "m_PanelBottom/m_LblTime";
    ASSERT_TRUE(await(kCountdown));
    auto* countdown = dynamic_cast<RichLabel*>(driver().find(kCountdown));
    ASSERT_NE(countdown, nullptr);
    // Drawn for this very moment, which the clock's next second would leave behind.
    champion().invokeEvent(HandlerChampionEvent::CHAMPION_SCHEDULE_UPDATE);
    const std::string shown = countdown->getText();
    ASSERT_FALSE(shown.empty());
    countdown->setText("");
    champion().invokeEvent(HandlerChampionEvent::CHAMPION_SUMMARY);
    EXPECT_EQ(countdown->getText(), "");
    champion().invokeEvent(HandlerChampionEvent::CHAMPION_SCHEDULE_UPDATE);
    EXPECT_EQ(countdown->getText(), shown);
}

// The finals' "My groups" shows the player's own line-up, also for a player who did not sign up: their name and the
// hero that leads their deck, not a rival's.
TEST_F(ChampionJourney, TheFinalsShowThePlayersOwnGroupsAsTheirs) {
    tournament().stage = HandlerChampion::STAGE_FINALS;
    tournament().signedUp = false;
    enterTournament();
    ASSERT_TRUE(await("m_PanelBottom/m_BtnDeck"));
    tap("m_PanelBottom/m_BtnDeck");
    ASSERT_TRUE(await("PanelCommonThreeDeckView/m_PanelDeckView/m_LblPlayerName"));
    wait(0.5f);
    const SandboxPlayer& player = playerOf(sandbox());
    EXPECT_TRUE(expect("PanelCommonThreeDeckView/m_PanelDeckView/m_LblPlayerName", player.profile.name));
    const auto* hero = dynamic_cast<const IButtonHero*>(driver().find("PanelCommonThreeDeckView/m_BtnHero"));
    ASSERT_NE(hero, nullptr);
    const SC_HEROINFO_EX* leader = HandlerRole::getInstance()->getHeroInfoByIndex(0);
    ASSERT_NE(leader, nullptr);
    constexpr int32_t kIdsAType = 100;
    EXPECT_EQ(hero->getHeroData().m_nTypeId, leader->heroDefId / kIdsAType);
    shot("my groups");
    back();
    ASSERT_TRUE(awaitGone("PanelCommonThreeDeckView"));
}

// A rival's groups weigh what their row names: the power of the list is that of the line-up that they field.
TEST_F(ChampionJourney, ARivalsGroupsWeighWhatTheirRowNames) {
    tournament().stage = HandlerChampion::STAGE_SIGN_UP;
    enterTournament();
    ASSERT_TRUE(await("m_LstRegister/PanelChapionRegisterItem[1]/m_BtnDeck"));
    const std::vector<WQXUserInfo>& listed = champion().getRegisterList();
    ASSERT_GE(listed.size(), 2U);
    const WQXUserInfo& rival = listed[1];
    EXPECT_TRUE(expect("m_LstRegister/PanelChapionRegisterItem[1]/m_LblPower", std::to_string(rival.power)));
    tap("m_LstRegister/PanelChapionRegisterItem[1]/m_BtnDeck");
    ASSERT_TRUE(await("PanelCommonThreeDeckView/m_PanelDeckView/m_LblPlayerName"));
    wait(0.5f);
    EXPECT_TRUE(expect("PanelCommonThreeDeckView/m_PanelDeckView/m_LblPlayerName", rival.name));
    EXPECT_TRUE(
        expect("PanelCommonThreeDeckView/m_PanelDeckView/m_PanelPower/m_LblPower", std::to_string(rival.power)));
    shot("rival's groups");
    back();
    ASSERT_TRUE(awaitGone("PanelCommonThreeDeckView"));
}

TEST_F(ChampionJourney, AnOpenPlaceOfAFinalsFightShowsNobodysBetBuffAndASlotWithoutAFightNone) {
    // The first semi-final knows only its first finalist, and the second is not drawn yet.
    sandbox().messages().once([](Session& session, const MsgWQXGetPlayOffDivisionReq&) {
        WQXFightRecord semiFinal;
        semiFinal.fightId = 1141;
        semiFinal.division = HandlerChampion::DIV_FINALS;
        semiFinal.group = HandlerChampion::GROUP_FINALS_SEMI;
        semiFinal.fighter1 = {.playerId = 880001, .bet = 4000, .odds = 150, .name = "Aldric", .heroId = 1, .level = 40};
        semiFinal.fighter2 = {.playerId = 0, .bet = 0};
        semiFinal.winnerId = 0;
        semiFinal.buff1 = ChampionConfig::Attack;
        MsgWQXPlayOffDivisionInfo answer;
        answer.fights = {semiFinal};
        session.send(answer);
    });
    enterTournament();
    ASSERT_TRUE(await("m_PanelFinals/m_Panel0/m_Lst/m_LblName"));
    tap("m_PanelFinals/m_Panel0/m_PanelBuff/m_BtnBuff");
    ASSERT_TRUE(await("MsgBoxChampionBetBuffInfo"));
    EXPECT_TRUE(expect("MsgBoxChampionBetBuffInfo/m_PanelRole/m_LblName", "Aldric"));
    tap("MsgBoxChampionBetBuffInfo/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxChampionBetBuffInfo"));
    // The second semi-final has no record: its slots stand for nobody, and the box would still tell of Aldric.
    tap("m_PanelFinals/m_Panel3/m_PanelBuff/m_BtnBuff");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxChampionBetBuffInfo"));
    // The first one's open place is part of its fight: the box tells of the stakes on nobody, which are none.
    tap("m_PanelFinals/m_Panel1/m_PanelBuff/m_BtnBuff");
    ASSERT_TRUE(await("MsgBoxChampionBetBuffInfo"));
    EXPECT_EQ(driver().text("MsgBoxChampionBetBuffInfo/m_PanelRole/m_LblName"), "");
    EXPECT_TRUE(isShown("MsgBoxChampionBetBuffInfo/m_LblBuffTip"));
    EXPECT_FALSE(isShown("MsgBoxChampionBetBuffInfo/m_PanelBuff/m_Panel"));
    shot("bet buff of an open place");
}

TEST_F(ChampionJourney, AFighterStripRestsOnItsShownTextWithTheIncomingOneAboveIt) {
    enterTournament();
    ASSERT_TRUE(await("m_PanelFinals/m_Panel0/m_Lst/m_LblName"));
    for (const char* slot : {"m_PanelFinals/m_Panel0", "m_PanelFinals/m_Panel3"}) {
        const std::string path(slot);
        IWindow* strip = driver().find(path + "/m_Lst/m_Panel");
        IWindow* window = driver().find(path + "/m_Lst");
        ASSERT_TRUE(strip && window) << slot;
        EXPECT_EQ(strip->getPosition().x, 0) << slot;
        EXPECT_EQ(strip->getPosition().y, -strip->getHeight() / 2) << slot;
        ASSERT_GT(strip->getChildCount(), 0) << slot;
        EXPECT_EQ(strip->getChildByIndex(0)->getId(), "m_LblOdds") << slot;
        // At rest the shown name fills the strip's window.
        IWindow* name = strip->findChildById("m_LblName");
        ASSERT_TRUE(name) << slot;
        EXPECT_EQ(strip->getPosition().y + name->getPosition().y, 0) << slot;
        EXPECT_EQ(name->getHeight(), window->getHeight()) << slot;
    }
    shot("finals showing names");
    tap("m_PanelBottom/m_BtnSwitch");
    wait(1);
    shot("finals showing odds");
}

// A division whose answer is lost holds nothing: no spinner, and the bracket stays there and takes touches.
TEST_F(ChampionJourney, ADivisionWhoseAnswerIsLostPutsUpNoSpinnerAndLeavesTheBracketUsable) {
    enterTournament();
    ASSERT_TRUE(await("m_PanelFinals/m_BtnDetail41"));
    sandbox().messages().once([](Session&, const MsgWQXGetPlayOffDivisionReq&) {});
    tap("m_PanelBottom/m_BtnRefresh");
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    tap("m_PanelFinals/m_BtnDetail41");
    ASSERT_TRUE(await("PanelChampionGroupDetail/m_Panel1/m_BtnBet0"));
}

TEST_F(ChampionJourney, TheBackKeyHidesTheTopOverlayFirstAndLeavesOnceNoneIsShown) {
    enterTournament();
    ASSERT_TRUE(await("m_PanelRight/m_BtnMyBet"));
    tap("m_PanelRight/m_BtnMyBet");
    ASSERT_TRUE(await("PanelChampionMyBet"));
    auto* screen = dynamic_cast<ScreenChampion*>(ScreenMgr::getInstance()->getScreenById(ScreenId::Champion));
    ASSERT_NE(screen, nullptr);
    screen->showGroupDetail(HandlerChampion::DIV_FINALS, 41);
    ASSERT_TRUE(await("PanelChampionGroupDetail"));
    back();
    wait(0.5f);
    EXPECT_FALSE(isShown("PanelChampionGroupDetail"));
    EXPECT_TRUE(isShown("PanelChampionMyBet"));
    back();
    wait(0.5f);
    EXPECT_FALSE(isShown("PanelChampionMyBet"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Champion);
    back();
    ASSERT_TRUE(driver().awaitThat("the screen left",
                                   [] { return ScreenMgr::getInstance()->getCurScreenId() != ScreenId::Champion; }));
}

TEST_F(ChampionJourney, AFinishedTournamentIsNoLongerOffered) {
    tournament().stage = HandlerChampion::STAGE_FINISHED;
    ASSERT_TRUE(launch());
    wait(2);
    EXPECT_FALSE(isShown("m_BtnTournament"));
    EXPECT_FALSE(champion().isEnable());
}

} // namespace
} // namespace qf
