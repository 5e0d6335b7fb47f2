#include "base/TimeUtil.h"
#include "base/events/Subscriptions.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/Currency.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/NoticeQueues.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/model/JointWarCfg.h"
#include "game/war/model/WarRecords.h"
#include "game/war/view/MsgBoxWarAward.h"
#include "game/war/view/MsgBoxWarBuyMaterials.h"
#include "game/war/view/ScreenWarBattle.h"
#include "game/war/view/ScreenWarLineUp.h"
#include "gui/controls/Button.h"
#include "gui/controls/Label.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/IWindow.h"
#include "gui/style/ColorStyle.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/FactionWarDeck.h"
#include "protocol/messages/FactionWarRewards.h"
#include "protocol/messages/FactionWarTowers.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/War.h"
#include "tests/journeys/HeroCopies.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/support/Deliver.h"

#include <algorithm>

namespace qf {
namespace {

constexpr std::string_view kUnion = "m_Panel1/m_BtnUnion/m_Button";
constexpr std::string_view kEmpire = "m_Panel1/m_BtnEmpire/m_Button";
constexpr std::string_view kJoin = "MsgBoxWarChooseForce/m_Panel1/m_BtnJoin";

class WarJourney : public LoginJourney {
protected:
    WarState& kept() { return warOf(sandbox()); }
    HandlerWar& war() { return *HandlerWar::getInstance(); }

    /// From the lobby's own button.
    void enterWar(ScreenId expected) {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(await("m_BtnWar"));
        wait(1);
        tap("m_BtnWar");
        ASSERT_TRUE(awaitScreen(expected));
        wait(1);
    }

    /// The server's word that the day's fighting is over.
    void pushDayOver() {
        MsgBattleSystem dayOver;
        dayOver.code = E_BATTLE_RES::DayOver;
        sandbox().messages().push(dayOver);
    }

    /// Once `secondsLeft` of the day have passed, `button` is tapped and its request's answer held back while the day
    /// ends and takes the player to the lobby.
    template <class Request>
    bool tapAsTheDayEndsBeforeItsAnswer(std::string_view button, int64_t secondsLeft) {
        wait(static_cast<float>(secondsLeft + 2));
        sandbox().messages().once([](Session&, const Request&) {}); // Its answer is on its way.
        tap(button);
        wait(0.5f);
        pushDayOver();
        if (!awaitScreen(ScreenId::Lobby))
            return false;
        wait(1);
        dismissNotices();
        return true;
    }

    /// The day's or the war's end has taken the player to `screen`; `box`, shown for a screen that it took away, went
    /// with it, and no other box stands there.
    void expectGoneWithItsScreen(ScreenId screen, std::string_view box) {
        ASSERT_TRUE(awaitScreen(screen));
        wait(1);
        dismissNotices();
        EXPECT_FALSE(isShown(box));
        EXPECT_FALSE(isShown("PanelModal"));
    }

    /// From the hall, into the zone that the player stands in, whose copies of cards and heroes have come.
    void enterMap() {
        kept().camp = BATTLE_CAMP_EMPIRE;
        kept().zone = BATTLE_ZONE_EAST;
        enterWar(ScreenId::WarHall);
        dismissNotices();
        tap("m_Panel/m_BtnBattleField");
        ASSERT_TRUE(awaitScreen(ScreenId::WarBattle));
        ASSERT_TRUE(driver().awaitThat("the war's copies", [this] { return !war().copies().empty(); }));
        wait(1);
    }

    /// The server's war notice over the map: a text as it stands, or a key and its parameters.
    void pushNotice(std::string text, MsgMarqueeNotify::TextMode mode, int32_t repeats,
                    std::vector<std::string> params = {}) {
        MsgMarqueeNotify notice;
        notice.kind = static_cast<int32_t>(NoticeQueues::Channel::WarBattle);
        notice.repeatCount = repeats;
        notice.text = std::move(text);
        notice.params = std::move(params);
        notice.textMode = mode;
        sandbox().messages().push(notice);
    }

    /// The player's last line-up, which the route box offers the editor again: the first hero and three cards.
    void keepLineUp() {
        std::vector<int> heroes;
        std::vector<int> cards;
        war().copies().getAllHero(heroes);
        war().copies().getAllCard(cards);
        ASSERT_FALSE(heroes.empty());
        ASSERT_GE(cards.size(), 3U);
        war().m_lastHero = heroes.front();
        war().m_lastCards.assign(cards.begin(), cards.begin() + 3);
    }

    /// From the map's fight button through the route box to the editor, by that button of a line's row.
    void openEditor(std::string_view lineButton) {
        tap("m_PanelDown/m_BtnCombat");
        ASSERT_TRUE(await(kRoute + std::string(lineButton)));
        wait(1);
        tap(kRoute + std::string(lineButton));
        ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
        wait(1);
    }

    /// The editor of the first line, whose saved deck goes to the line-up.
    void fightOnFirstLine() {
        openEditor("0/m_BtnFight");
        tap("m_BtnSave");
        ASSERT_TRUE(awaitScreen(ScreenId::WarLineUp));
        wait(1);
    }

    /// The check before a purchase asks whether to spend the cash, while the player's setting has it ask.
    void answerPurchase() {
        wait(1);
        if (isShown("MsgBoxCommon/m_BtnYes"))
            tap("MsgBoxCommon/m_BtnYes");
        wait(1);
    }

    bool isEnabled(std::string_view path) {
        const IWindow* window = driver().find(path);
        return window && window->isEnabled();
    }

    const std::string kRoute = "MsgBoxWarRouteSelect/m_PlayerItem";
};

TEST_F(WarJourney, AForceIsChosenAndJoinedAndTheHallShowsIt) {
    enterWar(ScreenId::WarChooseForce);
    shot("menu");
    tap(kUnion);
    ASSERT_TRUE(await("MsgBoxWarChooseForce"));
    EXPECT_TRUE(expect("MsgBoxWarChooseForce/m_Panel1/m_RLAttendance", "987"));
    EXPECT_TRUE(expect("MsgBoxWarChooseForce/m_Panel1/m_PanelReward/m_RLCash", "x50"));
    shot("choice");
    tap(kJoin);
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));
    dismissNotices();
    EXPECT_EQ(kept().camp, BATTLE_CAMP_UNION);
    EXPECT_TRUE(war().hasForce());
    ASSERT_TRUE(driver().awaitThat("the war information", [this] { return war().m_exploit == kept().exploit; }));
    EXPECT_TRUE(expect("m_Panel1/m_PicBg1/m_LblTitle", "Union Hall"));
    EXPECT_TRUE(expect("m_Panel/m_Panel1/m_LblExploit", std::to_string(kept().exploit)));
    EXPECT_TRUE(expect("m_RLEast", "the Empire leads"));
    shot("hall");

    // The way back leads to the lobby, and the war's button now goes straight to the hall.
    tap("m_Panel1/m_BtnBack");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(1);
    tap("m_BtnWar");
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));
}

// Back in the lobby, before it lists the rewards that wait, the war asks for the player's ranks and then the tiers.
TEST_F(WarJourney, TheLobbyAsksForTheWarsRanksAndTiersBeforeItListsTheRewards) {
    kept().camp = BATTLE_CAMP_EMPIRE;
    enterWar(ScreenId::WarHall);
    dismissNotices();
    EventProbe probe;
    Subscriptions listening{probe};
    std::vector<MsgId> sent;
    listening.listen(*IMsgMgr::getInstance(), IMsgMgrEvent::PRE_SEND_MESSAGE,
                     [&sent](const IMsgMgrEvent& event) { sent.push_back(event.msgId); });
    tap("m_Panel1/m_BtnBack");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(1);
    listening.clear();
    const auto info = std::ranges::find(sent, MsgBattleInfoReq::ID);
    ASSERT_NE(info, sent.end());
    EXPECT_NE(std::find(info, sent.end(), MsgBattleRewardCfg::ID), sent.end());
}

