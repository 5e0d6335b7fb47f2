/*
 * Drives the stronghold war's page and its boxes through the running client against a sandbox
 * server that the test controls. A test sets up the sandbox's world, launches the client, walks to
 * the page by control paths and then compares what the controls show with the client's model and
 * with the requests the server received. Refusals, lost answers and pushed messages are arranged
 * on the server just before the tap or call they concern. World state such as the stage, the
 * sign-up or the player's face is written before the launch, so that the client meets it from the
 * start.
 */
#include "game/cards/view/PictureCard.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/model/ScreenId.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legionwar/view/MsgBoxLegionNewWarReport.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/core/UiSystem.h"
#include "protocol/messages/GuildWarHolds.h"
#include "protocol/messages/GuildWarTroops.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Legion.h"
#include "sandbox/server/answers/LegionWar.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LayoutChecks.h"

#include <cmath>

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;
using Stage = LegionWarWorld::Stage;

/// The stronghold war's boxes, opened from its page of the guild's screen.
class LegionWarBoardsJourney : public JourneyTest {
protected:
    // Walks from launch to the war's page with its first stronghold shown. The steps are joined by
    // &&, so the first that fails ends the walk and gives false, which callers must assert. The
    // stage is written before the launch; any other sandbox state a test needs must also be set
    // before this call.
    bool enterWarPage(Stage stage) {
        legionWarOf(sandbox()).firstStage = stage;
        return launch() && goToLobby() && tap("m_BtnLegion") && awaitScreen(ScreenId::LegionMgr) &&
               tap("m_TabButton1") && await("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[0]");
    }

    // The client's own model, to be held against what the boxes show. The instance is dereferenced
    // unchecked, and the tests use it only after enterWarPage has succeeded.
    HandlerLegion& legion() { return *HandlerLegion::getInstance(); }
};

// Links go straight to ModuleMgr instead of through a tap in the chat. Each link starts from the
// lobby, so the page seen is the one that this link chose and not one left open by the link
// before.
TEST_F(LegionWarBoardsJourney, ALinkToTheWarOpensItsPageWithOrWithoutAStrongholdAndTheChatsLinkTheGuildsScreen) {
    legionWarOf(sandbox()).firstStage = Stage::SignUp;
    ASSERT_TRUE(launch() && goToLobby());
    // A stronghold shared in the chat opens the guild's screen as it stands: only the war's own links choose its page.
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::Guild, "1_5_31"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr));
    // An absence can't be awaited, so the page gets half a second in which it could wrongly appear
    // before the check.
    wait(0.5f);
    EXPECT_FALSE(isShown("m_PanelWarNew"));
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    // The war's link comes bare or with a second part, here 0; both must end on the same page,
    // with its strongholds filled in.
    for (const char* link : {"2", "2_0"}) {
        ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::Guild, link)) << link;
        ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr)) << link;
        EXPECT_TRUE(await("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[0]")) << link;
        back();
        ASSERT_TRUE(awaitScreen(ScreenId::Lobby)) << link;
    }
}

// A dismissal takes the guild's screen away, and with it the stronghold war's boxes shown over its page, which act for
// a guild that is no longer the player's.
TEST_F(LegionWarBoardsJourney, ADismissalTakesTheWarsBoxesAwayWithTheGuildsScreen) {
    ASSERT_TRUE(enterWarPage(Stage::Reward));
    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnRank"));
    // The ranking must be up, with a row in it, before the dismissal. Otherwise the check that it
    // is gone would pass without having tested anything.
    ASSERT_TRUE(await("MsgBoxLegionRankList/m_GuildRankFastList/PanelGuildRankItem[0]"));
    dismissFromGuild(sandbox());
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    // The dismissal is told in a common box over the lobby. It has to be closed before the last
    // check, since it would itself count as a modal window.
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    EXPECT_FALSE(isShown("MsgBoxLegionRankList"));
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));
    // Looks past the ranking box by name: no modal window at all may be left over the lobby.
    EXPECT_FALSE(UiSystem::getInstance()->isModalWindowShowing());
}

