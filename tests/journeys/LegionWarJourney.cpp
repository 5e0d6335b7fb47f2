/*
 * Drives the guild's stronghold war through a launched game against a sandbox server, tapping
 * windows by path and then checking three sides: what the page shows, what the client's model
 * holds and which requests the server received. Most journeys launch, walk from the lobby to the
 * war page and wait for the map before they touch it; the first one stays off the page and works
 * on the clock. A war's stage is set before launch, whereas notices, rebuilt maps and refusals are
 * fed to the running game. ASSERT guards the steps that later lines depend on, and EXPECT the
 * results themselves.
 */
#include "base/StringUtil.h"
#include "base/TimeUtil.h"
#include "base/events/EventDispatcherMgr.h"
#include "game/common/model/NoticeQueues.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/NoticePasses.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/view/PanelLegionMgr.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/model/NewWarRules.h"
#include "game/legionwar/view/HoldPoint.h"
#include "game/legionwar/view/PanelLegionNewWar.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/IWindow.h"
#include "gui/style/PieceInfo.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/GuildWarHolds.h"
#include "protocol/messages/GuildWarTroops.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Legion.h"
#include "sandbox/server/answers/LegionWar.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;
// The strongholds' windows are indexed from 0, so the last of them is HoldPoint[7].
constexpr size_t kSandboxHolds = 8;

class LegionWarJourney : public JourneyTest {
protected:
    /// From the lobby's guild building to the stronghold war's page.
    bool enterWarPage() {
        // The steps short-circuit: the first that fails ends the walk with false, and no later tap
        // lands on the wrong screen. Waiting for HoldPoint[0] means that the map has at least one
        // stronghold built when this returns true.
        return goToLobby() && tap("m_BtnLegion") && awaitScreen(ScreenId::LegionMgr) && tap("m_TabButton1") &&
               await("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[0]");
    }

    // Null when the page's window is missing or of another type. The tests dereference the result
    // unchecked, so enterWarPage() has to have succeeded first.
    PanelLegionNewWar* page() { return dynamic_cast<PanelLegionNewWar*>(driver().find("m_PanelWarNew")); }
    HandlerLegion& legion() { return *HandlerLegion::getInstance(); }
    // The server's side of the war, while legion() is the client's copy. A test that changes one
    // has to let a message pass before the other can agree.
    LegionWarWorld& war() { return legionWarOf(sandbox()); }
};

// The war is placed with its sign-up still ahead, the client's clock is then moved past the start
// in one jump, and the client must notice by itself and ask for the summary a single time.
TEST_F(LegionWarJourney, AWarWhoseSignUpBeginsWhileTheGameSleepsIsAskedForOnceItWakes) {
    constexpr int64_t kOpensIn = 60 * 60;
    HandlerHeartbeat& clock = *HandlerHeartbeat::getInstance();
    war().place(LegionWarWorld::Stage::SignUp, TimeUtil::getNowTimeStamp() + LegionWarWorld::kIntoStage + kOpensIn);
    ASSERT_TRUE(launch());
    wait(1);
    ASSERT_FALSE(legion().war().m_newWarStarted);
    // Counted after the launch has settled, so requests made while starting up don't matter. If
    // there was 1 by now, the jump must bring 2, and the later wait must leave it at 2.
    const size_t asked = server().received<MsgGuildWarSummaryReq>().size();
    // The frames' clock stood still while the server's ran past the sign-up's start.
    clock.synchronizeServerTime(war().signUpStart + kOpensIn, static_cast<int32_t>(TimeUtil::getTime()));
    wait(1.5f);
    EXPECT_EQ(server().received<MsgGuildWarSummaryReq>().size(), asked + 1);
    wait(2);
    EXPECT_EQ(server().received<MsgGuildWarSummaryReq>().size(), asked + 1) << "once";
    EXPECT_TRUE(legion().war().m_newWarStarted);
}