// Refused as already in a force: the notice says so, and the menu stays to choose again.
TEST_F(WarJourney, AJoinRefusedAsAlreadyInAForceLeavesTheMenuUsable) {
    enterWar(ScreenId::WarChooseForce);
    sandbox().messages().refuseOnce<MsgBattleJoinReq, MsgBattleJoinRes>(E_BATTLE_RES::HasForce);
    tap(kEmpire);
    ASSERT_TRUE(await("MsgBoxWarChooseForce"));
    EXPECT_TRUE(expect("MsgBoxWarChooseForce/m_Panel1/m_PanelReward/m_RLJoin", "Joining the Union brings"));
    tap(kJoin);
    dismissNotice("You have already joined a force.");
    EXPECT_TRUE(awaitScreen(ScreenId::WarChooseForce));
    EXPECT_FALSE(war().hasForce());

    tap(kEmpire);
    ASSERT_TRUE(await("MsgBoxWarChooseForce"));
    tap(kJoin);
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));
    EXPECT_EQ(kept().camp, BATTLE_CAMP_EMPIRE);
}

// The force's figures lost on their way hold nothing: no spinner and no reconnect, and the force's button asks again,
// and the choice opens.
TEST_F(WarJourney, ALostForceAnswerPutsUpNoSpinnerAndIsAskedForAgain) {
    enterWar(ScreenId::WarChooseForce);
    MessageServer& server = sandbox().messages();
    server.once([](Session&, const MsgBattleJoinInfoReq&) {});
    tap(kUnion);
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    constexpr float kLongerThanAnyLookup = 20;
    wait(kLongerThanAnyLookup);
    EXPECT_TRUE(server.received<MsgClientReConnect>().empty());
    EXPECT_FALSE(isShown("MsgBoxWarChooseForce"));
    tap(kUnion);
    ASSERT_TRUE(await("MsgBoxWarChooseForce"));
    EXPECT_EQ(server.received<MsgBattleJoinInfoReq>().size(), 2U);
    tap("MsgBoxWarChooseForce/m_Panel1/m_BtnCancel");
    ASSERT_TRUE(awaitGone("MsgBoxWarChooseForce"));
}

// A zone is chosen from the hall: the full one refuses, and the map that follows hands the player back to the hall,
// from which another zone takes the player in.
TEST_F(WarJourney, AZoneIsEnteredAndAFullOneRefused) {
    kept().camp = BATTLE_CAMP_EMPIRE;
    enterWar(ScreenId::WarHall);
    tap("m_Panel/m_BtnBattleField");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattleJoin));
    ASSERT_TRUE(driver().awaitThat("the zones' states", [] {
        return HandlerWar::getInstance()->getBattleField(BATTLE_ZONE_EAST)->state != ZONE_STATE_UNKNOWN;
    }));
    wait(1);
    EXPECT_TRUE(expect("m_PanelEast/m_LblState", "The Empire leads"));
    shot("zones");

    tap("m_PanelNorth/m_BtnBattle");
    ASSERT_TRUE(await("MsgBoxWarBattleJion"));
    EXPECT_TRUE(expect("MsgBoxWarBattleJion/m_Panel1/m_LblTitle", "Northern Front"));
    EXPECT_TRUE(expect("MsgBoxWarBattleJion/m_Panel1/m_PanelRoleNum/m_LblRoleLeft", "70"));
    EXPECT_TRUE(expect("MsgBoxWarBattleJion/m_Panel1/m_PanelRoleNum/m_LblRoleRight", "64"));
    shot("confirm");
    tap("MsgBoxWarBattleJion/m_Panel1/m_BtnOk");
    dismissNotice("This front is full.");
    EXPECT_TRUE(awaitScreen(ScreenId::WarHall));
    EXPECT_EQ(war().getCurrBattleZone(), -1);
    {
        const auto& stack = ScreenMgr::getInstance()->getStack();
        EXPECT_EQ(std::ranges::count(stack, ScreenId::WarHall), 1);
        EXPECT_EQ(std::ranges::count(stack, ScreenId::WarBattleJoin), 0);
        EXPECT_EQ(std::ranges::count(stack, ScreenId::WarBattle), 0);
    }

    tap("m_Panel/m_BtnBattleField");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattleJoin));
    tap("m_PanelEast/m_BtnBattle");
    ASSERT_TRUE(await("MsgBoxWarBattleJion"));
    tap("MsgBoxWarBattleJion/m_Panel1/m_BtnOk");
    // The zone's map takes the choice's place, and the hall keeps one place on the stack below it.
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattle));
    EXPECT_EQ(kept().zone, BATTLE_ZONE_EAST);
    EXPECT_EQ(war().getCurrBattleZone(), BATTLE_ZONE_EAST);
    const auto& stack = ScreenMgr::getInstance()->getStack();
    EXPECT_EQ(std::ranges::count(stack, ScreenId::WarHall), 1);
    EXPECT_EQ(std::ranges::count(stack, ScreenId::WarBattleJoin), 0);
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));

    // The fronts still fought over, north first; none has been won in the sandbox's war.
    tap("m_BtnWarInfo");
    ASSERT_TRUE(await("MsgBoxWarBattleInfo/m_BattleZoneList/BattleZoneInfoPanel[2]"));
    wait(1);
    EXPECT_TRUE(expect("MsgBoxWarBattleInfo/m_BattleZoneList/BattleZoneInfoPanel[0]/m_BattleZone/m_BattleZoneTitleText",
                       "Northern Front"));
    shot("fronts");
    tap("MsgBoxWarBattleInfo/m_BtnReturn");
    ASSERT_TRUE(awaitGone("MsgBoxWarBattleInfo"));
}

// A front that a force has won says so in white and cannot be chosen; the fronts still fought over leave it out.
TEST_F(WarJourney, AWonZoneCannotBeChosenAndIsLeftOutOfTheFrontsStillFoughtOver) {
    kept().camp = BATTLE_CAMP_EMPIRE;
    kept().zoneStates = {ZONE_STATE_EVEN, ZONE_STATE_EMPIRE_AHEAD, ZONE_STATE_UNION_WON};
    enterWar(ScreenId::WarHall);
    tap("m_Panel/m_BtnBattleField");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattleJoin));
    ASSERT_TRUE(driver().awaitThat("the zones' states", [] {
        return HandlerWar::getInstance()->getBattleField(BATTLE_ZONE_NORTH)->state == ZONE_STATE_UNION_WON;
    }));
    wait(1);
    const auto colorOf = [this](std::string_view path) {
        const auto* label = dynamic_cast<const Label*>(driver().find(path));
        return label && label->getTextColorStyle() ? label->getTextColorStyle()->getId() : std::string();
    };
    EXPECT_TRUE(expect("m_PanelNorth/m_LblState", "Won by the Union"));
    EXPECT_EQ(colorOf("m_PanelNorth/m_LblState"), "cs_White");
    EXPECT_FALSE(isEnabled("m_PanelNorth"));
    EXPECT_TRUE(expect("m_PanelWest/m_LblState", "The Empire leads"));
    EXPECT_EQ(colorOf("m_PanelWest/m_LblState"), "cs_RedColor");
    EXPECT_TRUE(isEnabled("m_PanelWest"));
    EXPECT_TRUE(isEnabled("m_PanelEast"));
    driver().tapAt(Driver::centreOf(*driver().find("m_PanelNorth/m_BtnBattle")));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxWarBattleJion"));
    shot("won zone");
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));

    tap("m_BtnWarInfo");
    const std::string rows = "MsgBoxWarBattleInfo/m_BattleZoneList/BattleZoneInfoPanel";
    ASSERT_TRUE(await(rows + "[1]"));
    wait(1);
    EXPECT_TRUE(expect(rows + "[0]/m_BattleZone/m_BattleZoneTitleText", "Eastern Front"));
    EXPECT_TRUE(expect(rows + "[1]/m_BattleZone/m_BattleZoneTitleText", "Western Front"));
    EXPECT_FALSE(isShown(rows + "[2]"));
}

// Both rankings, each with the player among the rivals by score.
TEST_F(WarJourney, TheRankingsListTheForcesBestByExploitAndConstruction) {
    kept().camp = BATTLE_CAMP_UNION;
    enterWar(ScreenId::WarHall);
    tap("m_BtnRank");
    const std::string first = "MsgBoxWarRank/m_RankFastList/PanelWarRankItem[0]";
    ASSERT_TRUE(await(first + "/m_RLHighest"));
    wait(1);
    EXPECT_TRUE(expect(first + "/m_LblName", "Aldric"));
    EXPECT_TRUE(expect(first + "/m_RLHighest", "2400"));
    shot("exploit");
    tap("MsgBoxWarRank/m_TabBar/m_TB_Constru");
    ASSERT_TRUE(await(first + "/m_RLBuilder"));
    wait(1);
    EXPECT_TRUE(expect(first + "/m_RLBuilder", "2400"));
    EXPECT_EQ(sandbox().messages().received<MsgBattleRankList>().size(), 2U);
    shot("construction");
    tap("MsgBoxWarRank/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxWarRank"));
}

