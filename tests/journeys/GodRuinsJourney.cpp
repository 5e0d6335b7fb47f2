#include "base/TimeUtil.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "gui/core/IWindow.h"
#include "protocol/messages/GodRuins.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/GodRuins.h"
#include "tests/journeys/JourneyTest.h"

#include <gmock/gmock.h>

namespace qf {

using testing::SizeIs;

// The sandbox recommends the three-star knight and treant and the four-star lich, each at 80% of its price; its
// search costs 1,000 gold, and a growth lasts eight hours.
class GodRuinsJourney : public JourneyTest {
protected:
    GodRuinsVault& vault() { return playerOf(sandbox()).state<GodRuinsVault>(); }

    void enter() {
        ASSERT_TRUE(launch());
        tap("m_BtnPortals");
        tap("m_BtnPvpGods");
        ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
        // A player without a guard is welcomed with the rules.
        ASSERT_TRUE(await("MsgBoxHelp/m_BtnClose"));
        tap("MsgBoxHelp/m_BtnClose");
        awaitGone("MsgBoxHelp");
    }

    void plant(int item) {
        tap("PanelSelectCardItem[" + std::to_string(item) + "]/m_BtnBuy");
        ASSERT_TRUE(await("MsgBoxSelectPvpGodsCard/m_BtnBuy"));
        tap("MsgBoxSelectPvpGodsCard/m_BtnBuy");
        awaitGone("MsgBoxSelectPvpGodsCard");
        wait(0.3f);
    }
};

TEST_F(GodRuinsJourney, ThreeCardsArePlantedGrownAndTheirCropCollected) {
    enter();
    shot("empty");
    tap("m_Btnproduce");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsSet));
    ASSERT_TRUE(await("PanelSelectCardItem[2]"));

    // A planting that the server refuses says so, and leaves the list as it was.
    server().refuseOnce<MsgGodRuinsSetResourceReq, MsgGodRuinsSetResourceRes>(PlainResult::Failed);
    plant(0);
    dismissNotice("That card cannot be planted now.");
    EXPECT_TRUE(HandlerPvpGods::getInstance()->getBuyCardGroud().empty());

    const int64_t energy = playerOf(sandbox()).balances[money_type::Energy];
    for (int item = 0; item < 3; ++item)
        plant(item);
    EXPECT_EQ(HandlerPvpGods::getInstance()->getBuyCardGroudSize(), 3);
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::Energy], energy - 16) << "two recommended cards at 8 each";
    expect("m_Panel/m_Panel_3/m_RichLabel", "Crypt Lich");
    EXPECT_FALSE(driver().find("PanelSelectCardItem[3]/m_BtnBuy")->isEnabled()) << "no fourth slot";
    shot("set");

    tap("m_Panel/m_BtnSetDef");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    ASSERT_TRUE(await("m_Panel_Main/m_GrowPoint_3/m_BtnCardPiece"));
    EXPECT_EQ(HandlerPvpGods::getInstance()->getCurrentState(), HandlerPvpGods::StateGrowing);
    EXPECT_FALSE(driver().find("m_Panel_Main/m_BtnReceive")->isEnabled());
    shot("growing");

    // The growth ends: the collect button wakes within a second, and the crop is told of.
    vault().growEnd = TimeUtil::getNowTimeStamp() - 1;
    server().push([&] {
        MsgGodRuinsChangeNtf notice;
        notice.changeType = 5;
        notice.value = 6;
        return notice;
    }());
    HandlerPvpGods::getInstance()->requestPvpGodsUserInfo(false);
    wait(1.5f);
    ASSERT_TRUE(driver().find("m_Panel_Main/m_BtnReceive")->isEnabled());
    tap("m_Panel_Main/m_BtnReceive");
    const std::vector<std::string> told = dismissNotices();
    EXPECT_THAT(told, SizeIs(3));
    EXPECT_THAT(server().received<MsgGodRuinsGetResourceReq>(), SizeIs(1));
    ASSERT_TRUE(await("m_Btnproduce"));
    EXPECT_EQ(HandlerPvpGods::getInstance()->getCurrentState(), HandlerPvpGods::StateSetting);
    shot("collected");
}

TEST_F(GodRuinsJourney, ASearchWithTooLittleGoldSendsNothing) {
    playersOf(sandbox()).onCreate([](SandboxPlayer& player) { player.balances[money_type::Gold] = 500; });
    enter();
    tap("m_Panel_Main/m_BtnSearch");
    // Nobody guards the ruins: the player is asked first.
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    shot("short");
    dismissBoxes();
    wait(4);
    EXPECT_THAT(server().received<MsgGodRuinsSearchReq>(), SizeIs(0));
    EXPECT_FALSE(isShown("m_PicSesch"));
    EXPECT_TRUE(driver().find("m_BtnBack")->isEnabled());
}

TEST_F(GodRuinsJourney, ARefusedSearchEndsItsAnimationAndGivesTheWayBack) {
    enter();
    server().refuseOnce<MsgGodRuinsSearchReq, MsgGodRuinsSearchRes>(PlainResult{2});
    tap("m_Panel_Main/m_BtnSearch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("m_PicSesch"));
    EXPECT_FALSE(driver().find("m_BtnBack")->isEnabled()) << "no way back while the search plays";
    shot("searching");
    dismissNotice("No ruins were found. Try again later.");
    EXPECT_THAT(server().received<MsgGodRuinsSearchReq>(), SizeIs(1));
    EXPECT_TRUE(driver().find("m_BtnBack")->isEnabled());
    EXPECT_FALSE(isShown("m_PicSesch"));
    tap("m_BtnBack");
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_TRUE(awaitScreen(ScreenId::SecretPortals));
}

TEST_F(GodRuinsJourney, RuinsLostBehindTheSpinnerComeAgainThroughTheReconnect) {
    ASSERT_TRUE(launch());
    tap("m_BtnPortals");
    server().loseAnswerOnce<MsgGodRuinsGetUserInfoReq>();
    tap("m_BtnPvpGods");
    const AwaitedRequest* info = AwaitedRequest::find(MsgGodRuinsGetUserInfoReq::ID);
    ASSERT_TRUE(info);
    const auto isOpen = [] { return ScreenMgr::getInstance()->getCurScreenId() == ScreenId::PvpGodsMain; };
    ASSERT_TRUE(driver().awaitThat("the ruins", isOpen, 2 * static_cast<float>(info->timeLimitSeconds)));
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(1));
    ASSERT_TRUE(await("MsgBoxHelp/m_BtnClose"));
    tap("MsgBoxHelp/m_BtnClose");
    dismissNotice("You are connected again.");
    ASSERT_TRUE(await("m_Btnproduce"));
}

} // namespace qf