// Checks the map as it opens, then the search's marker through a whole showing and an interrupted
// one, and last the two ends of the zoom.
TEST_F(LegionWarJourney, TheMapShowsEveryStrongholdItsOwnersAndTheFightsTimeAndZoomsWithinItsBounds) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    wait(1);
    EXPECT_EQ(legion().war().m_newWarHolds.size(), kSandboxHolds);
    EXPECT_TRUE(isShown("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[7]"));
    expect("m_PanelWarNew/m_LblStatus", "fighting ends");
    EXPECT_TRUE(isShown("m_PanelWarNew/m_BtnRandom"));
    EXPECT_FALSE(isShown("m_PanelWarNew/m_BtnCancel")) << "no sign-up in the fight";
    shot("map");

    // The page opened on a stronghold that the guild may attack, whose coordinates the search holds: a search marks it.
    ASSERT_TRUE(tap("m_PanelWarNew/m_Panel1/m_BtnSearch"));
    wait(0.5f);
    EXPECT_TRUE(isShown("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/m_PanelLocation"));
    // The pointer is used again after the marker has gone from view, so the test relies on the
    // page hiding this window and not destroying it.
    IWindow* frame = driver().find("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/m_PanelLocation/m_PicLocationFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ActionMgr::getInstance()->isActionRunningByWindow(frame)) << "the marker's frame glows with it";
    shot("searched");
    wait(3);
    EXPECT_FALSE(isShown("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/m_PanelLocation")) << "it pulses a while";
    // A marker put aside halfway through comes back as the layout made it.
    frame->setColorScale({1, 1, 1, 0.4F});
    // Opacity 0.4 and scale 2 imitate a pulse stopped midway. Unless the next search resets both,
    // the checks below would find the leftovers instead of full colour and scale 1.
    frame->setScale(2);
    ASSERT_TRUE(tap("m_PanelWarNew/m_Panel1/m_BtnSearch"));
    wait(3);
    EXPECT_EQ(frame->getColorScale(), (Vector4{1, 1, 1, 1}));
    EXPECT_EQ(frame->getScale(), (Vector3{1, 1, 1}));

    // The taps' results are ignored on purpose of the check: what counts is where the zoom ends up
    // after more taps than it should need, not whether a tap at the limit still does something.
    for (int step = 0; step < 20; ++step)
        tap("m_PanelWarNew/m_BtnZoomOut");
    // The float comparison allows for the rounding that repeated steps can gather.
    EXPECT_FLOAT_EQ(page()->getZoom(), PanelLegionNewWar::kMinZoom);
    for (int step = 0; step < 20; ++step)
        tap("m_PanelWarNew/m_BtnZoomIn");
    EXPECT_FLOAT_EQ(page()->getZoom(), PanelLegionNewWar::kMaxZoom);
}

// A notice of the war runs across the map's strip as many times as it says; the strip hides between two passes and
// once they are over.
TEST_F(LegionWarJourney, AWarNoticeRunsAcrossItsStripAsOftenAsItSays) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    wait(1);
    const std::string strip = "m_PanelWarNew/m_PanelNotice";
    EXPECT_FALSE(isShown(strip));
    MsgMarqueeNotify notice;
    notice.kind = static_cast<int32_t>(NoticeQueues::Channel::LegionNewWar);
    notice.repeatCount = 2;
    notice.text = "The Ember Hall holds the ford.";
    notice.textMode = MsgMarqueeNotify::TextMode::Literal;
    sandbox().messages().push(notice);
    ASSERT_TRUE(await(strip + "/m_LblNotice"));
    EXPECT_TRUE(expect(strip + "/m_LblNotice", "holds the ford"));
    // Bound once the await above has found the label; the dereference would fail without it.
    const IWindow& label = *driver().find(strip + "/m_LblNotice");
    const float start = label.getPosition().x;
    wait(3);
    EXPECT_LT(label.getPosition().x, start) << "it runs to the left";
    shot("notice");
    // With two passes the strip must go hidden, shown, hidden, in that order. Were there no pause,
    // this wait would run on to the end of both passes and the next one would time out.
    ASSERT_TRUE(driver().awaitThat("the pause between two passes", [&] { return !isShown(strip); }, 60));
    ASSERT_TRUE(driver().awaitThat("the second pass", [&] { return isShown(strip); }, 20));
    ASSERT_TRUE(driver().awaitThat("the passes over", [&] { return !isShown(strip); }, 60));
    // One second longer than the pause, so that a third pass would have begun by the time of the
    // check.
    wait(NoticePasses::kPause + 1);
    EXPECT_FALSE(isShown(strip)) << "no third pass";
}