// The reports of the player's fights, and one replayed.
TEST_F(WarJourney, TheReportsListThePlayersFightsAndOneIsReplayed) {
    kept().camp = BATTLE_CAMP_UNION;
    enterWar(ScreenId::WarHall);
    tap("m_Panel/m_BtnWarReport");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattleVedio));
    ASSERT_TRUE(await("m_List/PanelWarBattleVedioItem[3]"));
    wait(1);
    EXPECT_FALSE(isShown("m_PanelTip"));
    // The computer's name is the game's own.
    EXPECT_TRUE(expect("m_List/PanelWarBattleVedioItem[1]/m_LblName", "Sentry"));
    EXPECT_TRUE(expect("m_List/PanelWarBattleVedioItem[2]/m_LblCredit", "Construction +"));
    shot("reports");
    HandlerCombat& combat = *HandlerCombat::getInstance();
    tap("m_List/PanelWarBattleVedioItem[0]/m_BtnPlayBack");
    MessageServer& server = sandbox().messages();
    ASSERT_TRUE(driver().awaitThat(
        "the replay", [&] { return combat.isCombatRunning() && !server.received<MsgBattleVedioReq>().empty(); }));
    EXPECT_EQ(server.received<MsgBattleVedioReq>().front().videoId, kept().reports[0].videoId);
}

// A restart takes the awards off the screen; they open again with their count-down, and no second one.
TEST_F(WarJourney, TheAwardsOpenAgainAfterARestartTookThemOffTheScreen) {
    kept().camp = BATTLE_CAMP_UNION;
    enterWar(ScreenId::WarHall);
    constexpr std::string_view kRanks =
        "MsgBoxWarAward/m_PanelMgr/m_PanelHonorRank/m_ListHonorRank/PanelWarAwardRankItem[2]";
    tap("m_BtnReward");
    ASSERT_TRUE(await(kRanks));
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    EXPECT_FALSE(isShown("MsgBoxWarAward"));
    ASSERT_TRUE(await("m_BtnWar"));
    wait(1);
    tap("m_BtnWar");
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));
    wait(1);
    tap("m_BtnReward");
    ASSERT_TRUE(await(kRanks));
    wait(2);
    tap("MsgBoxWarAward/m_BtnReturn");
    EXPECT_TRUE(awaitGone("MsgBoxWarAward"));
}

// The awards' line of the war's time left is written by their countdown, whose first second comes a second after the
// box opens.
TEST_F(WarJourney, TheAwardsCountdownIsFirstWrittenASecondAfterTheyOpen) {
    kept().camp = BATTLE_CAMP_UNION;
    enterWar(ScreenId::WarHall);
    MsgBoxWarAward& box = *MsgBoxWarAward::getInstance();
    ASSERT_TRUE(box.showModal());
    box.showTab(MsgBoxWarAward::TAB_HONOR_AWARD);
    const auto* timeLeft = box.find<RichLabel>("m_PanelMgr/m_PanelHonorAward/m_RLAwardTime");
    ASSERT_NE(timeLeft, nullptr);
    EXPECT_EQ(timeLeft->getShownText(), "");
    wait(1.2f);
    EXPECT_NE(timeLeft->getShownText().find("Ends in"), std::string::npos) << timeLeft->getShownText();
    shot("countdown");
    box.closeModal();
}

// A score tier and a quest are claimed, and show what they gave; the quest of three shows as claimed.
TEST_F(WarJourney, AwardsAreClaimedAndShowWhatTheyGave) {
    kept().camp = BATTLE_CAMP_UNION;
    enterWar(ScreenId::WarHall);
    tap("m_BtnReward");
    ASSERT_TRUE(await("MsgBoxWarAward/m_PanelMgr/m_PanelHonorRank/m_ListHonorRank/PanelWarAwardRankItem[2]"));
    wait(1);
    EXPECT_TRUE(
        expect("MsgBoxWarAward/m_PanelMgr/m_PanelHonorRank/m_ListHonorRank/PanelWarAwardRankItem[1]/m_pLblRankZone",
               "2 ~ 10"));
    shot("ranks");
    const std::string awards = "MsgBoxWarAward/m_PanelMgr/m_PanelHonorAward/m_ListHonorAward/PanelWarGetAwardItem";
    tap("MsgBoxWarAward/m_PanelMgr/m_TabBar/m_TabHonorAward");
    ASSERT_TRUE(await(awards + "[2]"));
    wait(1);
    shot("scores");
    tap(awards + "[0]/m_BtnClaim");
    const std::vector<std::string> gains = dismissNotices();
    EXPECT_FALSE(gains.empty());
    ASSERT_TRUE(await(awards + "[0]/m_PicSelect"));
    EXPECT_EQ(kept().rewardState & 2U, 2U);

    tap("MsgBoxWarAward/m_PanelMgr/m_TabBar/m_TabBuildAward");
    ASSERT_TRUE(await(awards + "[2]"));
    wait(1);
    EXPECT_TRUE(expect(awards + "[1]/m_Panel_Exp/m_LblPercent", "1/5"));
    EXPECT_FALSE(isShown(awards + "[2]")) << "the quest whose award was taken before is not listed";
    shot("quests");
    tap(awards + "[0]/m_BtnClaim");
    EXPECT_FALSE(dismissNotices().empty());
    ASSERT_TRUE(await(awards + "[0]/m_PicSelect"));
    EXPECT_EQ(kept().quests[0].progress, -1);
    tap("MsgBoxWarAward/m_BtnReturn");
    ASSERT_TRUE(awaitGone("MsgBoxWarAward"));

    // Opened again, the box lists the quests whose awards are still to be taken.
    tap("m_BtnReward");
    ASSERT_TRUE(await("MsgBoxWarAward/m_PanelMgr/m_PanelHonorRank/m_ListHonorRank/PanelWarAwardRankItem[2]"));
    tap("MsgBoxWarAward/m_PanelMgr/m_TabBar/m_TabBuildAward");
    ASSERT_TRUE(await(awards + "[0]"));
    wait(1);
    EXPECT_FALSE(isShown(awards + "[1]")) << "the quest just claimed has left the list";
    EXPECT_TRUE(expect(awards + "[0]/m_Panel_Exp/m_LblPercent", "1/5"));
    shot("quests-after-claim");
}

// After the war's end the awards are still shown, but a quest's claim is refused here, and the box stays.
TEST_F(WarJourney, AClaimAfterTheEndIsRefusedAndTheBoxStays) {
    kept().camp = BATTLE_CAMP_UNION;
    kept().startsIn = -(kept().lasts + WarState::kHour);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::WarHall));
    wait(1);
    dismissNotices();
    tap("m_BtnReward");
    const std::string awards = "MsgBoxWarAward/m_PanelMgr/m_PanelHonorAward/m_ListHonorAward/PanelWarGetAwardItem";
    ASSERT_TRUE(await("MsgBoxWarAward"));
    tap("MsgBoxWarAward/m_PanelMgr/m_TabBar/m_TabBuildAward");
    ASSERT_TRUE(await(awards + "[0]/m_BtnClaim"));
    wait(1);
    tap(awards + "[0]/m_BtnClaim");
    dismissNotice("The war is over: its awards can no longer be claimed.");
    EXPECT_TRUE(sandbox().messages().received<MsgBattleGetReward>().empty());
    EXPECT_TRUE(isShown(awards + "[0]/m_BtnClaim"));
    tap("MsgBoxWarAward/m_BtnReturn");
    ASSERT_TRUE(awaitGone("MsgBoxWarAward"));
}

// A power fight takes all the horns that it needs, after asking; the line-up follows with the request marked.
TEST_F(WarJourney, APowerFightAsksForItsHornsAndSpendsThem) {
    kept().delaysMatch = true;
    enterMap();
    keepLineUp();
    openEditor("1/m_BtnPowerFight");
    tap("m_BtnSave");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_TRUE(expect("MsgBoxCommon", "3"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::WarLineUp));
    MessageServer& server = sandbox().messages();
    ASSERT_EQ(server.received<MsgBattleFightReq>().size(), 1U);
    EXPECT_TRUE(server.received<MsgBattleFightReq>().front().powerFight);
    EXPECT_EQ(server.received<MsgBattleFightReq>().front().line, 1);
    EXPECT_EQ(war().m_horns, 0);
    EXPECT_EQ(kept().horns, 0);
}

