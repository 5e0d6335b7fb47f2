#include "base/TimeUtil.h"
#include "base/events/Subscriptions.h"
#include "game/cards/model/CardConfig.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/view/MsgBoxLegionCreate.h"
#include "game/login/model/HandlerLogin.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Picture.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/IWindow.h"
#include "gui/core/UiSystem.h"
#include "net/local/ApplicationMessages.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildMembership.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Legion.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LayoutChecks.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int32_t kNoGuild = 0;
constexpr int32_t kMember = 1;
// The first account's guild lists its members so: the player, then Morwen and Brannoc online, then Isolde and Tarrow.
constexpr char kBrannoc[] = "PanelLegionMemberItem[2]";
constexpr char kIsolde[] = "PanelLegionMemberItem[3]";

class LegionJourney : public JourneyTest {
protected:
    /// From the lobby's guild building to the screen it leads to.
    bool enterGuild(ScreenId expected) { return goToLobby() && tap("m_BtnLegion") && awaitScreen(expected); }

    /// From the guild's screen to its dungeons' page, once the dungeons have come.
    bool enterGuildDungeons() {
        if (!enterGuild(ScreenId::LegionMgr) || !await("PanelLegionMemberItem[0]/m_LblName") || !tap("m_TabButton4") ||
            !await("PanelLegionCopyItem[1]/m_BtnEnter"))
            return false;
        wait(1);
        return true;
    }

    bool typeInto(std::string_view path, std::string_view text) {
        if (!tap(path))
            return false;
        driver().type(text);
        wait(0.2f);
        return true;
    }

    /// A player of no guild searches for "Iron" from the guild's portal, and the found guilds are listed.
    bool searchForIron() {
        world().firstAccountDuty = kNoGuild;
        if (!launch() || !enterGuild(ScreenId::LegionPortal) || !tap("m_BtnJoin") ||
            !awaitScreen(ScreenId::LegionSearch) || !typeInto("m_EBLegionName", "Iron"))
            return false;
        wait(3);
        tap("m_BtnSearch");
        wait(0.5f);
        return true;
    }

    bool confirmYes() { return await("MsgBoxCommon/m_BtnYes") && tap("MsgBoxCommon/m_BtnYes"); }

    /// From the guild's screen to the chief's banner box, through the guild's edit box.
    bool openBannerBox() {
        return await("m_BtnEdit") && tap("m_BtnEdit") && await("MsgBoxLegionEdit/m_BtnEditBanner") &&
               tap("MsgBoxLegionEdit/m_BtnEditBanner") && await("MsgBoxLegionFlag/m_BtnClose");
    }
    /// From the lobby to the banner box, with the fifth banner for sale.
    bool openBanners() {
        return enterGuild(ScreenId::LegionMgr) && openBannerBox() && await(kFifthBanner + "/m_BtnBuy");
    }
    /// Buys the fifth banner, a 300 diamonds' one, whose purchase the server takes and never answers.
    bool buyUnanswered() {
        server().once([](Session&, const MsgBuyGuildFlagsReq&) {});
        return tap(kFifthBanner + "/m_BtnBuy") && confirmYes();
    }
    const std::string kFifthBanner = "MsgBoxLegionFlag/PanelLegionFlagItem[4]";

    /// The player is told over the lobby, with no screen or box of the guild's left behind.
    void expectDismissedToTheLobby() {
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
        expect("MsgBoxCommon/m_LblMessage", "dismissed from the guild");
        EXPECT_EQ(ScreenMgr::getInstance()->getStack(), std::vector{ScreenId::Lobby});
        tap("MsgBoxCommon/m_BtnOk");
        ASSERT_TRUE(awaitGone("MsgBoxCommon"));
        wait(0.5f);
        EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Lobby);
        EXPECT_FALSE(isShown("PanelModal"));
    }

    HandlerLegion& legion() { return *HandlerLegion::getInstance(); }
    LegionWorld& world() { return legionOf(sandbox()); }
};

TEST_F(LegionJourney, ANameTooShortIsRefusedThenTheGuildIsFoundedAndItsScreenShows) {
    world().firstAccountDuty = kNoGuild;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionPortal));
    ASSERT_TRUE(tap("m_BtnCreate"));
    ASSERT_TRUE(await("MsgBoxLegionCreate/m_EBLegionName"));
    expect("MsgBoxLegionCreate/m_LblCost", "500");
    shot("create");

    ASSERT_TRUE(typeInto("MsgBoxLegionCreate/m_EBLegionName", "abc"));
    tap("MsgBoxLegionCreate/m_BtnCreate");
    wait(0.3f);
    expect("MsgBoxLegionCreate/m_LblWarning", "too short");
    EXPECT_TRUE(server().received<MsgCreateGuildReq>().empty());

    // A name that another guild has: the server's refusal, and the box stays for another try.
    ASSERT_TRUE(typeInto("MsgBoxLegionCreate/m_EBLegionName", "\b\b\bIron Wolves"));
    tap("MsgBoxLegionCreate/m_BtnCreate");
    ASSERT_TRUE(await("MsgBoxLegionCreate/m_LblWarning"));
    wait(0.5f);
    expect("MsgBoxLegionCreate/m_LblWarning", "exists already");

    ASSERT_TRUE(typeInto("MsgBoxLegionCreate/m_EBLegionName", "\b\b\b\b\b\b\b\b\b\b\bDragonfire"));
    tap("MsgBoxLegionCreate/m_BtnCreate");
    ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr));
    dismissNotice("founded");
    EXPECT_EQ(ScreenMgr::getInstance()->getStack().back(), ScreenId::LegionMgr);
    // The portal gave way to the guild's own screen.
    EXPECT_EQ(std::ranges::count(ScreenMgr::getInstance()->getStack(), ScreenId::LegionPortal), 0);
    ASSERT_TRUE(await("m_PanelLegionMine/m_LblName"));
    wait(0.5f);
    expect("m_PanelLegionMine/m_LblName", "Dragonfire");
    expect("m_PanelLegionMine/m_LblNumMember", "1/30");
    EXPECT_EQ(legion().getDuty(), 3);
    EXPECT_EQ(server().received<MsgCreateGuildReq>().back().minLevel, 20);
    shot("founded");
}