// Each zoom step keeps the map point at the view's centre, wherever the view stands; a tap on a stronghold only opens
// its box, and leaves the search, the marker and the view as they were.
TEST_F(LegionWarJourney, ZoomingKeepsTheViewsCentreAndATapOnAStrongholdOnlyOpensItsBox) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    wait(1);
    const std::string boxX = "m_PanelWarNew/m_Panel1/m_EditBoxX";
    const std::string boxY = "m_PanelWarNew/m_Panel1/m_EditBoxY";
    // Reads a search box back as a number. The boxes follow the view's centre, which lets the test
    // measure the view without asking the page for its scroll position.
    auto shown = [this](const std::string& box) {
        return StringUtil::str2int(dynamic_cast<EditBox*>(driver().find(box))->getContentText());
    };
    constexpr int32_t kCentreX = -840;
    constexpr int32_t kCentreY = 300;
    page()->startLocation(kCentreX, kCentreY, false, true);
    wait(1);
    // The starting point is asserted before zooming, since a drift could not otherwise be told
    // from a scroll that missed. The tolerance of 1 covers the rounding to whole numbers in the
    // boxes.
    ASSERT_NEAR(shown(boxX), kCentreX, 1);
    ASSERT_NEAR(shown(boxY), kCentreY, 1);
    // A failed tap leaves the test through ASSERT_TRUE, so a missing button cannot keep the loop
    // turning.
    while (page()->getZoom() < PanelLegionNewWar::kMaxZoom)
        ASSERT_TRUE(tap("m_PanelWarNew/m_BtnZoomIn"));
    EXPECT_NEAR(shown(boxX), kCentreX, 1);
    EXPECT_NEAR(shown(boxY), kCentreY, 1);

    // The view stands beside a stronghold, which the tap leaves as it found it.
    const std::string hold = "m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[0]";
    const HoldPointCfg& place =
        *legion().getNewWarHoldPoint(dynamic_cast<HoldPoint*>(driver().find(hold))->getHoldId());
    constexpr int32_t kAside = 40;
    // Stored coordinates count from another origin than the view's, hence the subtraction. The 40
    // aside makes a wrong recentring visible: if the tap moved the view onto the stronghold, the
    // boxes would read 40 less, far outside the tolerance of 1.
    const int32_t asideX = place.x - NewWarRules::kMapOriginX + kAside;
    const int32_t asideY = place.y - NewWarRules::kMapOriginY + kAside;
    page()->startLocation(asideX, asideY, false, true);
    wait(1);
    ASSERT_TRUE(tap(hold));
    ASSERT_TRUE(await("MsgBoxLegionNewWarHoldDetail"));
    // Gives a scroll or a marker that the tap might wrongly start the time to show.
    wait(0.5f);
    EXPECT_NEAR(shown(boxX), asideX, 1) << "the search keeps the view's centre";
    EXPECT_NEAR(shown(boxY), asideY, 1);
    EXPECT_FALSE(isShown("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/m_PanelLocation")) << "no marker";
}