// A power fight with too few horns buys the rest at a horn's price, and the server takes what the question named.
TEST_F(WarJourney, APowerFightPaysForTheHornsThatItLacks) {
    kept().delaysMatch = true;
    kept().horns = 2;
    enterMap();
    keepLineUp();
    const int64_t cash = HandlerRole::getInstance()->getCash();
    openEditor("1/m_BtnPowerFight");
    tap("m_BtnSave");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_TRUE(expect("MsgBoxCommon", "You have 2 of the 3 points this fight takes. Buy the rest for 4 diamonds?"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::WarLineUp));
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 4);
    EXPECT_EQ(kept().horns, 0);
}

// A line fight from the map: the route box, the editor with the last line-up, the wait for a match and the match,
// then ten fights in a row as they come in, and one of them replayed.
TEST_F(WarJourney, ALineFightGoesThroughTheLineUpToTenResultsAndAReplay) {
    kept().chainWins = HandlerWar::kChainWins;
    kept().delaysMatch = true;
    enterMap();
    EXPECT_TRUE(expect("m_Panel1/m_PicBg1/m_LblTitle", "Eastern Front"));
    EXPECT_TRUE(expect("m_PanelHorn/m_LblHorn", "3"));
    shot("map");
    keepLineUp();

    tap("m_PanelDown/m_BtnCombat");
    ASSERT_TRUE(await(kRoute + "2/m_LblDesc"));
    wait(1);
    EXPECT_TRUE(expect(kRoute + "1/m_LblTitle", "Second line"));
    shot("routes");
    tap("MsgBoxWarRouteSelect/m_BtnHelp");
    ASSERT_TRUE(await("MsgBoxWarPowerFightPreView/m_GridAdwards/PanelRebateAdwardItem[0]"));
    wait(1);
    shot("power rewards");
    tap("MsgBoxWarPowerFightPreView/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxWarPowerFightPreView"));
    tap("MsgBoxWarRouteSelect/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxWarRouteSelect"));

    fightOnFirstLine();
    MessageServer& server = sandbox().messages();
    ASSERT_EQ(server.received<MsgBattleFightReq>().size(), 1U);
    EXPECT_EQ(server.received<MsgBattleFightReq>().front().line, 0);
    EXPECT_EQ(server.received<MsgBattleFightReq>().front().cardIds.size(), 3U);
    EXPECT_TRUE(isShown("m_PanelTip"));
    EXPECT_FALSE(isEnabled("m_BtnFight"));
    EXPECT_TRUE(expect("m_LblTime", "Matching"));
    shot("waiting");

    matchWarFight(sandbox());
    ASSERT_TRUE(driver().awaitThat("the match", [this] { return isEnabled("m_BtnFight"); }));
    wait(1);
    EXPECT_TRUE(isShown("m_PanelInfo1/m_PanelCards/m_BtnCardHead3"));
    EXPECT_FALSE(isShown("m_PanelInfo1/m_PanelCards/m_BtnCardHead4"));
    EXPECT_TRUE(expect("m_LblTime", "The fight starts in"));
    shot("matched");
    // The back key leaves the wait only through its buttons.
    back();
    wait(1);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::WarLineUp);
    EXPECT_TRUE(server.received<MsgBattleFightExitReq>().empty());

    tap("m_BtnFight");
    const std::string results = "MsgBoxWarBattleResult/m_List/PanelWarBattleResultItem";
    ASSERT_TRUE(await(results + "[9]"));
    wait(1);
    EXPECT_FALSE(isShown(results + "[10]"));
    EXPECT_TRUE(expect(results + "[0]/m_PicResult1/m_LblWin", "10 in a row"));
    EXPECT_TRUE(expect("MsgBoxWarBattleResult/m_LblDesc", "Your chain of fights is over."));
    EXPECT_TRUE(expect("MsgBoxWarBattleResult/m_LblTitle", "First line"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::WarBattle);
    shot("results");
    dismissNotices(); // The end of the chain.
    HandlerCombat& combat = *HandlerCombat::getInstance();
    tap(results + "[3]/m_BtnPlayBack");
    ASSERT_TRUE(driver().awaitThat(
        "the replay", [&] { return combat.isCombatRunning() && !server.received<MsgBattleVedioReq>().empty(); }));
    EXPECT_EQ(server.received<MsgBattleVedioReq>().front().videoId, war().m_liveFeed[3].video.videoId);
    EXPECT_FALSE(isShown("MsgBoxWarBattleResult"));
}

// The war ends, and the day with it, while the player watches a replay of the chain over the map: the replay plays on,
// and ends in the lobby, not on the map of a war that is over.
TEST_F(WarJourney, AWarThatEndsDuringAReplayLeadsToTheLobbyAfterIt) {
    constexpr int64_t kSecondsToTheReplay = 13;
    kept().lasts = -kept().startsIn + kSecondsToTheReplay;
    kept().chainWins = 2;
    kept().delaysMatch = true;
    enterMap();
    keepLineUp();
    fightOnFirstLine();
    matchWarFight(sandbox());
    ASSERT_TRUE(driver().awaitThat("the match", [this] { return isEnabled("m_BtnFight"); }));
    wait(1);
    tap("m_BtnFight");
    const std::string results = "MsgBoxWarBattleResult/m_List/PanelWarBattleResultItem";
    ASSERT_TRUE(await(results + "[1]"));
    wait(1);
    dismissNotices();
    HandlerCombat& combat = *HandlerCombat::getInstance();
    tap(results + "[1]/m_BtnPlayBack");
    ASSERT_TRUE(driver().awaitThat("the replay", [&] { return combat.isCombatRunning(); }));
    ASSERT_GT(war().getTimeRemaining(), 0);
    wait(static_cast<float>(war().getTimeRemaining()) + 1);
    pushDayOver();
    wait(1);
    EXPECT_TRUE(combat.isCombatRunning());
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Combat); // Still shown, not taken away.

    // The notice waits for the battle's end.
    constexpr float kReplaySeconds = 90;
    ASSERT_TRUE(driver().awaitThat("the replay's end", [&] { return !combat.isCombatRunning(); }, kReplaySeconds));
    ASSERT_TRUE(await("MsgBoxCombatResult"));
    tap("MsgBoxCombatResult");
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_TRUE(expect("MsgBoxReward", "The faction war has ended."));
    dismissNotices();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(1);
    dismissNotices();
    EXPECT_EQ(ScreenMgr::getInstance()->getStack(), std::vector{ScreenId::Lobby});
    EXPECT_FALSE(isShown("PanelModal"));
}

// The war's copies of the player's heroes stand in its deck editor as the player's own: at the player's level, whole.
TEST_F(WarJourney, TheEditorsHeroesAreThePlayersAsTheyAre) {
    enterMap();
    openEditor("0/m_BtnFight");
    checkEditorsHeroesAreThePlayers(*this, HandlerWar::kSource);
    shot("heroes");
    checkEditorsCardsAreWhole(*this);
    shot("cards");
}

// While the troops wait for their match, the hall tells of them within its frame.
TEST_F(WarJourney, TheHallTellsOfTroopsOnTheirWayWithinItsFrame) {
    kept().delaysMatch = true;
    enterMap();
    keepLineUp();
    fightOnFirstLine();
    ASSERT_TRUE(goToLobby());
    tap("m_BtnWar");
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));
    ASSERT_TRUE(await("m_PanelTips/m_RLWinStreak"));
    EXPECT_TRUE(expect("m_PanelTips/m_RLWinStreak", "Your troops are on their way to the front."));
    wait(1);
    shot("troops");
}

