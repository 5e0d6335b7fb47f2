#include "game/activity/view/ScreenActivity.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/CombatChoices.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/login/model/HandlerLogin.h"
#include "game/map/view/ScreenMap.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/view/PanelGemDraw.h"
#include "game/tutorial/view/MaskMgr.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "hosts/desktop/driver/Monkey.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Maze.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/DigRooms.h"
#include "sandbox/server/answers/MonoPoly.h"
#include "sandbox/server/combat/FixedScripts.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/FrameWatch.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/MonkeyChecks.h"
#include "tests/journeys/MonkeyGame.h"
#include "tests/journeys/MonkeySummary.h"
#include "tests/journeys/MonkeyTouches.h"
#include "tests/journeys/MonkeyWays.h"

#include <json/json.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qf {
namespace {

using namespace monkey;

/// Started in the hub, the monkey soon leaves it by the back key: so many steps, then home and into the hub again, on
/// its welfare tab and on the tab that the hub opens with by turns.
constexpr int kHubStint = 30;
/// Started deeper in, it plays so many steps there before it goes home and in by another way.
constexpr int kDeepStint = 40;
/// Long enough for the answers that the bad network held back to arrive.
constexpr float kSettleSeconds = 1;
/// Taps enough to read a new player's welcome: each line takes one to show it whole and one to go on.
constexpr int kWelcomeTaps = 8;

class MonkeyJourney : public JourneyTest {
protected:
    /// Into the board game's temple with too little board gold to pray: the temple keeps the back key and is left
    /// only by its Return, and Yes.
    void enterTheTempleUnableToPray() {
        constexpr int32_t kBelowThePrayersFloor = 500;
        ASSERT_TRUE(launch());
        MonoPolyVault& vault = monoPolyOf(sandbox());
        ASSERT_TRUE(entersTheBoard(
            driver(), vault, [this] { ASSERT_TRUE(tap("m_BtnMonopoly") && awaitScreen(ScreenId::MonoPolyLobby)); }));
        vault.gold = kBelowThePrayersFloor;
        ASSERT_TRUE(standOn(driver(), vault, Board::kBeforeTheTemple, Board::kOntoTheTemple));
        ASSERT_TRUE(tap(Board::kRoll));
        ASSERT_TRUE(driver().await("MsgBoxMonoPolyTemple/m_BtnReturn", Board::kEventSeconds)) << driver().tree();
    }
};

/// As a new player arrives: the terms, then a gender. A stored session skips them on a later launch. `look` sees
/// each of the two boxes.
void arriveAsNewcomer(JourneyTest& game, const std::function<void()>& look) {
    constexpr float kArrivalSeconds = 60;
    playersOf(game.sandbox()).startAs(SandboxPlayer::Kind::Newcomer);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.driver().await("MsgBoxAgreement", kArrivalSeconds)) << game.driver().tree();
    look();
    ASSERT_TRUE(game.tap("m_BtnAgree"));
    ASSERT_TRUE(game.await("m_BtnFemale"));
    look();
    game.driver().wait(kWayInSeconds);
    ASSERT_TRUE(game.tap("m_BtnFemale") && game.tap("MsgBoxGenderSelection/m_BtnOk"));
    ASSERT_TRUE(game.awaitGame());
}