// Gives the player's guild another banner on the server, has the client fetch it, and then checks
// each stronghold's banner for visibility, picture and place.
TEST_F(LegionWarJourney, OnlyTheGuildsOwnStrongholdsFlyTheMapsOwnGuildBannerOverTheirRoofs) {
    constexpr int32_t kChosen = 3;
    // A kind of stronghold, compared with the kind field below, not a stronghold's id.
    constexpr int32_t kCitadel = 7;
    constexpr Vector3 kCitadelBanner{-20, -104, 0};
    ASSERT_TRUE(launch());
    // Asserted first because indexing a map with a missing key would quietly add a new guild, and
    // the banner would be set on that one.
    ASSERT_TRUE(legionOf(sandbox()).guilds.contains(LegionWorld::kEmberHall));
    legionOf(sandbox()).guilds[LegionWorld::kEmberHall].bannerId = kChosen;
    ASSERT_TRUE(enterWarPage());
    // As a war notice in the chat does, once the chief has chosen another banner.
    LegionNewWar::getNewWar()->requestNewWarMain(/*resync=*/true);
    wait(1);
    int flown = 0;
    for (size_t index = 0; index < kSandboxHolds; ++index) {
        const std::string path = "m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[" + std::to_string(index) + "]";
        auto* hold = dynamic_cast<HoldPoint*>(driver().find(path));
        ASSERT_NE(hold, nullptr) << path;
        const HoldPointCfg* place = legion().getNewWarHoldPoint(hold->getHoldId());
        ASSERT_NE(place, nullptr) << path;
        const bool ours = place->ownerId == LegionWorld::kEmberHall;
        // Whether a banner should fly is worked out from the owner in the client's model, so the
        // test holds for any share-out of strongholds.
        EXPECT_EQ(isShown(path + "/m_PicBanner"), ours) << path;
        // The marker of the player's own guild, whatever banner an owner chose.
        const auto* banner = hold->find<Picture>("m_PicBanner");
        // Checked on hidden banners too: the picture is the same whoever owns the stronghold.
        EXPECT_EQ(banner->getPieceInfo()->getId(), "legion_flag_icon_01") << path;
        flown += ours ? 1 : 0;
        if (place->kind == kCitadel)
            EXPECT_EQ(banner->getPosition(), kCitadelBanner) << path;
        // It flies over the roof, within the picture's width and above its middle.
        const IWindow* icon = hold->find("m_PicIcon");
        // The icon's corner and width bound the banner's middle: with the icon at x 100 and 80
        // wide, it must lie between 100 and 180. Screen y grows downwards, so above means a
        // smaller y.
        const Vector3 iconAt = CoordinateUtil::getScreenPosition(icon);
        const Vector3 bannerMiddle = CoordinateUtil::getScreenPositionCenter(banner);
        EXPECT_GT(bannerMiddle.x, iconAt.x) << path;
        EXPECT_LT(bannerMiddle.x, iconAt.x + icon->getWidth()) << path;
        EXPECT_LT(bannerMiddle.y, CoordinateUtil::getScreenPositionCenter(icon).y) << path;
    }
    // Keeps the loop from passing when no stronghold belongs to the guild and all banners are
    // simply hidden.
    EXPECT_EQ(flown, 2) << "the sandbox gives the guild two strongholds";
}

// The page hears the map's builds only while it is shown: one built while the player was away is there on return.
TEST_F(LegionWarJourney, AMapBuiltWhileThePageIsAwayIsShownOnReturn) {
    constexpr size_t kSmallerMap = 5;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    // A reference to the live state, so the later checks through it see what the pushed messages
    // have changed.
    const NewWarState& shown = legion().war();
    MsgGuildWarSummaryRes rebuilt;
    // The id and the times are the current war's own, which leaves the map as the thing that
    // differs.
    rebuilt.warId = shown.m_newWarId;
    rebuilt.signUpTime = shown.m_newWarSignUpStart;
    rebuilt.fightTime = shown.m_newWarSignUpEnd;
    rebuilt.rewardTime = shown.m_newWarFightEnd;
    rebuilt.endTime = shown.m_newWarEnd;
    rebuilt.resetMap = 1;
    rebuilt.buildMap = 1;
    // A copy, because the push below replaces the state's strongholds while the full list is
    // needed again for the second map.
    const std::vector<HoldPos> everyHold = shown.m_newWarHoldPos;
    rebuilt.holds.assign(everyHold.begin(), everyHold.begin() + kSmallerMap);
    server().push(rebuilt);
    wait(0.5f);
    ASSERT_EQ(shown.m_newWarHolds.size(), kSmallerMap);

    ASSERT_TRUE(enterWarPage());
    wait(0.5f);
    const std::string layer = "m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[";
    // With five strongholds, index 4 is the last that may show and index 5 would be left over from
    // the map of eight.
    EXPECT_TRUE(isShown(layer + std::to_string(kSmallerMap - 1) + "]"));
    EXPECT_FALSE(isShown(layer + std::to_string(kSmallerMap) + "]")) << "no stronghold of the old map";

    // Another map of as many strongholds.
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    // Of eight positions these are 3 to 7, where the first map had 0 to 4. The number stays five,
    // so a page that compared counts alone would keep the old strongholds; that is why ids are
    // compared below.
    rebuilt.holds.assign(everyHold.end() - kSmallerMap, everyHold.end());
    server().push(rebuilt);
    wait(0.5f);
    ASSERT_TRUE(enterWarPage());
    wait(0.5f);
    std::vector<int32_t> onMap;
    for (size_t index = 0; index < kSmallerMap; ++index) {
        const auto* hold = dynamic_cast<HoldPoint*>(driver().find(layer + std::to_string(index) + "]"));
        ASSERT_NE(hold, nullptr);
        onMap.push_back(hold->getHoldId());
    }
    std::vector<int32_t> inWar;
    for (const HoldPointCfg& hold : shown.m_newWarHolds)
        inWar.push_back(hold.id);
    // Vector equality covers the order as well: the window at an index must stand for the
    // stronghold at that index in the model.
    EXPECT_EQ(onMap, inWar);
}