TEST_F(LegionJourney, ASearchFindsGuildsAnApplicationIsWithdrawnAndTheCooldownRefusesTheNext) {
    world().firstAccountDuty = kNoGuild;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionPortal));
    ASSERT_TRUE(tap("m_BtnJoin"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionSearch));
    ASSERT_TRUE(await("PanelLegionSearchItem[3]"));
    shot("found");

    // Too high a level is refused at once, and nothing is sent.
    ASSERT_TRUE(typeInto("m_EBLegionName", "Oaks"));
    wait(3);
    tap("m_BtnSearch");
    wait(0.5f);
    expect("m_BtnSearch/m_LblCD", "3S");
    expect("PanelLegionSearchItem[0]/m_LblName", "Silver Oaks");
    EXPECT_FALSE(isShown("PanelLegionSearchItem[1]"));
    tap("PanelLegionSearchItem[0]/m_BtnApply");
    dismissNotice("level");
    EXPECT_TRUE(server().received<MsgApplyForJoinGuildReq>().empty());

    ASSERT_TRUE(typeInto("m_EBLegionName", "\b\b\b\bIron"));
    wait(3);
    tap("m_BtnSearch");
    wait(0.5f);
    expect("PanelLegionSearchItem[0]/m_LblName", "Iron Wolves");
    tap("PanelLegionSearchItem[0]/m_BtnApply");
    ASSERT_TRUE(await("PanelLegionSearchItem[0]/m_BtnApplying"));

    // Withdrawn: the way to apply is back, and so is the cool-down that follows a withdrawal.
    tap("PanelLegionSearchItem[0]/m_BtnApplying");
    ASSERT_TRUE(confirmYes());
    ASSERT_TRUE(await("PanelLegionSearchItem[0]/m_BtnApply"));
    tap("PanelLegionSearchItem[0]/m_BtnApply");
    dismissNotice("apply again in 00:30");
    EXPECT_TRUE(isShown("PanelLegionSearchItem[0]/m_BtnApply"));
    EXPECT_TRUE(isShown("m_BtnCreate"));
}

// The page tells of no guild found only once a search has answered so.
TEST_F(LegionJourney, TheSearchPageTellsOfNoGuildOnlyOnceASearchFindsNone) {
    world().firstAccountDuty = kNoGuild;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionPortal));
    server().once([](Session&, const MsgSearchGuildsReq&) {});
    ASSERT_TRUE(tap("m_BtnJoin"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionSearch));
    wait(1);
    ASSERT_EQ(server().received<MsgSearchGuildsReq>().size(), 1U);
    EXPECT_FALSE(isShown("m_PanelSearch/m_PicTip"));

    server().push(MsgSearchGuildsResult{});
    ASSERT_TRUE(await("m_PanelSearch/m_PicTip"));
    EXPECT_FALSE(isShown("PanelLegionSearchItem[0]"));
}

// An application holds nothing: a lost answer puts up no spinner, brings no reconnect, and the search still goes out.
TEST_F(LegionJourney, AnApplicationWhoseAnswerIsLostPutsUpNoSpinnerAndBlocksNothing) {
    ASSERT_TRUE(searchForIron());
    server().loseAnswerOnce<MsgApplyForJoinGuildReq>();
    tap("PanelLegionSearchItem[0]/m_BtnApply");
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    constexpr float kLongerThanAnyChange = 25;
    wait(kLongerThanAnyChange);
    EXPECT_TRUE(server().received<MsgClientReConnect>().empty());
    EXPECT_EQ(server().received<MsgApplyForJoinGuildReq>().size(), 1U);
    const size_t searches = server().received<MsgSearchGuildsReq>().size();
    tap("m_BtnSearch");
    wait(0.5f);
    EXPECT_EQ(server().received<MsgSearchGuildsReq>().size(), searches + 1);
}

TEST_F(LegionJourney, AMembersMenuThatABoxTookTheTouchesFromClosesAtOnceAndOpensAgain) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    ASSERT_TRUE(await(std::string(kBrannoc) + "/m_LblName"));
    wait(0.5f);
    tap(kBrannoc);
    ASSERT_TRUE(await("PanelMemberMenu/m_BtnPromotion"));
    // A notice that the network brings late takes the touches while it shows. Left open, the menu could no longer be
    // closed by a touch beside it, and a notice gone at once would leave it standing over the rows.
    noticeText("The convoy has arrived.");
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_FALSE(isShown("PanelMemberMenu")) << "the menu closes as the notice takes the touches";
    dismissNotice("The convoy has arrived.");
    tap(kBrannoc);
    ASSERT_TRUE(await("PanelMemberMenu/m_BtnPromotion"));
    EXPECT_EQ(UiSystem::getInstance()->getCapturedWindow(), driver().find("PanelMemberMenu"));

    // A box that closes in the frame after it shows takes the touches for a moment only; the menu goes at once all the
    // same, for left over the members it would let their touches through.
    MsgBoxCommon::getInstance()->showModal();
    driver().wait(Driver::kFrameSeconds);
    MsgBoxCommon::getInstance()->closeModal();
    driver().wait(Driver::kFrameSeconds);
    EXPECT_FALSE(isShown("PanelMemberMenu"));
    EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
}