TEST_F(MonkeyJourney, ComesBackToTheLobbyAfterRandomPlayOnABadNetwork) {
    const Game game = chosenGame();
    if (game.isMultiLanguage)
        edition.language = LANGUAGES::MultiLanguage;
    std::vector<std::unique_ptr<ToleratedError>> tolerated;
    for (const std::string_view error : Monkey::toleratedErrors())
        tolerated.push_back(std::make_unique<ToleratedError>(std::string(error)));
    if (game.player == SandboxPlayer::Kind::Regular) {
        // Raised to where guilds open, so that the one without a guild finds the guild's portal.
        constexpr int32_t kGuildOpensAtLevel = 15;
        playersOf(sandbox()).startAs(game.player).setLevel(kGuildOpensAtLevel);
    }
    if (game.startsDeep) {
        placeWorld(sandbox(), game.seed);
        placeRareEvents(sandbox(), game.seed);
    }
    // Every frame of every launch, from the launch's own screens on, and what a way in passes through.
    Reached reached;
    const FrameWatch watch([&reached] { reached.look(); });
    const bool isNewcomer = game.player == SandboxPlayer::Kind::Newcomer;
    if (isNewcomer) {
        ASSERT_NO_FATAL_FAILURE(arriveAsNewcomer(*this, [&reached] { reached.look(); }));
    } else if (game.startsDeep && offersAnUpdate(game.seed)) {
        offerAnUpdate(sandbox());
        constexpr float kServerListSeconds = 60;
        ASSERT_TRUE(start());
        ASSERT_TRUE(driver().await("MsgBoxCommonLarge/m_BtnNo", kServerListSeconds)) << driver().tree();
        withdrawTheUpdate(sandbox());
        ASSERT_TRUE(tap("MsgBoxCommonLarge/m_BtnNo"));
        ASSERT_TRUE(awaitGame());
    } else {
        ASSERT_TRUE(launch());
    }

    // A player who leaves the game, or takes the restart that it offers, starts it again and plays on. A lost answer
    // is no reason: the game finds it overdue and reconnects by itself.
    int played = 0;
    int launches = 1;
    for (uint32_t round = 0; played < game.steps; ++round) {
        if (game.startsInHub && round % 2 == 0)
            ASSERT_TRUE(openHubTab(*this, ActivityHubRules::TAB_ID::TAB_WELFARE, "m_PanelGetWelfare"))
                << driver().tree();
        else if (game.startsInHub)
            ASSERT_TRUE(tap("m_BtnActivity") && awaitScreen(ScreenId::Activity)) << driver().tree();
        if (game.startsDeep) {
            const std::vector<WayIn> ways = waysIn(driver(), sandbox(), game.waysNamed);
            ASSERT_FALSE(ways.empty()) << "no way in is named " << game.waysNamed;
            ASSERT_EQ(sharedName(ways), "") << "two ways in share a name";
            const WayIn& way = wayOfGame(ways, game, round);
            // What the launch announced, a random event or a request to share, stands over the lobby and would take
            // the way in's first touches: it has counted as shown, and is answered first.
            ASSERT_TRUE(Monkey(driver(), roundSeed(game.seed, round)).goHome([this, &reached] {
                reached.look();
                return driver().isHome();
            })) << whatHolds()
                << driver().tree();
            way.take();
            driver().wait(kWayInSeconds);
            std::cerr << "monkey " << game.seed << " at " << played << " steps: in by " << way.name << " (of "
                      << ways.size() << " ways) to screen "
                      << static_cast<int>(ScreenMgr::getInstance()->getCurScreenId()) << "\n";
            // Before the first step, which may well leave it.
            reached.look();
        } else if (isNewcomer) {
            // Where the last round went home: a fault's step is found from the nearest round.
            std::cerr << "monkey " << game.seed << " at " << played << " steps: round " << round << " from screen "
                      << static_cast<int>(ScreenMgr::getInstance()->getCurScreenId()) << "\n";
        }
        if (!game.isCalm)
            sandbox().messages().setChaos(roundSeed(game.seed, round));
        Monkey monkey(driver(), roundSeed(game.seed, round));
        // Step by step, which plays the same game as all at once, to see what shows.
        const int stint = game.startsDeep || isNewcomer ? std::min(kDeepStint, game.steps - played)
                          : game.startsInHub            ? std::min(kHubStint, game.steps - played)
                                                        : game.steps - played;
        for (int step = 0; step < stint && monkey.play(1) == 1; ++step, ++played)
            reached.look();
        sandbox().messages().setChaos(std::nullopt);
        // What the bad network held back comes now, so that its notices show before the way home and not over the
        // hub of the next round.
        driver().wait(kSettleSeconds);
        // What shows on the way home counts too: a battle's end, a level won.
        ASSERT_TRUE(monkey.goHome([this, &reached] {
            reached.look();
            return driver().isHome();
        })) << "stuck after "
            << played << " steps:\n"
            << whatHolds() << driver().tree();
        if (hasAskedToEnd()) {
            ASSERT_TRUE(relaunch()) << "after " << played << " steps";
            ++launches;
            // What the launch puts up over the lobby (rewards to claim) is answered as a player would, on the new
            // launch's driver.
            ASSERT_TRUE(Monkey(driver(), roundSeed(game.seed, round)).goHome([this, &reached] {
                reached.look();
                return driver().isHome();
            })) << "after the launch at "
                << played << " steps:\n"
                << whatHolds() << driver().tree();
        }
        ASSERT_TRUE(driver().isHome()) << driver().tree();
        ASSERT_EQ(whatStaysLocked(), "") << "after " << played << " steps:\n" << whatHolds();
    }
    std::cerr << "monkey " << game.seed << ": " << played << " steps in " << launches << " launches\n"
              << "shown:" << reached.shown() << "\n"
              << "never shown:" << reached.never() << "\n";
}