TEST_F(LegionWarBoardsJourney, AStrongholdDraggedUnderTheMapsCoordinatesPassesUnderThem) {
    // The coordinates bar lies over the map: a stronghold's name dragged to it passes under it, as the map scrolls.
    ASSERT_TRUE(enterWarPage(Stage::SignUp));
    // The cast gives null both for a missing control and for one that isn't a ScrollContainer; the
    // assertion after the three lookups catches either and prints the control tree.
    auto* map = dynamic_cast<ScrollContainer*>(driver().find("m_PanelWarNew/m_PanelNewWarMap"));
    IWindow* name = driver().find("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[3]/m_LblName");
    IWindow* bar = driver().find("m_PanelWarNew/m_Panel1");
    ASSERT_TRUE(map && name && bar) << driver().tree();
    // Dragged by its middle, the map takes the name onto the bar's upper edge, half under it.
    const Vector3 before = Driver::centreOf(*name);
    // The point halfway along the bar's upper edge. The drag is the difference from the name's
    // centre: from (300, 400) to a target at (320, 150) it would be 20 across and -250 down.
    const Vector3 target = Driver::pointIn(*bar, 0.5F, 0);
    ASSERT_TRUE(driver().drag("m_PanelWarNew/m_PanelNewWarMap", target.x - before.x, target.y - before.y));
    // The map may still move after the drag ends, so the name's position is read only once the
    // container's own settling time has passed.
    wait(ScrollContainer::kSettleSeconds);
    const Vector3 reached = Driver::centreOf(*name);
    // Proves that the name really lies across the bar's edge: with a height of 20 its centre must
    // be less than 10 from the target. Without this, a map that stopped short would pass the next
    // check with nothing under the bar.
    ASSERT_LT(std::hypot(reached.x - target.x, reached.y - target.y), name->getHeight() / 2) << driver().tree();
    EXPECT_THAT(layout_checks::findCoveredTexts(*UiSystem::getInstance()->getCurrentScreen()), testing::IsEmpty());
}

TEST_F(LegionWarBoardsJourney, AnOfficerSignsTheGuildUpAfterARefusalLeftTheBoxUsable) {
    // Set before the launch, so that the page first shows the sign-up button and not the cancel
    // button.
    legionWarOf(sandbox()).signedUp = false;
    ASSERT_TRUE(enterWarPage(Stage::SignUp));
    ASSERT_TRUE(await("m_PanelWarNew/m_BtnSignUp"));
    EXPECT_FALSE(isShown("m_PanelWarNew/m_BtnCancel"));
    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnSignUp"));
    ASSERT_TRUE(await("MsgBoxLegionNewWarSignUp/m_BtnConfirm"));
    EXPECT_TRUE(expect("MsgBoxLegionNewWarSignUp/m_LblCount", "Guilds signed up: 5"));
    EXPECT_TRUE(expect("MsgBoxLegionNewWarSignUp/m_LblSignUpTime", "Sign-up:"));
    shot("sign-up");

    // Only one request is refused; the second tap on the confirm button gets the sandbox's
    // ordinary answer.
    server().refuseOnce<MsgGuildWarApplyReq, MsgGuildWarApplyRes>(R::SignUpOver);
    ASSERT_TRUE(tap("MsgBoxLegionNewWarSignUp/m_BtnConfirm"));
    wait(0.5f);
    dismissNotice();
    // The refusal must leave the model as it was, because a flag set at the tap instead of at the
    // answer would be wrong here.
    EXPECT_FALSE(legion().war().m_newWarSignedUp);
    ASSERT_TRUE(await("m_PanelWarNew/m_BtnSignUp")) << "the page still offers the sign-up";

    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnSignUp"));
    ASSERT_TRUE(tap("MsgBoxLegionNewWarSignUp/m_BtnConfirm"));
    wait(0.5f);
    dismissNotice();
    EXPECT_TRUE(legion().war().m_newWarSignedUp);
    EXPECT_TRUE(await("m_PanelWarNew/m_BtnCancel"));
    EXPECT_FALSE(isShown("m_PanelWarNew/m_BtnSignUp"));
    // One request refused and one accepted: each confirmation sent exactly one, and nothing was
    // resent behind the player's back.
    EXPECT_EQ(server().received<MsgGuildWarApplyReq>().size(), 2U);
}