TEST_F(LegionJourney, TheChiefPromotesApprovesEditsTheNoticeAndBannerAndRecruits) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    ASSERT_TRUE(await(std::string(kIsolde) + "/m_LblName"));
    wait(0.5f);
    expect("m_PanelLegionMine/m_LblName", "Ember Hall");
    expect(std::string(kBrannoc) + "/m_LblName", "Brannoc");

    // Brannoc becomes a vice chief; Isolde cannot, for the guild has as many as it may.
    tap(kBrannoc);
    ASSERT_TRUE(await("PanelMemberMenu/m_BtnPromotion"));
    shot("menu");
    tap("PanelMemberMenu/m_BtnPromotion");
    ASSERT_TRUE(confirmYes());
    wait(0.5f);
    expect(std::string(kBrannoc) + "/m_LblDuty", "Deputy");
    tap(kIsolde);
    ASSERT_TRUE(await("PanelMemberMenu/m_BtnPromotion"));
    tap("PanelMemberMenu/m_BtnPromotion");
    ASSERT_TRUE(confirmYes());
    dismissNotice("as many vice chiefs");
    expect(std::string(kIsolde) + "/m_LblDuty", "Member");

    // The strongest applicant is approved, and joins the list of members.
    tap("m_BtnApp");
    ASSERT_TRUE(await("MsgBoxLegionApp/PanelLegionApplyItem[2]"));
    wait(0.5f); // The list that the box asks for on opening comes after the one that the screen asked for.
    // As strong as the roster makes them: Halvard, then Nessa, whose hero outweighs Quill & Ink's.
    expect("MsgBoxLegionApp/PanelLegionApplyItem[0]/m_LblName", "Halvard");
    expect("MsgBoxLegionApp/PanelLegionApplyItem[1]/m_LblName", "Nessa");
    shot("applications");
    tap("MsgBoxLegionApp/PanelLegionApplyItem[0]/m_BtnApprove");
    dismissNotice("joined the guild");
    expect("MsgBoxLegionApp/PanelLegionApplyItem[0]/m_LblName", "Nessa");
    tap("MsgBoxLegionApp/m_BtnReturn");
    ASSERT_TRUE(awaitGone("MsgBoxLegionApp"));
    // Back on the page, the members are asked for again, the new one among them.
    tap("m_TabButton2");
    wait(0.3f);
    tap("m_TabButton0");
    wait(0.5f);
    expect("m_PanelLegionMine/m_LblNumMember", "6/30");

    // A join level of 0 is refused in the box; then a new notice and a banner bought for it are saved.
    tap("m_BtnEdit");
    ASSERT_TRUE(await("MsgBoxLegionEdit/m_EBLimitLv"));
    ASSERT_TRUE(typeInto("MsgBoxLegionEdit/m_EBLimitLv", "\b\b0"));
    tap("MsgBoxLegionEdit/m_BtnSave");
    wait(0.3f);
    expect("MsgBoxLegionEdit/m_LblWarning", "between 1 and 100");
    ASSERT_TRUE(typeInto("MsgBoxLegionEdit/m_EBLimitLv", "\b25"));
    ASSERT_TRUE(typeInto("MsgBoxLegionEdit/m_EBNotice", " Bring friends."));
    tap("MsgBoxLegionEdit/m_BtnEditBanner");
    ASSERT_TRUE(await("MsgBoxLegionFlag/PanelLegionFlagItem[4]/m_BtnBuy"));
    shot("banners");
    tap("MsgBoxLegionFlag/PanelLegionFlagItem[4]/m_BtnBuy");
    ASSERT_TRUE(confirmYes());
    ASSERT_TRUE(await("MsgBoxLegionFlag/PanelLegionFlagItem[4]/m_BtnSelect"));
    tap("MsgBoxLegionFlag/PanelLegionFlagItem[4]/m_BtnSelect");
    wait(0.2f);
    tap("MsgBoxLegionFlag/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxLegionFlag"));
    tap("MsgBoxLegionEdit/m_BtnSave");
    ASSERT_TRUE(awaitGone("MsgBoxLegionEdit"));
    wait(0.5f);
    expect("m_PanelLegionMine/m_LblNotice", "Bring friends.");
    expect("m_PanelLegionMine/m_LblLimitedLv", "25");
    const MsgUpdateGuildReq edit = server().received<MsgUpdateGuildReq>().back();
    EXPECT_EQ(edit.flagId, 5);
    EXPECT_EQ(edit.minLevel, 25);
    EXPECT_EQ(legion().core().bannerId, 5);

    // A word the filter forbids is refused before anything is sent; the call itself goes to the world chat.
    tap("m_BtnInvite");
    ASSERT_TRUE(await("MsgBoxLegionRecruit/m_EBRecruitment"));
    ASSERT_TRUE(typeInto("MsgBoxLegionRecruit/m_EBRecruitment", "no goldseller here"));
    // The box's notices stand in place from the first frame: they do not slide in.
    const auto expectInPlace = [this] {
        ASSERT_TRUE(await("MsgBoxReward/m_Panel"));
        EXPECT_EQ(driver().find("MsgBoxReward/m_Panel")->getPosition().x, 0);
    };
    tap("MsgBoxLegionRecruit/m_BtnAnnounce");
    expectInPlace();
    dismissNotice("may not be used");
    EXPECT_TRUE(server().received<MsgPublishGuildOfferReq>().empty());
    ASSERT_TRUE(
        typeInto("MsgBoxLegionRecruit/m_EBRecruitment", "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bJoin the Embers!"));
    tap("MsgBoxLegionRecruit/m_BtnAnnounce");
    expectInPlace();
    dismissNotice("gone out");
    EXPECT_EQ(server().received<MsgPublishGuildOfferReq>().back().text, "Join the Embers!");
    EXPECT_TRUE(isShown("MsgBoxLegionRecruit/m_BtnAnnounce"));
}

