#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/view/ScreenMgr.h"
#include "game/war/model/HandlerWar.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/FactionWarRewards.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/War.h"
#include "tests/journeys/LoginJourney.h"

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

// The force's figures lost on their way stand behind the spinner until the game reconnects by itself; the reconnect
// brings them, and the choice opens.
TEST_F(WarJourney, ALostForceAnswerComesAgainThroughTheReconnect) {
    enterWar(ScreenId::WarChooseForce);
    MessageServer& server = sandbox().messages();
    server.loseAnswerOnce<MsgBattleJoinInfoReq>();
    tap(kUnion);
    const AwaitedRequest* awaited = AwaitedRequest::find(MsgBattleJoinInfoReq::ID);
    ASSERT_TRUE(awaited);
    const auto limit = static_cast<float>(awaited->timeLimitSeconds);
    wait(limit - 1);
    EXPECT_TRUE(isShown("PanelProgress"));
    EXPECT_TRUE(server.received<MsgClientReConnect>().empty());
    ASSERT_TRUE(driver().awaitThat(
        "the answer", [&] { return !server.received<MsgClientReConnect>().empty() && !isShown("PanelProgress"); },
        limit));
    ASSERT_TRUE(await("MsgBoxWarChooseForce"));
    dismissNotices(); // The reconnect's own.
    EXPECT_EQ(server.received<MsgBattleJoinInfoReq>().size(), 1U);
    tap("MsgBoxWarChooseForce/m_Panel1/m_BtnCancel");
    ASSERT_TRUE(awaitGone("MsgBoxWarChooseForce"));
}

// A zone is chosen from the hall: the full one refuses, and the choice stays for another, which takes the player in.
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
    EXPECT_TRUE(expect("MsgBoxWarBattleJion/m_Panel1/m_PanelRoleNum/m_LblRoleLeft", "61"));
    EXPECT_TRUE(expect("MsgBoxWarBattleJion/m_Panel1/m_PanelRoleNum/m_LblRoleRight", "60"));
    shot("confirm");
    tap("MsgBoxWarBattleJion/m_Panel1/m_BtnOk");
    dismissNotice("This front is full.");
    EXPECT_TRUE(awaitScreen(ScreenId::WarBattleJoin));
    EXPECT_EQ(war().getCurrBattleZone(), -1);

    tap("m_PanelEast/m_BtnBattle");
    ASSERT_TRUE(await("MsgBoxWarBattleJion"));
    tap("MsgBoxWarBattleJion/m_Panel1/m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));
    EXPECT_EQ(kept().zone, BATTLE_ZONE_EAST);
    EXPECT_EQ(war().getCurrBattleZone(), BATTLE_ZONE_EAST);
    // The hall keeps one place on the stack.
    const auto& stack = ScreenMgr::getInstance()->getStack();
    EXPECT_EQ(std::ranges::count(stack, ScreenId::WarHall), 1);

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
    shot("quests");
    tap(awards + "[0]/m_BtnClaim");
    EXPECT_FALSE(dismissNotices().empty());
    ASSERT_TRUE(await(awards + "[0]/m_PicSelect"));
    EXPECT_EQ(kept().quests[0].progress, -1);
    tap("MsgBoxWarAward/m_BtnReturn");
    ASSERT_TRUE(awaitGone("MsgBoxWarAward"));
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

} // namespace
} // namespace qf