// Without a horn the line's fight offers the horns for sale, and one bought lets it start; matched, the deck goes back
// to the editor once the fight is let go, and the next match is cancelled after a second thought.
TEST_F(WarJourney, AFightWithoutAHornSellsOneAndAMatchedFightIsEditedAndCancelled) {
    kept().horns = 0;
    kept().delaysMatch = true;
    enterMap();
    keepLineUp();
    tap("m_PanelDown/m_BtnCombat");
    ASSERT_TRUE(await(kRoute + "0/m_BtnFight"));
    wait(1);
    tap(kRoute + "0/m_BtnFight");
    ASSERT_TRUE(await("MsgBoxBuyScroll/m_BtnYes"));
    wait(1);
    EXPECT_TRUE(expect("MsgBoxBuyScroll/m_LblScroll", "x0"));
    // A battle report does not fill the open box again.
    kept().horns = 2;
    war().requestBattleInfo();
    ASSERT_TRUE(driver().awaitThat("the report", [this] { return war().m_horns == 2; }));
    EXPECT_TRUE(expect("MsgBoxBuyScroll/m_LblScroll", "x0"));
    kept().horns = 0;
    war().requestBattleInfo();
    ASSERT_TRUE(driver().awaitThat("the report", [this] { return war().m_horns == 0; }));
    shot("no horn");
    tap("MsgBoxBuyScroll/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the horns", [this] { return war().m_horns > 0; }));
    dismissNotices();
    EXPECT_EQ(sandbox().messages().received<MsgNormalBuyReq>().size(), 1U);
    ASSERT_TRUE(awaitGone("MsgBoxBuyScroll"));
    // The route box is still there, and its fight goes on now.
    EXPECT_TRUE(isEnabled(kRoute + "0/m_BtnFight"));
    tap("MsgBoxWarRouteSelect/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxWarRouteSelect"));
    EXPECT_TRUE(expect("m_PanelHorn/m_LblHorn", std::to_string(war().m_horns)));

    fightOnFirstLine();
    matchWarFight(sandbox());
    ASSERT_TRUE(driver().awaitThat("the match", [this] { return isEnabled("m_BtnEdit"); }));
    MessageServer& server = sandbox().messages();
    tap("m_BtnEdit");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
    ASSERT_EQ(server.received<MsgBattleFightExitReq>().size(), 1U);
    EXPECT_TRUE(server.received<MsgBattleFightExitReq>().front().cancel);
    wait(1);
    tap("m_BtnSave");
    ASSERT_TRUE(awaitScreen(ScreenId::WarLineUp));
    EXPECT_EQ(server.received<MsgBattleFightReq>().size(), 2U);
    matchWarFight(sandbox());
    ASSERT_TRUE(driver().awaitThat("the match", [this] { return isEnabled("m_BtnCancel"); }));

    tap("m_BtnCancel");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    shot("cancel");
    tap("MsgBoxCommon/m_BtnNo");
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::WarLineUp);
    // A cancel that the server refuses says why, and the line-up stays with its match.
    server.refuseOnce<MsgBattleFightExitReq, MsgBattleFightExitRes>(E_BATTLE_RES::Failed);
    tap("m_BtnCancel");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    dismissNotice("The request failed.");
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::WarLineUp);
    EXPECT_TRUE(war().isCombating());
    EXPECT_TRUE(isEnabled("m_BtnCancel"));
    tap("m_BtnCancel");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattle));
    EXPECT_EQ(kept().fightState, -1);
    EXPECT_FALSE(war().isCombating());
    EXPECT_EQ(server.received<MsgBattleFightExitReq>().size(), 3U);
}

// Both heroes of the line-up show how hurt they are with the means to cure or raise them, the rival's too; its cure
// is the rival's own and asks the server nothing from here.
TEST_F(WarJourney, TheLineUpsHeroesShowTheirCureAndTheRivalsAsksNothing) {
    kept().delaysMatch = true;
    enterMap();
    keepLineUp();
    fightOnFirstLine();
    war().copies().updateHeroAttr(war().m_lastHero, EBattleCardAttr::Hp, 1); // the match draws the line-up again
    matchWarFight(sandbox());
    ASSERT_TRUE(driver().awaitThat("the match", [this] { return isEnabled("m_BtnFight"); }));
    wait(1);
    shot("hurt heroes");
    for (const std::string side : {"m_PanelInfo0", "m_PanelInfo1"})
        EXPECT_TRUE(isShown(side + "/m_BtnHero/m_BtnRecover")) << side;
    tap("m_PanelInfo1/m_BtnHero/m_BtnRecover");
    wait(1);
    EXPECT_TRUE(sandbox().messages().received<MsgBattleCureReq>().empty());
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::WarLineUp);
}

// A match that comes with the accepted fight, while the line-up slides in, leaves the fight's start window to count.
TEST_F(WarJourney, AMatchThatCameAsTheLineUpSlidInCountsTheStartWindow) {
    enterMap();
    keepLineUp();
    fightOnFirstLine();
    ASSERT_TRUE(isEnabled("m_BtnFight"));
    EXPECT_TRUE(expect("m_LblTime", "The fight starts in 00:2"));
}

// Another's question, as one that a message brings, outlasts the line-up that its time took away, and is answered.
TEST_F(WarJourney, AnotherViewsQuestionOutlastsTheLineUp) {
    kept().delaysMatch = true;
    enterMap();
    keepLineUp();
    fightOnFirstLine();
    matchWarFight(sandbox());
    ASSERT_TRUE(driver().awaitThat("the match", [this] { return isEnabled("m_BtnFight"); }));
    IEventDispatcher asker;
    int answers = 0;
    MsgBoxCommon::getInstance()->ask({.message = "Another question"}, {&asker, [&answers] { ++answers; }});
    ASSERT_TRUE(driver().awaitThat(
        "the line-up's time run out", [] { return ScreenMgr::getInstance()->getCurScreenId() == ScreenId::WarBattle; },
        static_cast<float>(PanelWarLineUp::kStartSeconds) + 2));
    ASSERT_TRUE(await("MsgBoxWarBattleResult/m_BtnClose"));
    wait(1);
    dismissNotices(); // The end of the chain that the start window began.
    tap("MsgBoxWarBattleResult/m_BtnClose");
    wait(1);
    ASSERT_TRUE(isShown("MsgBoxCommon/m_BtnOk"));
    EXPECT_TRUE(expect("MsgBoxCommon", "Another question"));
    tap("MsgBoxCommon/m_BtnOk");
    wait(1);
    EXPECT_EQ(answers, 1);
}

// A matched fight that the player lets its start window run out on is fought all the same: the results box lists its
// fights, and once the chain is over the map offers the next fight.
TEST_F(WarJourney, AMatchLeftToItsStartWindowIsFoughtAndTheMapOffersTheNextFight) {
    kept().delaysMatch = true;
    kept().chainWins = 2;
    enterMap();
    keepLineUp();
    fightOnFirstLine();
    matchWarFight(sandbox());
    ASSERT_TRUE(driver().awaitThat("the match", [this] { return isEnabled("m_BtnFight"); }));
    ASSERT_TRUE(driver().awaitThat(
        "the line-up's time run out", [] { return ScreenMgr::getInstance()->getCurScreenId() == ScreenId::WarBattle; },
        static_cast<float>(PanelWarLineUp::kStartSeconds) + 2));
    const std::string results = "MsgBoxWarBattleResult/m_List/PanelWarBattleResultItem";
    ASSERT_TRUE(await(results + "[2]"));
    EXPECT_TRUE(expect("MsgBoxWarBattleResult/m_LblDesc", "Your chain of fights is over."));
    EXPECT_FALSE(war().isCombating());
    EXPECT_TRUE(sandbox().messages().received<MsgBattleFightExitReq>().empty());
    wait(1);
    dismissNotices(); // The end of the chain.
    tap("MsgBoxWarBattleResult/m_BtnClose");
    wait(1);
    tap("m_PanelDown/m_BtnCombat");
    EXPECT_TRUE(await(kRoute + "0/m_BtnFight"));
}