// The back key closes the edit box while its save is on its way, and the answer comes to the closed box: opened
// again, the box saves.
TEST_F(LegionJourney, AnEditBoxClosedWhileItsSaveWasOnItsWaySavesWhenOpenedAgain) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    ASSERT_TRUE(await("m_BtnEdit") && tap("m_BtnEdit"));
    ASSERT_TRUE(await("MsgBoxLegionEdit/m_BtnSave"));
    server().once([](Session&, const MsgUpdateGuildReq&) {});
    tap("MsgBoxLegionEdit/m_BtnSave");
    wait(0.5f);
    back();
    ASSERT_TRUE(awaitGone("MsgBoxLegionEdit"));
    server().push(MsgUpdateGuildResult{});
    wait(0.5f);

    ASSERT_TRUE(tap("m_BtnEdit"));
    ASSERT_TRUE(await("MsgBoxLegionEdit/m_BtnSave"));
    EXPECT_TRUE(driver().find("MsgBoxLegionEdit/m_BtnSave")->isEnabled());
    tap("MsgBoxLegionEdit/m_BtnSave");
    ASSERT_TRUE(awaitGone("MsgBoxLegionEdit"));
    EXPECT_EQ(server().received<MsgUpdateGuildReq>().size(), 2U);
}

// A purchase that is never answered ends in a restart. The server never carried it out, so the banner is for sale
// again, and is bought.
TEST_F(LegionJourney, ANoticeThatReadsAsTheBoxsHintIsKeptWhenTheChiefSavesAgain) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    ASSERT_TRUE(await("m_BtnEdit"));
    tap("m_BtnEdit");
    ASSERT_TRUE(await("MsgBoxLegionEdit/m_EBNotice"));
    ASSERT_TRUE(typeInto("MsgBoxLegionEdit/m_EBNotice", std::string(80, '\b') + "A word to the members"));
    tap("MsgBoxLegionEdit/m_BtnSave");
    ASSERT_TRUE(awaitGone("MsgBoxLegionEdit"));
    wait(0.5f);
    EXPECT_EQ(legion().core().notice, "A word to the members");

    // The chief empties the box, which then shows its hint, and leaves it unsaved.
    tap("m_BtnEdit");
    ASSERT_TRUE(typeInto("MsgBoxLegionEdit/m_EBNotice", std::string(30, '\b')));
    tap("MsgBoxLegionEdit/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxLegionEdit"));

    // Opened again, the box holds the notice, not the hint that reads alike, and a save keeps it.
    tap("m_BtnEdit");
    ASSERT_TRUE(await("MsgBoxLegionEdit/m_EBNotice"));
    shot("notice as the hint");
    ASSERT_TRUE(typeInto("MsgBoxLegionEdit/m_EBLimitLv", "\b\b30"));
    tap("MsgBoxLegionEdit/m_BtnSave");
    ASSERT_TRUE(awaitGone("MsgBoxLegionEdit"));
    const MsgUpdateGuildReq edit = server().received<MsgUpdateGuildReq>().back();
    EXPECT_EQ(edit.notice, "A word to the members");
    EXPECT_EQ(edit.minLevel, 30);
}

// A purchase that is never answered holds no spinner over the box and seeks no reconnect: its Buy waits, and the box
// opened again offers the banner for sale.
TEST_F(LegionJourney, ABannerWhosePurchaseIsNeverAnsweredIsForSaleAgainWhenItsBoxOpensAgain) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openBanners());
    ASSERT_TRUE(buyUnanswered());
    constexpr float kLongWait = 60;
    wait(kLongWait);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_TRUE(server().received<MsgClientReConnect>().empty());
    const IWindow* buy = driver().find(kFifthBanner + "/m_BtnBuy");
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->isEnabled());
    back();
    ASSERT_TRUE(awaitGone("MsgBoxLegionFlag"));

    tap("MsgBoxLegionEdit/m_BtnEditBanner");
    ASSERT_TRUE(await(kFifthBanner + "/m_BtnBuy"));
    EXPECT_TRUE(driver().find(kFifthBanner + "/m_BtnBuy")->isEnabled());
    tap(kFifthBanner + "/m_BtnBuy");
    ASSERT_TRUE(confirmYes());
    EXPECT_TRUE(await(kFifthBanner + "/m_BtnSelect"));
    EXPECT_EQ(server().received<MsgBuyGuildFlagsReq>().size(), 2U);
}

// The back key closes the banner box while its purchase is on its way; the banner that the answer brought is the
// guild's when the box opens again.
TEST_F(LegionJourney, ABannerBoughtWhileItsBoxWasClosedIsTheGuildsWhenTheBoxOpensAgain) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openBanners());
    ASSERT_TRUE(buyUnanswered());
    wait(1);
    back();
    ASSERT_TRUE(awaitGone("MsgBoxLegionFlag"));
    MsgBuyGuildFlagsResult bought;
    bought.flagId = 5;
    server().push(bought);
    wait(0.5f);
    ASSERT_TRUE(legion().hasLegionFlag(bought.flagId));

    tap("MsgBoxLegionEdit/m_BtnEditBanner");
    ASSERT_TRUE(await(kFifthBanner + "/m_BtnSelect"));
    EXPECT_FALSE(isShown(kFifthBanner + "/m_BtnBuy"));
}