TEST_F(LegionWarBoardsJourney, TheRankRewardIsClaimedAfterARefusalAndTheBadgesGoOut) {
    ASSERT_TRUE(enterWarPage(Stage::Reward));
    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnRank"));
    // Waiting for the row with index 3 makes sure that four guilds are listed, since the last of
    // them is read below.
    ASSERT_TRUE(await("MsgBoxLegionRankList/m_GuildRankFastList/PanelGuildRankItem[3]"));
    EXPECT_TRUE(expect("MsgBoxLegionRankList/m_GuildRankFastList/PanelGuildRankItem[0]/m_LblName", "Iron Wolves"));
    EXPECT_TRUE(expect("MsgBoxLegionRankList/m_GuildRankFastList/PanelGuildRankItem[3]/m_LblRank", "4"));
    EXPECT_TRUE(expect("MsgBoxLegionRankList/m_SelfRankInfo/m_LblName", "Ember Hall"));
    EXPECT_FALSE(isShown("MsgBoxLegionRankList/m_BtnShowInGuildRank")) << "only the players' tab has it";
    // One guild reward is waiting, and the mark on the tab goes with it. Both are checked again
    // after the claim.
    EXPECT_EQ(legion().getGetHaveAward(GW_REWARD_GUILD), 1);
    EXPECT_TRUE(isShown("MsgBoxLegionRankList/m_GuildMarkRank"));
    shot("guild-ranking");

    server().refuseOnce<MsgGWGetRewardReq, MsgGWGetRewardRes>(R::NotOpen);
    ASSERT_TRUE(tap("MsgBoxLegionRankList/m_BtnGetAward"));
    wait(0.5f);
    dismissNotice();
    // A refused claim must stay claimable in the model, or the button could not be used for the
    // second try.
    EXPECT_TRUE(legion().rankings().isCanGetAward(GW_REWARD_GUILD));
    ASSERT_TRUE(tap("MsgBoxLegionRankList/m_BtnGetAward")) << "still there to be tried again";
    wait(0.5f);
    // The notices are closed and their texts kept, so the test can tell that the claim reported
    // something without fixing the wording.
    const std::vector<std::string> told = dismissNotices();
    EXPECT_FALSE(told.empty()) << "the claim shows what it gave";
    EXPECT_FALSE(legion().rankings().isCanGetAward(GW_REWARD_GUILD));
    EXPECT_TRUE(expect("MsgBoxLegionRankList/m_BtnGetAward", "Claimed"));
    EXPECT_FALSE(isShown("MsgBoxLegionRankList/m_GuildMarkRank"));

    ASSERT_TRUE(tap("MsgBoxLegionRankList/m_TB_Constru"));
    wait(0.5f);
    ASSERT_TRUE(await("MsgBoxLegionRankList/m_PersonalRankFastList/PanelPersonalRankItem[0]"));
    // Leads from the players' ranking to the ranking inside the player's own guild, which opens as
    // a box of its own and is closed first below.
    ASSERT_TRUE(tap("MsgBoxLegionRankList/m_BtnShowInGuildRank"));
    ASSERT_TRUE(await("MsgBoxPersonInGuildRankList/PanelPersonalInGuildRankItem[3]"));
    EXPECT_TRUE(expect("MsgBoxPersonInGuildRankList/PanelPersonalInGuildRankItem[0]/m_LblName", "Brannoc"));
    EXPECT_TRUE(expect("MsgBoxPersonInGuildRankList/m_PanelPersonalInGuildRank/m_LblRank", "3"));
    shot("in-guild");
    ASSERT_TRUE(tap("MsgBoxPersonInGuildRankList/m_BtnReturn"));
    ASSERT_TRUE(tap("MsgBoxLegionRankList/m_BtnClose"));
    EXPECT_TRUE(awaitGone("MsgBoxLegionRankList"));
    // The refused claim and the granted one; changing tabs and opening the inner ranking must not
    // claim anything.
    EXPECT_EQ(server().received<MsgGWGetRewardReq>().size(), 2U);
}