// A cancel whose answer comes late, after the line-up's own time has run out and taken it off the screen: the late
// answer leaves the map where it stands.
TEST_F(WarJourney, ACancelAnsweredAfterTheLineUpsTimeRanOutLeavesTheMap) {
    kept().delaysMatch = true;
    enterMap();
    keepLineUp();
    fightOnFirstLine();
    matchWarFight(sandbox());
    ASSERT_TRUE(driver().awaitThat("the match", [this] { return isEnabled("m_BtnCancel"); }));
    wait(static_cast<float>(PanelWarLineUp::kStartSeconds) - 10);
    MessageServer& server = sandbox().messages();
    // The server cancels the fight, and its answer is held back.
    server.once([this](Session&, const MsgBattleFightExitReq&) {
        kept().fightState = -1;
        kept().isMatched = false;
    });
    tap("m_BtnCancel");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_FALSE(isShown("PanelProgress"));
    ASSERT_TRUE(driver().awaitThat(
        "the line-up's time run out", [] { return ScreenMgr::getInstance()->getCurScreenId() == ScreenId::WarBattle; },
        static_cast<float>(PanelWarLineUp::kStartSeconds)));
    dismissNotices();
    server.push(MsgBattleFightExitRes());
    ASSERT_TRUE(driver().awaitThat("the answer", [this] { return !war().isCombating(); }));
    wait(1);
    dismissNotices();
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::WarBattle);
    const std::vector<ScreenId>& stack = ScreenMgr::getInstance()->getStack();
    EXPECT_EQ(std::ranges::count(stack, ScreenId::WarLineUp), 0);
    EXPECT_EQ(std::ranges::count(stack, ScreenId::WarBattle), 1);
    EXPECT_THAT(server.received<MsgClientReConnect>(), testing::IsEmpty());
}

// The day's end takes the player from the map back to the hall, and the boxes of the map go with it: no line's fight
// is offered over the hall.
TEST_F(WarJourney, TheDaysEndTakesTheMapsBoxesAwayWithTheMap) {
    enterMap();
    for (const auto& [button, box] : {std::pair{"m_PanelDown/m_BtnCombat", "MsgBoxWarRouteSelect/m_PlayerItem0"},
                                      std::pair{"m_PanelDown/m_BtnBuff", "MsgBoxWarBuff/m_PanelProfile"},
                                      std::pair{"m_BtnHelp", "MsgBoxHelp/m_List"}}) {
        tap(button);
        ASSERT_TRUE(await(box));
        wait(1);
        pushDayOver();
        expectGoneWithItsScreen(ScreenId::WarHall, box);
        tap("m_Panel/m_BtnBattleField");
        ASSERT_TRUE(awaitScreen(ScreenId::WarBattle));
        wait(1);
    }
}

// The war's end, heard on the hall, takes the player to the lobby; the rankings shown for the hall go with it.
TEST_F(WarJourney, TheWarsEndTakesTheHallsBoxesAwayWithTheHall) {
    constexpr int64_t kSecondsLeft = 20;
    kept().camp = BATTLE_CAMP_UNION;
    kept().lasts = -kept().startsIn + kSecondsLeft;
    enterWar(ScreenId::WarHall);
    dismissNotices();
    tap("m_BtnRank");
    ASSERT_TRUE(await("MsgBoxWarRank/m_RankFastList/PanelWarRankItem[0]"));
    wait(kSecondsLeft + 2);
    pushDayOver();
    expectGoneWithItsScreen(ScreenId::Lobby, "MsgBoxWarRank");
}

// The day's end takes the player from the towers back to the hall; the purchase of materials goes with the towers.
TEST_F(WarJourney, TheDaysEndTakesTheTowersPurchaseAwayWithTheTowers) {
    enterMap();
    tap("m_PanelDown/m_BtnTower");
    ASSERT_TRUE(awaitScreen(ScreenId::WarTower));
    wait(1);
    tap("m_PicMat/m_BtnAddMaterial");
    ASSERT_TRUE(await("MsgBoxWarBuyMaterials/m_Panel1/m_BtnBuy3"));
    pushDayOver();
    expectGoneWithItsScreen(ScreenId::WarHall, "MsgBoxWarBuyMaterials");
}

// Every line's towers, the union's and the empire's, stand free of the line's counts and open the towers.
TEST_F(WarJourney, EachLinesTowersOpenTheTowers) {
    enterMap();
    for (const char* tower :
         {"m_BtnTowerL1", "m_BtnTowerR1", "m_BtnTowerL2", "m_BtnTowerR2", "m_BtnTowerL3", "m_BtnTowerR3"}) {
        SCOPED_TRACE(tower);
        const std::string path = std::string("m_PanelBattle/") + tower;
        IWindow* button = driver().find(path);
        ASSERT_NE(button, nullptr);
        const IWindow* touched = driver().targetAt(Driver::centreOf(*button));
        EXPECT_TRUE(button->contains(touched))
            << "a finger on its middle touches " << (touched ? CoordinateUtil::getWindowPath(touched) : "nothing");
        ASSERT_TRUE(tap(path));
        ASSERT_TRUE(awaitScreen(ScreenId::WarTower));
        back();
        ASSERT_TRUE(awaitScreen(ScreenId::WarBattle));
        wait(1);
    }
}

/// A box shown over a screen of the war that the war's end takes away, and how it is opened there.
struct WarEndCase {
    const char* name;
    bool hasForce;
    std::vector<std::string> taps;
    std::string shown;
};

void PrintTo(const WarEndCase& each, std::ostream* out) {
    *out << each.name;
}

class WarEndJourney : public WarJourney, public testing::WithParamInterface<WarEndCase> {};

// The war's end takes the player to the lobby from the force menu and from the zone choice alike; the boxes shown for
// those screens go with them, and nothing of the war stands over the lobby.
TEST_P(WarEndJourney, TakesTheBoxesOfTheScreenItTakesAway) {
    constexpr int64_t kSecondsLeft = 20;
    const WarEndCase& each = GetParam();
    if (each.hasForce)
        kept().camp = BATTLE_CAMP_UNION;
    kept().lasts = -kept().startsIn + kSecondsLeft;
    enterWar(each.hasForce ? ScreenId::WarHall : ScreenId::WarChooseForce);
    dismissNotices();
    for (const std::string& path : each.taps) {
        ASSERT_TRUE(await(path));
        wait(1);
        tap(path);
    }
    ASSERT_TRUE(await(each.shown));
    wait(kSecondsLeft + 2);
    pushDayOver();
    expectGoneWithItsScreen(ScreenId::Lobby, each.shown);
}

INSTANTIATE_TEST_SUITE_P(
    , WarEndJourney,
    testing::Values(WarEndCase{"MenusAwards", false, {"m_ButtonReward"}, "MsgBoxWarAward"},
                    WarEndCase{"MenusRules", false, {"m_BtnHelp"}, "MsgBoxHelp"},
                    WarEndCase{"HallsRules", true, {"m_BtnHelp"}, "MsgBoxHelp"},
                    WarEndCase{"MenusChoice", false, {std::string(kUnion)}, "MsgBoxWarChooseForce"},
                    WarEndCase{"ZoneChoicesBuffs", true, {"m_Panel/m_BtnBattleField", "m_BtnBuff"}, "MsgBoxWarBuff"},
                    WarEndCase{"ZoneChoicesQuestion",
                               true,
                               {"m_Panel/m_BtnBattleField", "m_PanelNorth/m_BtnBattle"},
                               "MsgBoxWarBattleJion"}),
    [](const testing::TestParamInfo<WarEndCase>& info) { return std::string(info.param.name); });

// The force's figures come after the day's end took the menu away: the choice they would open goes with the menu, and
// no question of the war stands over the lobby.
TEST_F(WarJourney, AChoiceAnsweredAfterTheMenuWentAwayAsksNothing) {
    constexpr int64_t kSecondsLeft = 20;
    kept().lasts = -kept().startsIn + kSecondsLeft;
    enterWar(ScreenId::WarChooseForce);
    dismissNotices();
    ASSERT_TRUE(tapAsTheDayEndsBeforeItsAnswer<MsgBattleJoinInfoReq>(kUnion, kSecondsLeft));

    MsgBattleJoinInfoRes figures;
    figures.forceId = BATTLE_CAMP_UNION;
    figures.attendance = 987;
    sandbox().messages().push(figures);
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxWarChooseForce"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Lobby);
}

// A force's join answered once the day's end has taken the menu: the player has that force, and the lobby stays.
TEST_F(WarJourney, AForceJoinAnsweredAfterTheMenuWentAwayLeavesTheLobbyAlone) {
    constexpr int64_t kSecondsLeft = 20;
    kept().lasts = -kept().startsIn + kSecondsLeft;
    enterWar(ScreenId::WarChooseForce);
    dismissNotices();
    tap(kUnion);
    ASSERT_TRUE(await("MsgBoxWarChooseForce"));
    ASSERT_TRUE(tapAsTheDayEndsBeforeItsAnswer<MsgBattleJoinReq>(kJoin, kSecondsLeft));
    MsgBattleJoinRes joined;
    joined.forceId = BATTLE_CAMP_UNION;
    sandbox().messages().push(joined);
    wait(1);
    EXPECT_NE(war().m_myForce, nullptr);
    EXPECT_EQ(ScreenMgr::getInstance()->getStack(), std::vector<ScreenId>{ScreenId::Lobby});
}