// The page redraws on the war's own news: the sign-up, the main information, the count, the map and the reports.
// A claimed rank reward shows on it with the next count.
TEST_F(LegionWarJourney, AClaimedRankRewardLeavesThePageAsItIsUntilTheNextCount) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    auto* time = dynamic_cast<RichLabel*>(driver().find("m_PanelWarNew/m_PanelTime/m_LblTime"));
    ASSERT_NE(time, nullptr);
    // A marker text: whichever redraw touches the time line overwrites it, so its survival shows
    // that the page did not redraw.
    time->setText("as it was");
    legion().invokeEvent(HandlerLegionEvent::GET_REWARD);
    // Delivers the queued event at once. No frames are waited for in between, in which the running
    // count could redraw the line and spoil the check.
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_EQ(time->getText(), "as it was");
    // The counterpart that gives the first check its worth: the same text does disappear on an
    // event that the page listens to.
    legion().invokeEvent(HandlerLegionEvent::LEGION_NEWWAR_COUNTDOWN);
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_NE(time->getText(), "as it was");
}

// The first withdrawal is refused and must change nothing on either side; the second goes through
// and must clear the sign-up on the server, in the model and on the page.
TEST_F(LegionWarJourney, AnOfficersWithdrawalIsRefusedOnceAndThenTakesTheGuildOutOfTheWar) {
    war().firstStage = LegionWarWorld::Stage::SignUp;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterWarPage());
    EXPECT_EQ(legion().getNewWarStage(), NEWWAR_STAGE_SIGNUP);
    EXPECT_TRUE(legion().war().m_newWarSignedUp);
    ASSERT_TRUE(await("m_PanelWarNew/m_BtnCancel"));
    expect("m_PanelWarNew/m_LblStatus", "Sign-up ends");
    shot("signed-up");

    // Applies to the next withdrawal alone, so the same taps further down reach the sandbox's
    // ordinary answer.
    server().refuseOnce<MsgGuildWarCancelApplyReq, MsgGuildWarCancelApplyRes>(R::SignUpOver);
    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnCancel"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_TRUE(isShown("MsgBoxCommon/m_BtnNo"));
    EXPECT_TRUE(isShown("MsgBoxCommon/m_BtnClose")) << "the question can be closed as well";
    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
    wait(0.5f);
    dismissNotice("not open");
    // Asked of the server as well as the page, since a button that merely stayed visible would not
    // prove that the guild is still signed up.
    EXPECT_TRUE(war().signedUp);
    EXPECT_TRUE(isShown("m_PanelWarNew/m_BtnCancel")) << "the page still follows the server";

    ASSERT_TRUE(tap("m_PanelWarNew/m_BtnCancel"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
    wait(0.5f);
    dismissNotice("withdrawn");
    EXPECT_FALSE(war().signedUp);
    EXPECT_FALSE(legion().war().m_newWarSignedUp);
    EXPECT_TRUE(awaitGone("m_PanelWarNew/m_BtnCancel"));
    // The refused request counts too: one for each confirmed question, and none sent twice.
    EXPECT_EQ(server().received<MsgGuildWarCancelApplyReq>().size(), 2U);
}

} // namespace
} // namespace qf