// The own standing changes with a ranking's answer, as the list does: not with the tab, nor with a reward table that
// comes alone. A player ranked nowhere stands with his own name and the face he has, none when he has chosen none.
TEST_F(LegionWarBoardsJourney, TheOwnStandingWaitsForTheRankingAndAnUnrankedPlayerStandsAsHimself) {
    SandboxPlayer& player = playerOf(sandbox());
    // The gender is fixed as male, so the girl guide's portrait expected below can't be mistaken
    // for one picked by gender.
    player.profile.gender = static_cast<int32_t>(GENDER::Male);
    player.profile.faceId = 0;
    ASSERT_TRUE(enterWarPage(Stage::Reward));
    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnRank"));
    ASSERT_TRUE(await("MsgBoxLegionRankList/m_GuildRankFastList/PanelGuildRankItem[3]"));
    wait(0.5f);
    // Gives the id of the picture on a portrait control, or an empty string when the control is
    // missing, is no PictureCard or has no picture. A missing portrait thus fails the comparison
    // instead of crashing the test.
    const auto faceOf = [this](std::string_view path) {
        const auto* face = dynamic_cast<const PictureCard*>(driver().find(path));
        return face && face->getPieceInfo() ? std::string(face->getPieceInfo()->getId()) : std::string();
    };

    // From here ranking requests go unanswered, and the rankings arrive only when the test pushes
    // them. That holds the moment between the tab's change and its answer still long enough to be
    // looked at.
    server().ignore<MsgGWRankInfoReq>();
    ASSERT_TRUE(tap("MsgBoxLegionRankList/m_TB_Constru"));
    wait(0.3f);
    EXPECT_FALSE(isShown("MsgBoxLegionRankList/m_BtnShowInGuildRank")) << "the guilds' standing until the answer";
    EXPECT_TRUE(expect("MsgBoxLegionRankList/m_SelfRankInfo/m_LblName", "Ember Hall"));
    // Asks for the players' reward table alone, by another message than the ignored one, so its
    // answer can arrive while the ranking is still missing.
    legion().requestGetRewardCfg(GW_REWARD_PERSON);
    wait(0.3f);
    EXPECT_FALSE(isShown("MsgBoxLegionRankList/m_BtnShowInGuildRank")) << "a reward table alone changes nothing";

    // A players' ranking with no entries and no rank of the player's own. Its arrival is what
    // switches the standing from the guild to the player.
    MsgGWRankInfoRes unranked;
    unranked.rankType = GW_REWARD_PERSON;
    unranked.listKey = 99;
    server().push(unranked);
    ASSERT_TRUE(await("MsgBoxLegionRankList/m_PanelPersonalRank/m_PicEmpty"));
    EXPECT_TRUE(isShown("MsgBoxLegionRankList/m_BtnShowInGuildRank"));
    const std::string name = HandlerRole::getInstance()->getName();
    EXPECT_TRUE(expect("MsgBoxLegionRankList/m_SelfRankInfo/m_LblName", name));
    // His face as it stands: none chosen is face 0, whose portrait is the girl guide's.
    EXPECT_EQ(faceOf("MsgBoxLegionRankList/m_SelfRankInfo/m_PicHeadBg/m_PicHead"), "guide_girl");
    shot("unranked");

    ASSERT_TRUE(tap("MsgBoxLegionRankList/m_BtnShowInGuildRank"));
    ASSERT_TRUE(await("MsgBoxPersonInGuildRankList/m_PanelPersonalInGuildRank/m_LblName"));
    // The same case for the ranking inside the guild: an empty answer must still leave the
    // player's name and portrait in his own row.
    MsgGWRankInfoRes members;
    members.rankType = GW_REWARD_PERSON_IN_GUILD;
    server().push(members);
    wait(0.5f);
    EXPECT_TRUE(expect("MsgBoxPersonInGuildRankList/m_PanelPersonalInGuildRank/m_LblName", name));
    EXPECT_EQ(faceOf("MsgBoxPersonInGuildRankList/m_PanelPersonalInGuildRank/m_PicHead"), "guide_girl");
}