// The back key closes the applications box while an approval is on its way: its answer still tells the chief, and the
// host, that the applicant has joined.
TEST_F(LegionJourney, AnApprovalAnsweredAfterItsBoxWasClosedIsToldOfAndReported) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    ASSERT_TRUE(await("m_BtnApp") && tap("m_BtnApp"));
    ASSERT_TRUE(await("MsgBoxLegionApp/PanelLegionApplyItem[2]"));
    wait(0.5f);
    server().once([](Session&, const MsgApproveGuildAppReq&) {});
    tap("MsgBoxLegionApp/PanelLegionApplyItem[0]/m_BtnApprove");
    wait(0.5f);
    EXPECT_FALSE(isShown("PanelProgress")) << "an approval holds nothing";
    back();
    ASSERT_TRUE(awaitGone("MsgBoxLegionApp"));
    ASSERT_EQ(server().received<MsgApproveGuildAppReq>().size(), 1U);

    IEventDispatcher listener;
    Subscriptions listening{listener};
    int reports = 0;
    listening.listen(*ISystemUtil::getInstance(), ISystemUtilEvent::SEND_MESSAGE,
                     [&reports](const ISystemUtilEvent& sent) { reports += sent.msgId == MsgLocAction::ID ? 1 : 0; });
    MsgApproveGuildAppResult approved;
    approved.applicantId = server().received<MsgApproveGuildAppReq>()[0].applicantId;
    server().push(approved);
    dismissNotice("joined the guild");
    EXPECT_EQ(reports, 1);
}

// Opened again, the box keeps the rows it drew until the server's list comes; an answer of an unknown code leaves
// them too.
TEST_F(LegionJourney, TheApplicationsBoxRedrawsOnlyForTheListAndTheAnswersThatChangeIt) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    ASSERT_TRUE(await("m_BtnApp") && tap("m_BtnApp"));
    const std::string kFirstRow = "MsgBoxLegionApp/PanelLegionApplyItem[0]";
    ASSERT_TRUE(await("MsgBoxLegionApp/PanelLegionApplyItem[2]"));
    wait(0.5f);
    const IWindow* drawn = driver().find(kFirstRow);
    back();
    ASSERT_TRUE(awaitGone("MsgBoxLegionApp"));

    server().once([](Session&, const MsgGetGuildAppListReq&) {});
    ASSERT_TRUE(tap("m_BtnApp"));
    ASSERT_TRUE(await(kFirstRow));
    wait(0.5f);
    EXPECT_EQ(driver().find(kFirstRow), drawn);

    MsgApproveGuildAppResult unknown;
    unknown.applicantId = legion().getApplyList().front().playerId;
    unknown.result = MsgApproveGuildAppResult::Result{-1};
    server().push(unknown);
    wait(0.5f);
    EXPECT_EQ(driver().find(kFirstRow), drawn);
}

// A chief dismissed from his guild founds another: the banner that the old guild bought is for sale to the new one.
TEST_F(LegionJourney, ANewGuildOwnsNoneOfTheBannersOfTheFoundersLastGuild) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openBanners());
    constexpr char kFourthBanner[] = "MsgBoxLegionFlag/PanelLegionFlagItem[3]";
    ASSERT_TRUE(isShown(std::string(kFourthBanner) + "/m_BtnSelect")) << "Ember Hall owns the fourth banner";
    dismissFromGuild(sandbox());
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));

    ASSERT_TRUE(enterGuild(ScreenId::LegionPortal));
    ASSERT_TRUE(tap("m_BtnCreate"));
    ASSERT_TRUE(typeInto("MsgBoxLegionCreate/m_EBLegionName", "Dragonfire"));
    tap("MsgBoxLegionCreate/m_BtnCreate");
    ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr));
    dismissNotice("founded");
    ASSERT_TRUE(openBannerBox());
    EXPECT_TRUE(isShown(std::string(kFourthBanner) + "/m_BtnBuy"));
    EXPECT_FALSE(isShown(std::string(kFourthBanner) + "/m_BtnSelect"));
}