// The war's end and a zone's join answer in one update: the end takes the choice away, and the answer, raised before,
// no longer reaches it, so no map of the war stands over the lobby.
TEST_F(WarJourney, AJoinAnsweredAsTheWarEndsLeavesTheLobbyAlone) {
    constexpr int64_t kSecondsLeft = 20;
    kept().camp = BATTLE_CAMP_UNION;
    kept().lasts = -kept().startsIn + kSecondsLeft;
    enterWar(ScreenId::WarHall);
    dismissNotices();
    tap("m_Panel/m_BtnBattleField");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattleJoin));
    wait(kSecondsLeft + 2);
    MsgBattleZoneJionRes joined;
    joined.zone = BATTLE_ZONE_EAST;
    sandbox().messages().push(joined);
    pushDayOver();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    dismissNotices();
    wait(1);
    EXPECT_EQ(ScreenMgr::getInstance()->getStack(), std::vector<ScreenId>{ScreenId::Lobby});
}

// From the map to the towers: one donated to, a donation refused for want of materials, materials bought, and a
// purchase refused; each time the screen stays to go on.
TEST_F(WarJourney, ATowerIsDonatedToAndMaterialsAreBought) {
    enterMap();
    tap("m_PanelDown/m_BtnTower");
    ASSERT_TRUE(awaitScreen(ScreenId::WarTower));
    const std::string towers = "m_Grid/PanelWarTowerItem";
    ASSERT_TRUE(driver().awaitThat("the towers", [this] { return war().m_towerMaterials == kept().materials; }));
    wait(1);
    EXPECT_TRUE(expect(towers + "[1]/m_LblTiltle", "Second line level 2"));
    EXPECT_TRUE(expect("m_PicMat/m_LblMat", "30"));
    shot("towers");

    const int32_t before = kept().towers[1][1];
    tap(towers + "[1]/m_BtnDonate");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    EXPECT_TRUE(expect("MsgBoxCommon", "donated"));
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));
    EXPECT_GT(kept().towers[1][1], before);
    ASSERT_TRUE(driver().awaitThat("the new figures", [this] { return expect("m_PicMat/m_LblMat", "20"); }));

    // The server finds too few materials: the notice says so, and the tower stays as it was.
    kept().materials = 0;
    tap(towers + "[0]/m_BtnDonate");
    EXPECT_FALSE(dismissNotices().empty());
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::WarTower);
    kept().materials = 20;

    tap("m_PicMat/m_BtnAddMaterial");
    ASSERT_TRUE(await("MsgBoxWarBuyMaterials/m_Panel1/m_BtnBuy3"));
    wait(1);
    EXPECT_TRUE(expect("MsgBoxWarBuyMaterials/m_Panel1/m_BtnBuy2", "50 materials"));
    shot("materials");
    MessageServer& server = sandbox().messages();
    server.refuseOnce<MsgBattleTowerBuyMaterialReq, MsgBattleTowerBuyMaterialRes>(E_BATTLE_RES::NotEnoughMoney);
    tap("MsgBoxWarBuyMaterials/m_Panel1/m_BtnBuy1");
    answerPurchase();
    EXPECT_FALSE(dismissNotices().empty());
    EXPECT_EQ(kept().materials, 20);
    EXPECT_TRUE(isShown("MsgBoxWarBuyMaterials"));

    tap("MsgBoxWarBuyMaterials/m_Panel1/m_BtnBuy1");
    answerPurchase();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));
    EXPECT_EQ(kept().materials, 30);
    EXPECT_EQ(server.received<MsgBattleTowerBuyMaterialReq>().back().buyId, 1);
    tap("MsgBoxWarBuyMaterials/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxWarBuyMaterials"));
    ASSERT_TRUE(driver().awaitThat("the bought materials", [this] { return expect("m_PicMat/m_LblMat", "30"); }));

    // With two packages on offer two buttons change; the third stays as the box drew it.
    JointWarCfg::getInstance()->m_materialBuys.resize(2);
    tap("m_PicMat/m_BtnAddMaterial");
    ASSERT_TRUE(await("MsgBoxWarBuyMaterials/m_Panel1/m_BtnBuy2"));
    EXPECT_TRUE(isShown("MsgBoxWarBuyMaterials/m_Panel1/m_BtnBuy3"));
}

// With the charge warning off, the money check passes at once: two packages pressed within one frame are two
// purchases, each of the package it checked, and a package the cash does not cover is not bought in another's place.
TEST_F(WarJourney, TwoMaterialPackagesPressedInOneFrameBuyWhatEachCheckPassed) {
    ASSERT_TRUE(launch());
    HandlerTrade::setChargeWarn(false);
    const int64_t cash = Currency::of(money_type::Cash).getBalance();
    ASSERT_GT(cash, 2);
    struct Case {
        const char* name;
        int32_t secondPrice;
        std::vector<int32_t> bought;
    };
    for (const Case& given : {Case{"both paid", 1, {11, 12}}, Case{"the second beyond the cash", 0, {11}}}) {
        SCOPED_TRACE(given.name);
        const int32_t secondPrice = given.secondPrice > 0 ? given.secondPrice : static_cast<int32_t>(cash + 1);
        JointWarCfg::getInstance()->m_materialBuys = {{.buyId = 11, .amount = 10, .price = 1},
                                                      {.buyId = 12, .amount = 50, .price = secondPrice}};
        MsgBoxWarBuyMaterials& box = *MsgBoxWarBuyMaterials::getInstance();
        box.setupUi();
        box.showModal();
        ASSERT_TRUE(await("MsgBoxWarBuyMaterials/m_Panel1/m_BtnBuy2"));
        const size_t before = sandbox().messages().received<MsgBattleTowerBuyMaterialReq>().size();
        for (const char* button :
             {"MsgBoxWarBuyMaterials/m_Panel1/m_BtnBuy1", "MsgBoxWarBuyMaterials/m_Panel1/m_BtnBuy2"})
            driver().find(button)->dispatchEvent(ButtonEvent::BUTTON_CLICKED);
        wait(1);
        dismissNotices();
        const std::vector<MsgBattleTowerBuyMaterialReq> sent =
            sandbox().messages().received<MsgBattleTowerBuyMaterialReq>();
        std::vector<int32_t> bought;
        for (size_t index = before; index < sent.size(); ++index)
            bought.push_back(sent[index].buyId);
        EXPECT_EQ(bought, given.bought);
        box.closeModal();
        wait(0.5f);
    }
}

// A zone's rankings by line and day from the hall, page by page, and the zones' buffs from the map.
TEST_F(WarJourney, TheZoneRankingsAndTheZoneBuffsShowTheirFigures) {
    enterMap();
    // A war notice scrolls over the map while it is shown.
    pushNotice("The union's banner rises over the eastern pass.", MsgMarqueeNotify::TextMode::Literal, 2);
    ASSERT_TRUE(await("m_PanelNotice/m_LblNotice"));
    EXPECT_TRUE(expect("m_PanelNotice/m_LblNotice", "eastern pass"));
    shot("notice");
    tap("m_PanelDown/m_BtnBuff");
    const std::string buffs = "MsgBoxWarBuff/m_PanelProfile/m_PanelBuff";
    ASSERT_TRUE(await(buffs + "0/m_PanelBuff/m_LblLvl"));
    wait(1);
    EXPECT_TRUE(expect(buffs + "0/m_LblBuffTitle", "Northern Front"));
    EXPECT_TRUE(isShown(buffs + "2/m_LblNoBuff"));
    shot("buffs");
    tap("MsgBoxWarBuff/m_PanelProfile/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxWarBuff"));

    tap("m_PanelDown/m_BtnRank");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattleRank));
    wait(1);
    const std::string blocks = "m_ListRank/PanelWarBattleRankInfo";
    ASSERT_TRUE(await(blocks + "[5]"));
    wait(1);
    EXPECT_TRUE(expect(blocks + "[0]/m_LblTitle", "The empire on the first line"));
    EXPECT_TRUE(expect(blocks + "[3]/m_LblTitle", "The union on the first line"));
    EXPECT_TRUE(expect("m_PicBg1/m_LblTitle", "Eastern Front"));
    shot("zone ranking");
    // The clock shows no seconds: it is drawn again at the next full minute, and not in between.
    auto& clock = *dynamic_cast<Label*>(driver().find("m_Pictime/m_Lbltime"));
    const HandlerHeartbeat& heartbeat = *HandlerHeartbeat::getInstance();
    const int second = TimeUtil::getTimeOfZone(heartbeat.getServerTime(), heartbeat.getServerTimeOfZoneInSecs()).second;
    clock.setText("");
    constexpr int kMargin = 2;
    if (second < kSecondsPerMinute - kMargin) {
        wait(1);
        EXPECT_EQ(clock.getText(), "") << "drawn again within the minute, at second " << second;
    }
    ASSERT_TRUE(driver().awaitThat(
        "the next minute", [&clock] { return !clock.getText().empty(); },
        static_cast<float>(kSecondsPerMinute + kMargin)));
    tap("m_BtnPage");
    wait(1);
    shot("next line");
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattle));

    // The mirror fight goes from the editor straight into a battle against a copy, for a horn.
    keepLineUp();
    tap("m_PanelDown/m_BtnMat");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
    wait(1);
    tap("m_BtnSave");
    HandlerCombat& combat = *HandlerCombat::getInstance();
    MessageServer& server = sandbox().messages();
    ASSERT_TRUE(driver().awaitThat("the mirror fight", [&] {
        return combat.isCombatRunning() && !server.received<MsgBattleLogisticsFightReq>().empty();
    }));
    EXPECT_EQ(server.received<MsgBattleLogisticsFightReq>().front().heroId,
              war().getInstanceID64(war().m_lastHero, false));
}