TEST_F(MonkeyJourney, TheWaysInToBoxesBehindAScreensButtonShowThem) {
    // A way in passes over a button that never comes: one renamed or out of reach leaves its box unshown, unnoticed
    // but in the summary of a long game.
    const std::vector<std::pair<std::string, std::string_view>> cases = {
        {"dig > m_ButtonReward", "MsgBoxDigBombRankList"},
        {"m_Btnproduce > m_PanelDeckEditor/m_BtnDes", "MsgBoxCardPrew"},
        {"equipment > ascend", "MsgBoxEquipAscend"},
        {"m_BtnLuckyTicket", "MsgboxCardMixLucky"},
        {"money box > a box to buy", "MsgBoxMoneyBoxPreview"},
        {"dig > a room", "ScreenDigBombRoom"},
        {"gamble > m_PanelGamble/m_BtnRewardPlayer", "MsgboxRewardLog"},
    };
    ASSERT_TRUE(launch());
    for (const auto& [named, box] : cases) {
        SCOPED_TRACE(named);
        const std::vector<WayIn> ways = waysIn(driver(), sandbox(), named);
        ASSERT_EQ(ways.size(), 1U);
        ways.front().take();
        EXPECT_TRUE(await(box)) << driver().tree();
        Monkey monkey(driver(), kShortSeed);
        ASSERT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
    }
}

/// A whole battle that plays on for so many rounds before its end, with no choice to make.
std::string longBattle(const Figures& figures, int rounds) {
    Json::Value steps;
    Json::Reader().parse(everyOperationScript(figures), steps);
    Json::Value end = steps[steps.size() - 1];
    steps.resize(steps.size() - 1);
    for (int round = 1; round <= rounds; ++round) {
        Json::Value step;
        step["o"] = 1;
        step["d"]["side"] = round % 2;
        step["d"]["round"] = round;
        steps.append(step);
    }
    steps.append(end);
    return Json::FastWriter().write(steps);
}

TEST_F(MonkeyJourney, WaitsOutABattleThatTheBackKeyCannotLeave) {
    constexpr int kRounds = 60;
    constexpr int32_t kAnyFight = 1;
    ASSERT_TRUE(launch());
    sandbox().messages().once([this](Session& session, const MsgRequestCustomCombat&) {
        sendScript(session, longBattle(figuresOf(sandbox()), kRounds));
    });
    HandlerCombat& combat = *HandlerCombat::getInstance();
    ASSERT_TRUE(combat.requestCustomCombat(kAnyFight));
    ASSERT_TRUE(await("PanelCombat"));
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << driver().tree();
    EXPECT_EQ(combat.getCombatData(), nullptr);
}

TEST_F(MonkeyJourney, EndsTheTurnsOfABattlePlayedByHandOnItsWayHome) {
    constexpr int32_t kShortFight = 1;
    ASSERT_TRUE(launch());
    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.setCombatState(HandlerCombat::AutoChosen, false);
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(combat.requestCustomCombat(kShortFight));
    ASSERT_TRUE(driver().awaitThat("the player's turn", CombatChoices::mayChoose));
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << driver().tree();
    EXPECT_EQ(combat.getCombatData(), nullptr);
}

TEST_F(MonkeyJourney, TapsAScreenThatWaitsForATouchBeforeTheBackKeyLeavesIt) {
    ASSERT_TRUE(launch());
    // The drawn gems stay until a touch sends them to the bag; the back key meanwhile does nothing.
    ASSERT_TRUE(open(ScreenId::GemDrawSelect));
    ASSERT_TRUE(tap("m_BtnCostHonor") && awaitScreen(ScreenId::GemDraw));
    ASSERT_TRUE(tap("m_BtnBuyOne"));
    const PanelGemDraw& draw = ScreenMgr::getInstance()->getScreen<ScreenGemDraw>()->panel();
    ASSERT_TRUE(driver().awaitThat("the drawn gem", [&draw] { return draw.isShowing() && draw.getDrawCount() == 0; }));
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << driver().tree();
}