// The applications come again while the chief is asked, a stronger applicant first: the refusal goes to the one tapped.
TEST_F(LegionJourney, ARefusalAskedAboutGoesToTheApplicantTappedWhenTheListComesAgainMeanwhile) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    tap("m_BtnApp");
    ASSERT_TRUE(await("MsgBoxLegionApp/PanelLegionApplyItem[2]"));
    wait(0.5f);
    const std::vector<_ST_LEGION_APPLY_INFO> before = legion().getApplyList();
    ASSERT_GE(before.size(), 2U);
    const int64_t tapped = before[1].playerId;
    tap("MsgBoxLegionApp/PanelLegionApplyItem[1]/m_BtnReject");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Reject this application?");

    MsgGetGuildAppListResult again;
    for (const _ST_LEGION_APPLY_INFO& application : before)
        again.applications.push_back({.applicantId = application.playerId,
                                      .name = "Applicant",
                                      .level = application.level,
                                      .heroId = application.portraitHero,
                                      .power = application.power});
    again.applications.push_back(
        {.applicantId = before[0].playerId + 1'000, .name = "Newcomer", .level = 30, .power = before[0].power + 1});
    server().push(again);
    wait(0.5f);
    expect("MsgBoxLegionApp/PanelLegionApplyItem[0]/m_LblName", "Newcomer");
    expect("MsgBoxCommon", "Reject this application?");

    ASSERT_TRUE(confirmYes());
    ASSERT_TRUE(
        driver().awaitThat("the refusal", [this] { return !server().received<MsgApproveGuildAppReq>().empty(); }));
    ASSERT_EQ(server().received<MsgApproveGuildAppReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgApproveGuildAppReq>()[0].applicantId, tapped);
    EXPECT_FALSE(server().received<MsgApproveGuildAppReq>()[0].approve);
}

// The member list is drawn anew when it comes while the chief is asked: the dismissal still goes, to the one tapped.
TEST_F(LegionJourney, ADismissalAskedAboutGoesToTheMemberTappedWhenTheListIsDrawnAnewMeanwhile) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    ASSERT_TRUE(await(std::string(kBrannoc) + "/m_LblName"));
    wait(0.5f);
    const std::vector<_ST_MEMBER_INFO> before = legion().getMemberList();
    ASSERT_GE(before.size(), 3U);
    const int64_t tapped = before[2].playerId;
    tap(kBrannoc);
    ASSERT_TRUE(await("PanelMemberMenu/m_BtnFire"));
    tap("PanelMemberMenu/m_BtnFire");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));

    MsgGetGuildMemberListResult again;
    for (const _ST_MEMBER_INFO& member : before)
        again.members.push_back({.memberId = member.playerId,
                                 .name = "Member",
                                 .duty = member.duty,
                                 .heroId = member.portraitHero,
                                 .lastLoginTime = static_cast<int32_t>(member.lastLogin),
                                 .online = member.online,
                                 .level = member.level,
                                 .activity = member.activity});
    server().push(again);
    wait(0.5f);
    expect(std::string(kBrannoc) + "/m_LblName", "Member");

    ASSERT_TRUE(confirmYes());
    ASSERT_TRUE(
        driver().awaitThat("the dismissal", [this] { return !server().received<MsgFireGuildMemberReq>().empty(); }));
    EXPECT_EQ(server().received<MsgFireGuildMemberReq>()[0].memberId, tapped);
    dismissNotices();
}

TEST_F(LegionJourney, TheStoreSellsForGuildCreditRefusesWhatItCannotPayAndRefreshes) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    tap("m_TabButton2");
    ASSERT_TRUE(await("m_PanelStores/LegionStoreItem[5]"));
    wait(0.5f);
    expect("m_LblStoreCredit", "1200");
    shot("store");
    // The last goods cost more credit than the player has.
    tap("LegionStoreItem[5]/m_Btn");
    wait(0.5f);
    dismissBoxes();
    EXPECT_TRUE(server().received<MsgGuildShopBuyReq>().empty());

    // The price wears the icon of the credit that pays it, the question names the price, and the purchase tells what
    // it gave.
    const auto* priceIcon = dynamic_cast<const Picture*>(driver().find("LegionStoreItem[1]/m_Btn/m_Picture"));
    const auto* creditIcon = dynamic_cast<const Picture*>(driver().find("m_PanelStores/m_PicActionBg/Picture"));
    ASSERT_TRUE(priceIcon && creditIcon);
    EXPECT_EQ(priceIcon->getPieceInfo(), creditIcon->getPieceInfo());
    tap("LegionStoreItem[1]/m_Btn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_TRUE(expect("MsgBoxCommon", "Buy it for 300?"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_THAT(dismissNotices(), testing::ElementsAre(testing::HasSubstr("50")));
    const IWindow* sold = driver().find("LegionStoreItem[1]/m_Btn");
    ASSERT_NE(sold, nullptr);
    EXPECT_FALSE(sold->isEnabled());
    expect("m_LblStoreCredit", "900");
    ASSERT_EQ(server().received<MsgGuildShopBuyReq>().size(), 1U);

    // The refresh is asked for, and its cash too.
    tap("m_BtnRefresh");
    ASSERT_TRUE(confirmYes());
    wait(0.5f);
    if (isShown("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    dismissNotices();
    EXPECT_EQ(world().storeRound, 1);
    const IWindow* renewed = driver().find("LegionStoreItem[1]/m_Btn");
    ASSERT_NE(renewed, nullptr);
    EXPECT_TRUE(renewed->isEnabled());
}

// Fewer goods after a renewal: the store gives up its first items and shows the new goods in the ones left.
TEST_F(LegionJourney, AShorterStoreGivesUpItsFirstItemsAndShowsTheNewGoodsInTheRest) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    tap("m_TabButton2");
    ASSERT_TRUE(await("m_PanelStores/LegionStoreItem[5]"));
    wait(0.5f);
    const IWindow* const fourth = driver().find("m_PanelStores/LegionStoreItem[3]");
    const IWindow* const last = driver().find("m_PanelStores/LegionStoreItem[5]");

    constexpr int32_t kCredit = 7;
    constexpr int32_t kGold = 0;
    MsgGuildShopUpdate shorter;
    shorter.refreshTime = static_cast<int32_t>(TimeUtil::getNowTimeStamp() + 3600);
    for (const int32_t price : {111, 222, 333})
        shorter.slots.push_back(
            {.rewardKind = kGold, .itemId = 0, .count = 1000, .moneyType = kCredit, .price = price, .slotFlag = false});
    server().push(shorter);
    ASSERT_TRUE(awaitGone("m_PanelStores/LegionStoreItem[3]"));
    EXPECT_EQ(driver().find("m_PanelStores/LegionStoreItem[0]"), fourth);
    EXPECT_EQ(driver().find("m_PanelStores/LegionStoreItem[2]"), last);
    EXPECT_TRUE(expect("m_PanelStores/LegionStoreItem[0]", "111"));
    EXPECT_TRUE(expect("m_PanelStores/LegionStoreItem[2]", "333"));
    shot("shorter");
}

TEST_F(LegionJourney, TheStoresCardsOfBothRoundsAreCardsThatTheTablesKnow) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    tap("m_TabButton2");
    ASSERT_TRUE(await("m_PanelStores/LegionStoreItem[5]"));
    wait(0.5f);
    const size_t held = playerOf(sandbox()).cards.size();
    // The fourth goods of either round are cards.
    const auto buyTheCards = [this] {
        tap("LegionStoreItem[3]/m_Btn");
        if (await("MsgBoxCommon/m_BtnYes"))
            tap("MsgBoxCommon/m_BtnYes");
        wait(1);
        dismissNotices();
    };
    buyTheCards();
    tap("m_BtnRefresh");
    ASSERT_TRUE(confirmYes());
    wait(0.5f);
    if (isShown("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    dismissNotices();
    ASSERT_EQ(world().storeRound, 1);
    buyTheCards();
    ASSERT_EQ(server().received<MsgGuildShopBuyReq>().size(), 2U);
    const std::vector<SC_CARDINFO>& cards = playerOf(sandbox()).cards;
    constexpr size_t kBought = 5 + 10;
    ASSERT_EQ(cards.size(), held + kBought);
    // Every one can be fielded: a fight that picks it finds its figures.
    for (const SC_CARDINFO& card : cards)
        EXPECT_NE(CardConfig::getInstance()->getCardDef(card.cardDefId), nullptr) << "card " << card.cardId;
}

TEST_F(LegionJourney, AMemberWhoseLeavingIsRefusedOnceLeavesAndTheScreenGoesOnce) {
    world().firstAccountDuty = kMember;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    ASSERT_TRUE(await("PanelLegionMemberItem[0]/m_LblName"));
    EXPECT_FALSE(isShown("m_BtnEdit"));

    server().refuseOnce<MsgLeaveGuildReq, MsgLeaveGuildResult>(MsgLeaveGuildResult::Result::SystemError);
    tap("PanelLegionMemberItem[0]");
    ASSERT_TRUE(await("PanelMemberMenu/m_BtnQuitLegion"));
    EXPECT_FALSE(isShown("PanelMemberMenu/m_BtnPromotion"));
    tap("PanelMemberMenu/m_BtnQuitLegion");
    ASSERT_TRUE(confirmYes());
    dismissNotice("went wrong");
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::LegionMgr);

    tap("PanelLegionMemberItem[0]");
    ASSERT_TRUE(await("PanelMemberMenu/m_BtnQuitLegion"));
    tap("PanelMemberMenu/m_BtnQuitLegion");
    ASSERT_TRUE(confirmYes());
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(1);
    // Once: the lobby, which was under the guild's screen, is still there, and no dismissal is told.
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Lobby);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_FALSE(legion().hasGuild());
    EXPECT_EQ(HandlerRole::getInstance()->getGuildId(), 0);
}