TEST_F(LegionWarBoardsJourney, TheWarehouseIsClaimedAgainAfterALostAnswerAndAFailedClaimTellsNothing) {
    ASSERT_TRUE(enterWarPage(Stage::Reward));
    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnWareHouse"));
    ASSERT_TRUE(await("MsgBoxLegionNewWarWareHouse/PanelLegionNewWarWareHouseItem[2]"));
    EXPECT_TRUE(expect("MsgBoxLegionNewWarWareHouse/m_LblCount", "450"));
    EXPECT_TRUE(expect("MsgBoxLegionNewWarWareHouse/m_LblTime", "Claim them within"));
    shot("warehouse");

    // First of three claims: this one is refused, the next is never answered and the last
    // succeeds.
    server().refuseOnce<MsgGuildWarGetStorageReq, MsgGuildWarGetStorageRes>(R::NoReward);
    ASSERT_TRUE(tap("MsgBoxLegionNewWarWareHouse/m_BtnGetAll"));
    wait(0.5f);
    EXPECT_TRUE(dismissNotices().empty()) << "a refused claim tells nothing";
    // The model must still say unclaimed, since a state changed by the refusal would lose the
    // player his rewards.
    EXPECT_EQ(legion().records().m_newWarWareHouseState, WAREHOUSE_UNCLAIMED);
    EXPECT_TRUE(driver().find("MsgBoxLegionNewWarWareHouse/m_BtnGetAll")->isEnabled()) << "to be tried again";

    ASSERT_TRUE(tap("MsgBoxLegionNewWarWareHouse/m_BtnRecord"));
    ASSERT_TRUE(await("MsgBoxLegionNewWarTax/PanelLegionNewWarTaxItem[3]"));
    EXPECT_TRUE(expect("MsgBoxLegionNewWarTax/PanelLegionNewWarTaxItem[0]/m_LblCount", "150")) << "the latest on top";
    // The angle brackets belong to the name and must show as written, not be taken for markup.
    EXPECT_TRUE(expect("MsgBoxLegionNewWarTax/PanelLegionNewWarTaxItem[1]/m_LblName", "Isolde <the Swift>"));
    shot("points-log");
    ASSERT_TRUE(tap("MsgBoxLegionNewWarTax/m_BtnClose"));

    // A claim that is never answered holds nothing: no spinner, and the claim can be tapped again.
    server().once([](Session&, const MsgGuildWarGetStorageReq&) {});
    // The handler set above takes this request and sends nothing back, which to the client looks
    // like a lost answer.
    ASSERT_TRUE(tap("MsgBoxLegionNewWarWareHouse/m_BtnGetAll"));
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_TRUE(driver().find("MsgBoxLegionNewWarWareHouse/m_BtnGetAll")->isEnabled());
    ASSERT_TRUE(tap("MsgBoxLegionNewWarWareHouse/m_BtnGetAll"));
    // Waits on the model instead of a fixed time: the claimed state is set by the answer, and the
    // label and the rows are checked only after it.
    ASSERT_TRUE(driver().awaitThat("the claim",
                                   [this] { return legion().records().m_newWarWareHouseState == WAREHOUSE_CLAIMED; }));
    dismissNotices();
    EXPECT_TRUE(expect("MsgBoxLegionNewWarWareHouse/m_BtnGetAll", "Claimed"));
    EXPECT_TRUE(isShown("MsgBoxLegionNewWarWareHouse/PanelLegionNewWarWareHouseItem[0]")) << "the rewards stay";
    // The refused, the lost and the granted claim. A client that repeated the lost one by itself
    // would make it four.
    EXPECT_EQ(server().received<MsgGuildWarGetStorageReq>().size(), 3U);
}

// The larger unit and the one below it, unless that is 0, joined with nothing between; a fight dated ahead of the
// server's clock is as many seconds off.
TEST_F(LegionWarBoardsJourney, AReportsAgeIsItsTwoLargestUnits) {
    // No page is needed, as reportAge is called directly.
    ASSERT_TRUE(launch());
    // 90'061 is 86'400 + 3'600 + 60 + 1, one of every unit, and only the day and the hour are
    // kept. 3'725 is 1 hour, 2 minutes and 5 seconds, and the seconds are dropped. 86'400 leaves
    // no hours, so the day stands alone.
    const std::pair<int64_t, const char*> cases[] = {
        {90'061, "1d1h"}, {86'400, "1d"}, {3'600, "1h"}, {3'725, "1h2m"}, {61, "1m1s"}, {59, "59s"}, {-5, "-5s"},
    };
    for (const auto& [seconds, age] : cases)
        EXPECT_EQ(reportAge(seconds), age) << seconds;
}