TEST_F(MonkeyJourney, FollowsTheTutorialOfANewPlayerOnItsWayHome) {
    ASSERT_NO_FATAL_FAILURE(arriveAsNewcomer(*this, [] {}));
    // The welcome is read, and the guide's mask leads to the campaign's map, where the back key does nothing.
    const MaskMgr& masks = *MaskMgr::getInstance();
    const auto isMasking = [&masks] { return masks.getCurrentMask() != nullptr; };
    for (int line = 0; line < kWelcomeTaps && !isMasking(); ++line) {
        if (IWindow* dialog = driver().find("PanelTutorial"))
            driver().tapAt(Driver::centreOf(*dialog));
        driver().wait(kWayInSeconds);
    }
    ASSERT_TRUE(driver().awaitThat("the mask", isMasking));
    ASSERT_TRUE(tap("m_BtnMap") && awaitScreen(ScreenId::Map));
    ASSERT_TRUE(TutorialMgr::getInstance()->isTutorialRunning());
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
}

TEST_F(MonkeyJourney, ClosesABoxThatStandsOverTheQuestionToReconnectOnItsWayHome) {
    // The connection breaks as the player opens the money box from the lobby: the question comes first and the box
    // over it, so that no finger reaches its Yes until the box is closed.
    const ToleratedError lost("receive message failed");
    ASSERT_TRUE(launch());
    sandbox().messages().cut();
    ASSERT_TRUE(driver().await("MsgBoxCommon/m_BtnYes")) << driver().tree();
    ASSERT_TRUE(MsgboxMgr::getInstance()->showBox("MsgBoxMoneyBox"));
    ASSERT_TRUE(await("MsgBoxMoneyBox"));
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
    EXPECT_TRUE(HandlerLogin::getInstance()->isOnline());
}

TEST_F(MonkeyJourney, LeavesTheBoardGamesTempleByItsReturnOnItsWayHome) {
    ASSERT_NO_FATAL_FAILURE(enterTheTempleUnableToPray());
    EXPECT_FALSE(driver().find("MsgBoxMonoPolyTemple/m_BtnRoll")->isEnabled());
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
}

TEST_F(MonkeyJourney, ClosesTheHelpOverTheTemplesQuestionOnItsWayHome) {
    // The temple's question to leave stands under its help: the question's Yes is out of reach until the help goes.
    ASSERT_NO_FATAL_FAILURE(enterTheTempleUnableToPray());
    ASSERT_TRUE(tap("MsgBoxMonoPolyTemple/m_BtnReturn"));
    ASSERT_TRUE(driver().await("MsgBoxCommon/m_BtnYes")) << driver().tree();
    ASSERT_TRUE(MsgboxMgr::getInstance()->showBox("MsgBoxHelp"));
    ASSERT_TRUE(await("MsgBoxHelp"));
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
}

TEST_F(MonkeyJourney, LeavesAShopOnTheBoardByItsCloseOnItsWayHome) {
    // A cell's shop keeps the back key: it is left by its Close, and Yes.
    ASSERT_TRUE(launch());
    MonoPolyVault& vault = monoPolyOf(sandbox());
    ASSERT_TRUE(entersTheBoard(driver(), vault,
                               [this] { ASSERT_TRUE(tap("m_BtnMonopoly") && awaitScreen(ScreenId::MonoPolyLobby)); }));
    ASSERT_TRUE(standOn(driver(), vault, Board::kEntry, Board::kOntoTheCardShop));
    ASSERT_TRUE(tap(Board::kRoll));
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyBlockShop/m_BtnClose", Board::kEventSeconds)) << driver().tree();
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
}