TEST_F(LegionJourney, ADismissalClosesTheGuildsBoxesWithItsScreenAndTellsThePlayer) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    ASSERT_TRUE(await("PanelLegionMemberItem[0]/m_LblName"));
    wait(0.5f);
    tap("m_BtnEdit");
    ASSERT_TRUE(await("MsgBoxLegionEdit/m_EBNotice"));
    tap("MsgBoxLegionEdit/m_BtnEditBanner");
    ASSERT_TRUE(await("MsgBoxLegionFlag/m_BtnClose"));

    dismissFromGuild(sandbox());
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    expect("MsgBoxCommon/m_LblMessage", "dismissed from the guild");
    // The boxes acted for a guild that is no longer the player's, and stood over the lobby under the notice.
    EXPECT_FALSE(isShown("MsgBoxLegionFlag"));
    EXPECT_FALSE(isShown("MsgBoxLegionEdit"));
    shot("dismissed");
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));
    EXPECT_FALSE(UiSystem::getInstance()->isModalWindowShowing());
}

// The guild dungeon's page stands on the guild's screen: its booty log goes with the screen.
TEST_F(LegionJourney, ADismissalClosesTheGuildDungeonsLogWithTheGuildsScreen) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuildDungeons());
    ASSERT_TRUE(tap("m_PanelCopyList/m_BtnRecord"));
    ASSERT_TRUE(await("MsgBoxLegionCopyAllocationRecord/PanelAllocationRecordItem[1]"));

    dismissFromGuild(sandbox());
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    EXPECT_FALSE(isShown("MsgBoxLegionCopyAllocationRecord"));
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));
    EXPECT_FALSE(UiSystem::getInstance()->isModalWindowShowing());
}

TEST_F(LegionJourney, AFoundingWhoseAnswerIsLostEndsOnTheNewGuildsScreenThoughTheBackKeyWasPressed) {
    world().firstAccountDuty = kNoGuild;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionPortal));
    ASSERT_TRUE(tap("m_BtnCreate"));
    ASSERT_TRUE(typeInto("MsgBoxLegionCreate/m_EBLegionName", "Dragonfire"));
    server().loseAnswerOnce<MsgCreateGuildReq>();
    tap("MsgBoxLegionCreate/m_BtnCreate");
    wait(0.5f);
    EXPECT_FALSE(isShown("PanelProgress"));
    back();
    ASSERT_TRUE(awaitGone("MsgBoxLegionCreate"));
    // Shown again while the founding is on its way, the box offers no second one.
    MsgBoxLegionCreate::getInstance()->setupUi();
    MsgBoxLegionCreate::getInstance()->showModal();
    ASSERT_TRUE(await("MsgBoxLegionCreate/m_BtnCreate"));
    EXPECT_FALSE(driver().find("MsgBoxLegionCreate/m_BtnCreate")->isEnabled());
    ASSERT_NO_FATAL_FAILURE(breakAndReconnect());
    // The box that the back key closed still hears the answer: the guild that was paid for is shown, and told of.
    ASSERT_TRUE(driver().awaitThat("the guild's screen",
                                   [] { return ScreenMgr::getInstance()->getCurScreenId() == ScreenId::LegionMgr; }));
    await("MsgBoxReward/m_LblNormal");
    expect("MsgBoxReward/m_LblNormal", "founded");
    dismissNotices();
    EXPECT_EQ(std::ranges::count(ScreenMgr::getInstance()->getStack(), ScreenId::LegionPortal), 0);
    EXPECT_EQ(server().received<MsgCreateGuildReq>().size(), 1U);
}