// A notice of the server's names what it names as written, with the cards as links, and a map that finds the player
// out of every zone goes back to the hall beneath it.
// Notices go on while the map is covered: the one on its way finishes, and its end takes the next that is queued, so
// that the map shows neither of them again on its return.
TEST_F(WarJourney, TheMapsNoticesPlayOnWhileItIsCovered) {
    constexpr float kLongerThanBothNotices = 120;
    enterMap();
    pushNotice("A tower fell on the first line", MsgMarqueeNotify::TextMode::Literal, 1);
    pushNotice("A tower rose on the second line", MsgMarqueeNotify::TextMode::Literal, 1);
    ASSERT_TRUE(await("m_PanelNotice/m_LblNotice"));
    EXPECT_TRUE(expect("m_PanelNotice/m_LblNotice", "A tower fell"));
    HandlerCommon& common = *HandlerCommon::getInstance();
    EXPECT_TRUE(common.hasWarBattleNotice()) << "the second waits for the first";
    tap("m_PanelDown/m_BtnRank");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattleRank));
    wait(kLongerThanBothNotices);
    EXPECT_FALSE(common.hasWarBattleNotice());
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattle));
    wait(1);
    EXPECT_FALSE(isShown("m_PanelNotice")) << "nothing plays again";
}

TEST_F(WarJourney, TheMapShowsNamedNoticesAsWrittenAndWithoutAZoneGoesBackToTheHall) {
    enterMap();
    pushNotice("WAR_BATTLE_NOTICE_CAPTURE", MsgMarqueeNotify::TextMode::Key, 1, {"<b>Rook</b>", "#C101"});
    ASSERT_TRUE(await("m_PanelNotice/m_LblNotice"));
    EXPECT_TRUE(expect("m_PanelNotice/m_LblNotice", "<b>Rook</b> took the first line"));
    EXPECT_TRUE(expect("m_PanelNotice/m_LblNotice", "with [Dawn Knight] at the head"));
    // The text comes in from the strip's right edge.
    wait(4);
    shot("named notice");

    tap("m_PanelDown/m_BtnRank");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattleRank));
    wait(1);
    // The server's overview puts the player out of every zone while the map is covered.
    kept().zone = -1;
    MsgBattleOverViewRes overview;
    overview.open = true;
    overview.startTime = kept().start;
    overview.endTime = kept().end;
    overview.forceId = kept().camp;
    overview.zone = -1;
    overview.outcome = kept().outcome;
    sandbox().messages().push(overview);
    ASSERT_TRUE(driver().awaitThat("the player out of the zone", [this] { return war().getCurrBattleZone() == -1; }));
    // A notice that came after the first had played is taken by the map as it makes way for the hall; one after it
    // waits in the queue.
    wait(60);
    pushNotice("The eastern front is lost", MsgMarqueeNotify::TextMode::Literal, 1);
    HandlerCommon& common = *HandlerCommon::getInstance();
    ASSERT_TRUE(driver().awaitThat("the notice queued", [&common] { return common.hasWarBattleNotice(); }));
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));
    wait(1);
    const std::vector<ScreenId>& stack = ScreenMgr::getInstance()->getStack();
    EXPECT_EQ(std::ranges::count(stack, ScreenId::WarHall), 1);
    EXPECT_EQ(std::ranges::count(stack, ScreenId::WarBattle), 0);
    EXPECT_FALSE(common.hasWarBattleNotice());
    wait(60);
    pushNotice("The western front holds", MsgMarqueeNotify::TextMode::Literal, 1);
    ASSERT_TRUE(driver().awaitThat("the later notice queued", [&common] { return common.hasWarBattleNotice(); }));
    wait(1);
    EXPECT_TRUE(common.hasWarBattleNotice());
}

// A notice of a kind that is neither a key nor a plain text says nothing, even when its text is a key.
TEST_F(WarJourney, ANoticeOfAnUnknownKindScrollsEmpty) {
    constexpr auto kUnknownMode = static_cast<MsgMarqueeNotify::TextMode>(2);
    enterMap();
    pushNotice("WAR_BATTLE_NOTICE_CAPTURE", kUnknownMode, 1, {"Rook", "#C101"});
    ASSERT_TRUE(
        driver().awaitThat("the notice taken", [] { return !HandlerCommon::getInstance()->hasWarBattleNotice(); }));
    wait(2);
    const auto* label = dynamic_cast<const RichLabel*>(driver().find("m_PanelNotice/m_LblNotice"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getShownText(), "");
}

/// The battlefield ranking on each shape of screen.
class WarRankShapesJourney : public WarJourney, public testing::WithParamInterface<std::pair<const char*, PixelSize>> {
protected:
    WarRankShapesJourney() { deviceSize = GetParam().second; }
};

// A row that the server sends with a place of 0 has its medal's picture, as the first places do; a later place its
// number.
TEST_P(WarRankShapesJourney, APlaceOf0ShowsItsMedalBesideTheFirstPlacesAndLaterPlacesTheirNumber) {
    server().replace([](Session& session, const MsgBattleZoneRankList& request) {
        MsgBattleZoneRankListR ranks;
        ranks.stamp = request.stamp + 1;
        ranks.zone = request.zone;
        BATTLE::DayZoneRankInfo day;
        for (const auto& [rank, name] : {std::pair{0, "Unplaced"}, std::pair{1, "Aldric"}, std::pair{4, "Brenna"}}) {
            BATTLE::RankInfo row;
            row.rank = rank;
            row.name = std::string(name);
            row.level = 30;
            row.score = 500 - 100 * rank;
            day.empireLines[0].push_back(row);
        }
        ranks.dayRanks[0] = day;
        session.send(ranks);
    });
    enterMap();
    tap("m_PanelDown/m_BtnRank");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattleRank));
    const std::string rows = "m_ListRank/PanelWarBattleRankInfo[0]/m_Grid/PanelWarBattleRankItem";
    ASSERT_TRUE(await(rows + "[2]"));
    wait(1);
    EXPECT_TRUE(expect(rows + "[0]/m_LblName", "Unplaced"));
    EXPECT_TRUE(isShown(rows + "[0]/m_PicRankIcon"));
    EXPECT_FALSE(isShown(rows + "[0]/m_LblRank"));
    EXPECT_TRUE(isShown(rows + "[1]/m_PicRankIcon"));
    EXPECT_TRUE(isShown(rows + "[2]/m_LblRank"));
    EXPECT_FALSE(isShown(rows + "[2]/m_PicRankIcon"));
    shot("places");
}

INSTANTIATE_TEST_SUITE_P(, WarRankShapesJourney,
                         testing::Values(std::pair{"4x3", PixelSize{1024, 768}},
                                         std::pair{"16x9", PixelSize{1138, 640}},
                                         std::pair{"19_5x9", PixelSize{2340, 1080}}),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
} // namespace qf