TEST_F(MonkeyJourney, FightsForARivalsHouseThatItCannotPayForOnItsWayHome) {
    // The choice on a rival's house keeps the back key. With neither the rent nor a card that takes the house or
    // passes it, the fight is the way on, and its question's Yes.
    constexpr int16_t kBeforeARivalsHouse = 12;
    constexpr int32_t kOntoIt = 1;
    constexpr int32_t kBelowTheRent = 10;
    constexpr int32_t kVipCard = 8;
    constexpr int32_t kRobberCard = 9;
    ASSERT_TRUE(launch());
    MonoPolyVault& vault = monoPolyOf(sandbox());
    ASSERT_TRUE(entersTheBoard(driver(), vault,
                               [this] { ASSERT_TRUE(tap("m_BtnMonopoly") && awaitScreen(ScreenId::MonoPolyLobby)); }));
    vault.gold = kBelowTheRent;
    vault.props.erase(kVipCard);
    vault.props.erase(kRobberCard);
    ASSERT_TRUE(standOn(driver(), vault, kBeforeARivalsHouse, kOntoIt));
    ASSERT_TRUE(tap(Board::kRoll));
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyOption/m_PanelOption2/m_BtnFightOption2", Board::kEventSeconds))
        << driver().tree();
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
}

TEST_F(MonkeyJourney, OpensTheMazesChestOnItsWayHome) {
    // The chest's choice keeps the back key, and a tap anywhere seldom meets its Open: a player opens the free chest.
    constexpr int32_t kFirstMap = 1;
    ASSERT_TRUE(launch());
    ScreenMap::open(kFirstMap);
    ASSERT_TRUE(awaitScreen(ScreenId::Map) && awaitGone("MsgBoxCombatLoading"));
    driver().wait(kWayInSeconds);
    ASSERT_TRUE(tap("MapPage[0]/maze_1"));
    // The entry's button waits for the maze's state.
    driver().wait(kWayInSeconds);
    ASSERT_TRUE(tap("MsgBoxMazeEntry/m_BtnEnter") && awaitScreen(ScreenId::Maze));
    // The first throw ends on a chest.
    ASSERT_TRUE(tap("m_BtnRoll"));
    ASSERT_TRUE(await("PanelMazeSelectBox/m_BtnCurr")) << driver().tree();
    Monkey monkey(driver(), kShortSeed);
    EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << whatHolds() << driver().tree();
    const auto opened = sandbox().messages().received<MsgMazeBoxImprove>();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened.front().improve, 0) << "opened as it is, for nothing";
}

TEST_F(MonkeyJourney, TheGuildsWaysGoInAsItsChiefAfterTheLeadershipWasHandedAway) {
    // Random play handed the guild to Morwen in an earlier round: the officers' buttons had gone for good.
    constexpr int64_t kMorwen = 5101;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(HandlerLegion::getInstance()->demiseChief(kMorwen));
    ASSERT_TRUE(driver().awaitThat(
        "the hand-over", [] { return HandlerRole::getInstance()->getProfile().guildDuty == LegionDuty::Member; }));
    const std::vector<WayIn> ways = waysIn(driver(), sandbox(), "guild > m_PanelInfo/m_BtnApp");
    ASSERT_EQ(ways.size(), 1U);
    ways.front().take();
    EXPECT_TRUE(await("MsgBoxLegionApp")) << driver().tree();
}

TEST_F(MonkeyJourney, AnswersTheQuestionThatTheBackKeyAsksOnItsWayHome) {
    // A dig room asks whether to leave at every press of the back key, and a second press takes the question back.
    constexpr std::string_view kFreeRoom = "m_PanelSelect/m_Item0/m_BtnCostSkillScore";
    constexpr uint32_t kSeeds = 24;
    digRoomsOf(sandbox()).entriesLeft[0] = kSeeds;
    ASSERT_TRUE(launch());
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(open(ScreenId::DigBombMain));
        driver().wait(kWayInSeconds);
        ASSERT_TRUE(tap(kFreeRoom) && awaitScreen(ScreenId::DigBombRoom));
        driver().wait(kWayInSeconds);
        // Into the opening of the boxes, where the rivals' bids and picks come as notices.
        constexpr float kIntoOpeningSeconds = 18;
        driver().wait(kIntoOpeningSeconds);
        Monkey monkey(driver(), seed);
        EXPECT_TRUE(monkey.goHome([this] { return driver().isHome(); })) << driver().tree();
    }
}

} // namespace
} // namespace qf