// The dungeon is the guild's too: a dismissal takes the player out of it, with the stage box open over it.
TEST_F(LegionJourney, ADismissalInAGuildDungeonTakesTheDungeonAndItsBoxAwayToTheLobby) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuildDungeons());
    ASSERT_TRUE(tap("PanelLegionCopyItem[1]/m_BtnEnter"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionCopy));
    awaitGone("MsgBoxCombatLoading");
    ASSERT_TRUE(await("point_2"));
    wait(1);
    ASSERT_TRUE(tap("point_2"));
    ASSERT_TRUE(await("MsgBoxLegionCopyMission/m_BtnFight"));

    dismissFromGuild(sandbox());
    expectDismissedToTheLobby();
}

TEST_F(LegionJourney, ADismissalOnTheStrongholdWarsTroopsLeadsToTheLobby) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    ASSERT_TRUE(tap("m_TabButton1"));
    ASSERT_TRUE(await("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[0]"));
    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnDetail"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionNewWarMilitary));
    wait(1);
    dismissFromGuild(sandbox());
    expectDismissedToTheLobby();
}

TEST_F(LegionJourney, TheShopsOverviewOpensTheGuildStoreAlone) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::ShopOverview));
    ASSERT_TRUE(awaitScreen(ScreenId::ShopOverView));
    wait(0.5f);
    ASSERT_TRUE(driver().find("m_Panel3/m_Button")->isEnabled());
    tap("m_Panel3/m_Button");
    ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr));
    ASSERT_TRUE(await("LegionStoreItem[5]"));
    EXPECT_FALSE(isShown("m_TabBar"));
    EXPECT_FALSE(isShown("m_BtnHelp"));
    // Leaving the screen gives the bar back.
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::ShopOverView));
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    EXPECT_TRUE(isShown("m_TabBar"));
}

// A reconnect takes up the application's wait again: until its answer comes, or the game restarts, no second one goes
// out, from the list or from a chat line.
TEST_F(LegionJourney, AnApplicationStillWaitedForAfterAReconnectSendsNoSecond) {
    ASSERT_TRUE(searchForIron());
    HandlerLegion& legion = *HandlerLegion::getInstance();
    ASSERT_FALSE(legion.getSearchList().empty());
    server().once([](Session&, const MsgApplyForJoinGuildReq&) {});
    tap("PanelLegionSearchItem[0]/m_BtnApply");
    wait(0.5f);
    HandlerLogin::getInstance()->dispatchEvent(HandlerLoginEvent::RECONNECTED_TO_GAME);
    wait(0.1f);
    EXPECT_FALSE(legion.sendLegionApplication(legion.getSearchList()[0].guildId));
    EXPECT_EQ(server().received<MsgApplyForJoinGuildReq>().size(), 1U);
}

struct DeviceShape {
    const char* name;
    PixelSize size;
};

class LegionMenuJourney : public LegionJourney, public testing::WithParamInterface<DeviceShape> {};

// A member's menu opened at the right end of their row keeps within the UI's width, and within the screen's edge
// where the device is narrower than that.
TEST_P(LegionMenuJourney, AMembersMenuOpenedAtTheRowsRightEndKeepsWithinTheUisWidth) {
    deviceSize = GetParam().size;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterGuild(ScreenId::LegionMgr));
    ASSERT_TRUE(await(std::string(kBrannoc) + "/m_LblName"));
    wait(0.5f);
    constexpr float kRowsRightEnd = 0.98f;
    driver().tapAt(Driver::pointIn(*driver().find(kBrannoc), kRowsRightEnd, 0.5f));
    ASSERT_TRUE(await("PanelMemberMenu/m_BtnPromotion"));
    wait(0.3f);
    shot("menu");
    IWindow* menu = driver().find("PanelMemberMenu");
    const float designWidth = UiSystem::getInstance()->getDesignSize().x;
    const float visibleRight = (designWidth + CoordinateUtil::getDeviceSizeInDesignSpace().x) / 2;
    const float menuRight = CoordinateUtil::getScreenPosition(menu).x + menu->getWidth();
    constexpr float kTolerance = 0.5f;
    EXPECT_LE(menuRight, std::min(designWidth, visibleRight) + kTolerance) << GetParam().name;
    EXPECT_GE(menuRight, std::min(designWidth, visibleRight) - kTolerance) << "the tap was past that edge";
}

INSTANTIATE_TEST_SUITE_P(Shapes, LegionMenuJourney,
                         testing::Values(DeviceShape{"4:3", {1024, 768}}, DeviceShape{"16:9", {1138, 640}},
                                         DeviceShape{"19.5:9", {1386, 640}}),
                         [](const testing::TestParamInfo<DeviceShape>& info) {
                             return std::string(info.index == 0   ? "FourByThree"
                                                : info.index == 1 ? "SixteenByNine"
                                                                  : "NineteenAndAHalfByNine");
                         });

} // namespace
} // namespace qf