TEST_F(LegionWarBoardsJourney, ReportsComeInTwoPagesShowBothTroopsAndAreNoLongerNewOnceSeen) {
    ASSERT_TRUE(enterWarPage(Stage::Fight));
    ASSERT_TRUE(await("m_PanelWarNew/m_ReportMarkCount"));
    // The reports of both pages must add up in the model; a second page that replaced the first
    // would leave fewer than three.
    EXPECT_EQ(legion().records().reports.size(), 3U);
    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnReport"));
    ASSERT_TRUE(await("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[2]"));
    // The exploit is written after a plus, whatever its sign.
    EXPECT_TRUE(expect("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[1]/m_LblDesc", "+-5"));
    // An age of 26 hours, for instance, is 93'600 seconds: one day and 7'200 seconds over, hence
    // two hours.
    EXPECT_TRUE(expect("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[2]/m_LblTime", "1d2h ago"));
    shot("reports");

    // Turns this row alone from the troops to the two players, whose names, levels and guilds are
    // read next.
    ASSERT_TRUE(tap("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_BtnSwitch"));
    ASSERT_TRUE(await("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_PanelPlayer"));
    EXPECT_TRUE(expect("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_LblPlayerName1", "Varga <Red>"));
    // Each side stands at its own level: the player's hero at the player's, the rival at the roster's.
    EXPECT_TRUE(expect("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_LblPlayerLvl0",
                       "Lv: " + std::to_string(HandlerRole::getInstance()->getLevel())));
    EXPECT_TRUE(expect("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_LblPlayerLvl1",
                       "Lv: " + std::to_string(rivalNamed("Varga <Red>").level)));
    // Rows switch on their own, so the last one needs its own tap.
    ASSERT_TRUE(tap("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[2]/m_BtnSwitch"));
    EXPECT_TRUE(expect("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[2]/m_LblPlayerLegion1", "Wild Host"));
    shot("reports-switched");
    ASSERT_TRUE(tap("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_BtnView1"));
    ASSERT_TRUE(await("MsgBoxPlayerInfo"));
    wait(0.5f);
    EXPECT_TRUE(expect("MsgBoxPlayerInfo", "Varga"));
    back();
    ASSERT_TRUE(awaitGone("MsgBoxPlayerInfo"));
    ASSERT_TRUE(tap("MsgBoxLegionNewWarReport/m_BtnClose"));
    ASSERT_TRUE(awaitGone("MsgBoxLegionNewWarReport"));
    // The count of new reports goes once the box has been opened and closed, without a new visit
    // to the page.
    EXPECT_TRUE(awaitGone("m_PanelWarNew/m_ReportMarkCount")) << "seen";
}

// Fewer reports than rows let the first rows go: the rows that stay are filled again, with the first report's troops
// and not with a view that the player switched on an earlier report.
TEST_F(LegionWarBoardsJourney, FewerReportsLetTheFirstRowsGoAndTheOthersShowTheirOwnReport) {
    ASSERT_TRUE(enterWarPage(Stage::Fight));
    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnReport"));
    ASSERT_TRUE(await("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[2]"));
    // Copied now, because the next answer changes the model's list. The row with index 2 was
    // awaited first, so there are at least three reports and begin() + 2 is within the list.
    const std::vector<FightReport> firstTwo(legion().records().reports.begin(), legion().records().reports.begin() + 2);
    // Held across the closing and reopening of the box, to tell afterwards whether this very row
    // was let go.
    const Handle<IWindow> firstRow(driver().find("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]"));
    // Leaves the first row on its players' view, the state that must not turn up on a row that
    // stays.
    ASSERT_TRUE(tap("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_BtnSwitch"));
    ASSERT_TRUE(await("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_PanelPlayer"));
    ASSERT_TRUE(tap("MsgBoxLegionNewWarReport/m_BtnClose"));
    ASSERT_TRUE(awaitGone("MsgBoxLegionNewWarReport"));

    // Answers the next report request only, in a single part marked as the last, so the client has
    // two reports where it had three rows.
    server().once([firstTwo](Session& session, const MsgGuildWarReportReq&) {
        MsgGuildWarReportRes answer;
        answer.isLastPart = 1;
        answer.reports = firstTwo;
        session.send(answer);
    });
    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnReport"));
    ASSERT_TRUE(await("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[1]"));
    wait(0.2f);
    EXPECT_FALSE(isShown("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[2]"));
    // Holds whether the row was destroyed, which empties the handle, or merely taken out of its
    // parent.
    EXPECT_FALSE(firstRow && firstRow->getParent()) << "the first row went";
    // With three rows and two reports, the old row 0 goes and the old rows 1 and 2 become 0 and 1.
    // Both must show the troops' view.
    for (const char* row : {"PanelLegionNewWarReportItem[0]", "PanelLegionNewWarReportItem[1]"}) {
        const std::string path = std::string("MsgBoxLegionNewWarReport/") + row;
        EXPECT_FALSE(isShown(path + "/m_PanelPlayer")) << row;
        EXPECT_TRUE(isShown(path + "/m_PicBgHold")) << row;
    }
    // This is the second report's exploit. The row now at index 1 showed the third report before,
    // so the text proves that it was filled again.
    EXPECT_TRUE(expect("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[1]/m_LblDesc", "+-5"));
    shot("fewer reports");
}

} // namespace
} // namespace qf
