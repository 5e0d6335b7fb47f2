#include "base/TimeUtil.h"
#include "game/common/view/ScreenMgr.h"
#include "game/mining/model/HandlerOre.h"
#include "game/mining/view/ScreenOreMap.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Mine.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Mine.h"
#include "tests/journeys/LayoutChecks.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/support/Matchers.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

namespace qf {
namespace {

constexpr std::string_view kDig = "m_BtnActionPick";

class MineJourney : public LoginJourney {
protected:
    HandlerOre& ore() { return *HandlerOre::getInstance(); }
    SandboxPlayer& player() { return playersOf(sandbox()).current(); }

    /// From the portal menu into the given entrance's map.
    void enterMap(int entrance) {
        ASSERT_TRUE(launch());
        tap("m_BtnPortals");
        ASSERT_TRUE(await("m_BtnOre"));
        // Named beside the count-down of its doubled score.
        EXPECT_TRUE(expect("m_BtnOre", "Mine"));
        tap("m_BtnOre");
        ASSERT_TRUE(awaitScreen(ScreenId::OreEnter));
        wait(1);
        // Each entrance tells what a dig there costs.
        EXPECT_TRUE(expect("m_List/m_Item0/m_LbPrice", "5 energy"));
        EXPECT_TRUE(expect("m_List/m_Item1/m_LbPrice", "10 diamonds"));
        shot("entrances");
        tap("m_List/m_Item" + std::to_string(entrance) + "/m_BtnCost");
        ASSERT_TRUE(awaitScreen(ScreenId::OreMap));
        wait(1);
    }

    /// Digs and waits for the reward box.
    void dig() {
        tap(kDig);
        ASSERT_TRUE(await("MsgBoxOreReward"));
        wait(1);
    }
};

TEST_F(MineJourney, ADigFindsACardAndOreWhoseRewardsAreSoldAndTheScoreBuysInTheStore) {
    enterMap(0);
    shot("map");
    EXPECT_TRUE(expect("m_BtnActionPick/m_PanelTip/m_LblNum", "Free"));
    const size_t cardsBefore = player().cards.size();
    const int64_t oreBefore = player().balances[money_type::Ore];
    dig();
    shot("rewards");
    EXPECT_EQ(ore().getMapCurrPos(0), 2);
    EXPECT_EQ(player().cards.size(), cardsBefore + 1);
    EXPECT_TRUE(expect("MsgBoxOreReward/m_LblAwardTip", "45 ore score"));
    tap("MsgBoxOreReward/m_BtnSell");
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("Sold for 45 ore score.")));
    EXPECT_EQ(player().cards.size(), cardsBefore);
    EXPECT_EQ(player().balances[money_type::Ore], oreBefore + 30 + 45); // The dig's ore, then the sale.

    tap("m_BtnStore");
    ASSERT_TRUE(await("MsgBoxOreStore/m_GridList/PanelOreStoreItem[0]"));
    wait(1);
    shot("store");
    const int64_t goldBefore = player().balances[money_type::Gold];
    tap("MsgBoxOreStore/m_GridList/PanelOreStoreItem[0]/m_Btn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_TRUE(expect("MsgBoxCommon", "Buy it for 40?"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(
        driver().awaitThat("the goods", [&] { return player().balances[money_type::Gold] == goldBefore + 5000; }));
    EXPECT_THAT(dismissNotices(), testing::Not(testing::IsEmpty()));
    // Sold out now: the store asked for its goods again.
    EXPECT_THAT(server().received<MsgMineTradeInfo>(), testing::SizeIs(2));
    EXPECT_TRUE(ore().getOreStore()[0].isSold());
}

TEST_F(MineJourney, ARefusedDigLeavesTheButtonReadyAndTooLittleEnergyOffersEnergy) {
    enterMap(0);
    server().refuseOnce<MsgMine, MsgMineR>(MsgMineR::Result::Failed);
    tap(kDig);
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("RESULT_TOKEN_DEF = 2")));
    EXPECT_TRUE(driver().find(kDig)->isEnabled());
    dig();
    tap("MsgBoxOreReward/m_BtnIgone");
    dismissNotices();

    // The second position costs five energy.
    server().withNewestSession([&](Session& session) {
        player().earn(session, money_type::Energy, 2 - player().balances[money_type::Energy]);
    });
    wait(1);
    server().forgetRequests();
    tap(kDig);
    wait(1);
    EXPECT_TRUE(server().received<MsgMine>().empty());
    EXPECT_TRUE(driver().find(kDig)->isEnabled());
}

TEST_F(MineJourney, TheStoreRefusesShortOfScore) {
    enterMap(1);
    player().balances[money_type::Ore] = 10;
    tap("m_BtnStore");
    ASSERT_TRUE(await("MsgBoxOreStore/m_GridList/PanelOreStoreItem[2]"));
    tap("MsgBoxOreStore/m_GridList/PanelOreStoreItem[2]/m_Btn");
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("Not enough ore score.")));
    EXPECT_FALSE(ore().getOreStore()[2].isSold());
    EXPECT_TRUE(isShown("MsgBoxOreStore"));
}

// A big box shows the hero and the card it may give above it, clear of the ore beside it.
TEST_F(MineJourney, ABigBoxsPreviewStandsClearOfTheOreBesideIt) {
    enterMap(0);
    const auto nodeAt = [](int node) { return "m_ScrollMap/m_PanelContent/m_Node" + std::to_string(node); };
    const auto boxOf = [this](const std::string& path) -> std::optional<std::pair<Vector3, Vector3>> {
        IWindow* window = driver().find(path);
        if (!window)
            return std::nullopt;
        return std::pair{Driver::pointIn(*window, 0, 0), Driver::pointIn(*window, 1, 1)};
    };
    const auto overlap = [](const auto& a, const auto& b) {
        return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
    };
    int previews = 0;
    for (int big = 1; isShown(nodeAt(big)); ++big) {
        for (const char* head : {"/m_BtnHeroHead", "/m_BtnCardHead"}) {
            const auto preview = boxOf(nodeAt(big) + head);
            if (!preview)
                continue;
            ++previews;
            for (const int beside : {big - 1, big + 1}) {
                const auto ore = boxOf(nodeAt(beside) + "/m_OrePic");
                EXPECT_FALSE(ore && overlap(*preview, *ore)) << nodeAt(big) << head << " covers the ore of " << beside;
            }
        }
    }
    EXPECT_GT(previews, 0);
    shot("big box");
}

// A press on a big box's hero or card opens its view.
TEST_F(MineJourney, ABigBoxsHeroAndCardOpenTheirViews) {
    enterMap(0);
    const std::string box = "m_ScrollMap/m_PanelContent/m_Node12";
    // The map is pulled along until the box stands in view.
    driver().pressAt(Driver::centreOf(*driver().find("m_ScrollMap")));
    driver().moveBy(-300, 0, Driver::kDragSeconds);
    driver().release();
    wait(1);
    shot("big box in view");
    for (const auto& [head, view] :
         {std::pair{"/m_BtnHeroHead", "MsgBoxHeroView"}, {"/m_BtnCardHead", "MsgBoxCardView"}}) {
        SCOPED_TRACE(head);
        ASSERT_TRUE(tap(box + head));
        ASSERT_TRUE(await(view));
        back();
        wait(1);
        EXPECT_FALSE(isShown(view));
    }
}

TEST_F(MineJourney, ABigBoxsHeroAndCardBobWithoutCoveringEachOthersMedals) {
    enterMap(0);
    IWindow& screen = *UiSystem::getInstance()->getCurrentScreen();
    // The heads swell and shrink together, a few times a second: every moment of a swing is looked at.
    constexpr int kMoments = 30;
    constexpr float kMomentSeconds = 1.0F / 30;
    std::set<std::string> covered;
    for (int moment = 0; moment < kMoments; ++moment) {
        wait(kMomentSeconds);
        for (const std::string& fault : layout_checks::findCoveredTexts(screen))
            covered.insert(fault);
    }
    EXPECT_THAT(covered, testing::IsEmpty());
}

TEST_F(MineJourney, AddedOreOpensItsPositionsWhileTheBoxesWait) {
    enterMap(0);
    PanelOreMap& map = ScreenMgr::getInstance()->getScreen<ScreenOreMap>()->panel();
    sandbox().messages().push(addedOre(0));
    ASSERT_TRUE(driver().awaitThat("the reveal", [&] { return map.isOpening(); }));
    EXPECT_TRUE(isShown("m_LblEventTip"));
    shot("opening");
    ASSERT_TRUE(driver().awaitThat("the reveal's end", [&] { return !map.isOpening(); }, 30));
    EXPECT_FALSE(isShown("m_LblEventTip"));
    EXPECT_EQ(ore().getOreMapInfo(MINE::ENTRANCE_ENERGY)->size(), 30U);
    EXPECT_TRUE(isShown("m_ScrollMap/m_PanelContent/m_Node30"));
    // On another entrance the back key ends a reveal, and the next one leaves.
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::OreEnter));
    tap("m_List/m_Item1/m_BtnCost");
    ASSERT_TRUE(awaitScreen(ScreenId::OreMap));
    wait(1);
    sandbox().messages().push(addedOre(1));
    ASSERT_TRUE(driver().awaitThat("the reveal", [&] { return map.isOpening(); }));
    back();
    EXPECT_FALSE(map.isOpening());
    EXPECT_TRUE(awaitScreen(ScreenId::OreMap));
    EXPECT_TRUE(isShown("m_ScrollMap/m_PanelContent/m_Node30"));
    back();
    EXPECT_TRUE(awaitScreen(ScreenId::OreEnter));
}

// Ore added while the map is not shown holds back no box: there is no reveal to wait for.
TEST_F(MineJourney, OreAddedAwayFromTheMapLeavesTheBoxesFree) {
    enterMap(0);
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::OreEnter));
    sandbox().messages().push(addedOre(0));
    ASSERT_TRUE(
        driver().awaitThat("the added ore", [&] { return ore().getOreMapInfo(MINE::ENTRANCE_ENERGY)->size() == 30U; }));
    MsgMineSyncR refused;
    refused.result = MsgMineSyncR::Result::Failed;
    sandbox().messages().push(refused);
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("MsgMineSyncR::RESULT_TOKEN_DEF = 1")));
}

// Ore that the event adds while a dig plays holds the dig's answer back until its positions are revealed.
TEST_F(MineJourney, ADigAnsweredWhileAddedOreOpensShowsItsRewardsAfterTheReveal) {
    enterMap(0);
    PanelOreMap& map = ScreenMgr::getInstance()->getScreen<ScreenOreMap>()->panel();
    tap(kDig);
    sandbox().messages().push(addedOre(0));
    ASSERT_TRUE(driver().awaitThat("the reveal", [&] { return map.isOpening(); }));
    ASSERT_TRUE(driver().awaitThat("the dig's answer", [&] { return !ore().getRewardInfo().empty(); }));
    EXPECT_TRUE(map.isOpening());
    ASSERT_TRUE(driver().awaitThat("the reveal's end", [&] { return !map.isOpening(); }, 30));
    // The added positions stay revealed and within the map's reach.
    EXPECT_TRUE(isShown("m_ScrollMap/m_PanelContent/m_Node30"));
    EXPECT_EQ(dynamic_cast<ScrollContainer&>(*driver().find("m_ScrollMap")).getContentSize().x,
              PanelOreMap::kWideContentWidth);
    ASSERT_TRUE(await("MsgBoxOreReward"));
    tap("MsgBoxOreReward/m_BtnIgone");
    dismissNotices();
    EXPECT_TRUE(driver().find(kDig)->isEnabled());
    EXPECT_TRUE(isShown("m_ScrollMap/m_PanelContent/m_PanelChar/m_SpriteFlag"));
}

// A refused dig during a reveal leaves the reveal be: the map gets ready again once it has ended.
TEST_F(MineJourney, ADigRefusedWhileAddedOreOpensLeavesTheRevealWhole) {
    enterMap(0);
    PanelOreMap& map = ScreenMgr::getInstance()->getScreen<ScreenOreMap>()->panel();
    auto& scroll = dynamic_cast<ScrollContainer&>(*driver().find("m_ScrollMap"));
    server().refuseOnce<MsgMine, MsgMineR>(MsgMineR::Result::Failed);
    tap(kDig);
    sandbox().messages().push(addedOre(0));
    ASSERT_TRUE(driver().awaitThat("the reveal", [&] { return map.isOpening(); }));
    ASSERT_TRUE(driver().awaitThat("the refusal", [&] { return !server().received<MsgMine>().empty(); }));
    wait(1);
    ASSERT_TRUE(map.isOpening());
    EXPECT_EQ(scroll.getContentSize().x, PanelOreMap::kWideContentWidth);
    EXPECT_TRUE(isShown("m_ScrollMap/m_PanelContent/m_Node25"));
    ASSERT_TRUE(driver().awaitThat("the reveal's end", [&] { return !map.isOpening(); }, 30));
    dismissNotices();
    EXPECT_TRUE(driver().find(kDig)->isEnabled());
    EXPECT_TRUE(isShown("m_ScrollMap/m_PanelContent/m_Node30"));
}

// A dig left with the back key goes on; its rewards wait on the map for the queue of boxes to run empty.
TEST_F(MineJourney, ADigLeftHalfwayOffersItsRewardsOnceTheBoxesRunOut) {
    enterMap(0);
    tap(kDig);
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::OreEnter));
    ASSERT_TRUE(driver().awaitThat("the dig's answer", [&] { return !ore().getRewardInfo().empty(); }));
    tap("m_List/m_Item0/m_BtnCost");
    ASSERT_TRUE(awaitScreen(ScreenId::OreMap));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxOreReward"));
    EXPECT_TRUE(driver().find(kDig)->isEnabled());
    server().refuseOnce<MsgMine, MsgMineR>(MsgMineR::Result::Failed);
    tap(kDig);
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("RESULT_TOKEN_DEF = 2")));
    ASSERT_TRUE(await("MsgBoxOreReward/m_BtnSell"));
    EXPECT_TRUE(expect("MsgBoxOreReward/m_LblAwardTip", "45 ore score"));
}

// An entrance whose preview the server left out shows an empty preview, not the one of the entrance seen before.
TEST_F(MineJourney, AnEntranceWithoutAPreviewShowsNoneOfAnothers) {
    constexpr std::string_view kFirstCell = "MsgboxOrePreView/m_GridAdwards/PanelRebateAdwardItem[0]";
    enterMap(0);
    tap("m_BtnPreView");
    ASSERT_TRUE(await(kFirstCell));
    tap("MsgboxOrePreView/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgboxOrePreView"));
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::OreEnter));
    // The second entrance's group goes; the next configuration tells of it.
    constexpr int32_t kSecondEntrancesPreview = 2;
    SandboxMine& mine = mineOf(sandbox());
    ASSERT_EQ(mine.previews.erase(kSecondEntrancesPreview), 1U);
    ++mine.token;
    back();
    ASSERT_TRUE(await("m_BtnOre"));
    tap("m_BtnOre");
    ASSERT_TRUE(awaitScreen(ScreenId::OreEnter));
    ASSERT_TRUE(
        driver().awaitThat("the new configuration", [&] { return !ore().getOreRewardPreView(MINE::ENTRANCE_CASH_1); }));
    tap("m_List/m_Item1/m_BtnCost");
    ASSERT_TRUE(awaitScreen(ScreenId::OreMap));
    tap("m_BtnPreView");
    ASSERT_TRUE(await("MsgboxOrePreView/m_BtnClose"));
    wait(1);
    EXPECT_FALSE(isShown(kFirstCell));
}

// The portal names the mine's doubled score only while it runs, and counts down to its end.
TEST_F(MineJourney, ThePortalShowsADoubleScoreOnlyFromItsStart) {
    constexpr int64_t kStartsIn = 3;
    constexpr int64_t kLasts = 3600;
    server().replace([](Session& session, const MsgMineBonus&) {
        const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
        MsgMineBonusR answer;
        answer.bonusStartTime = now + kStartsIn;
        answer.bonusEndTime = now + kLasts;
        session.send(answer);
    });
    ASSERT_TRUE(launch());
    tap("m_BtnPortals");
    ASSERT_TRUE(await("m_BtnOre"));
    wait(1);
    const auto caption = [this] { return driver().text("m_BtnOre"); };
    EXPECT_THAT(caption(), testing::Not(testing::HasSubstr("x2")));
    wait(kStartsIn + 1);
    EXPECT_THAT(caption(), testing::HasSubstr("x2"));
}

struct MineShape {
    const char* name;
    PixelSize size;
};

class MineShapesJourney : public MineJourney, public testing::WithParamInterface<MineShape> {
protected:
    MineShapesJourney() { deviceSize = GetParam().size; }
};

// An event that runs on for more than a day counts down in days, hours and minutes, the longest form.
TEST_P(MineShapesJourney, TheDoubleScoresCountdownInDaysFitsItsPill) {
    constexpr int64_t kMinute = 60;
    // Two hours from now, as the sandbox sets it, and a day, 4 hours, 58 minutes and a half more.
    mineOf(sandbox()).eventDoubleEnd += kSecondsPerDay + 4 * kSecondsPerHour + 58 * kMinute + kMinute / 2;
    enterMap(0);
    PanelOreMap& map = ScreenMgr::getInstance()->getScreen<ScreenOreMap>()->panel();
    sandbox().messages().push(addedOre(0));
    ASSERT_TRUE(driver().awaitThat("the reveal", [&] { return map.isOpening(); }));
    ASSERT_TRUE(driver().awaitThat("the reveal's end", [&] { return !map.isOpening(); }, 30));
    wait(1);
    EXPECT_TRUE(expect("m_BtnDouble/m_LblCd", "Double score: 01d 06h 58m"));
    EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
    shot("countdown");
}

// At the path's end the map has scrolled as far as it goes: the last position, where the player stands, is whole in
// sight and clear of the fade that tells of more path beyond the screen's right side, for there is none.
TEST_P(MineShapesJourney, ThePathsLastPositionStandsWholeAndClearOfTheFadeAtItsEnd) {
    mineOf(sandbox()).positions[0] = SandboxMine::kPositions;
    enterMap(0);
    wait(1); // The map's scroll to the current position.
    IWindow* map = driver().find("m_ScrollMap");
    IWindow* last = driver().find("m_ScrollMap/m_PanelContent/m_Node" + std::to_string(SandboxMine::kPositions));
    ASSERT_TRUE(map && last);
    constexpr float kFadeWidth = 96; // ore_map.ui's fading edge, pinned to the map's right side.
    const float mapLeft = Driver::pointIn(*map, 0, 0).x;
    const float clearRight =
        Driver::pointIn(*map, 1, 0).x - kFadeWidth * (Driver::pointIn(*map, 1, 0).x - mapLeft) / map->getWidth();
    EXPECT_GE(Driver::pointIn(*last, 0, 0).x, mapLeft);
    EXPECT_LE(Driver::pointIn(*last, 1, 0).x, clearRight);
    EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
    shot("end");
}

// The second entrance has no extra rewards: its preview holds only the server's, diamonds and a card.
TEST_P(MineShapesJourney, APreviewWithoutExtrasShowsOnlyTheServersRewards) {
    enterMap(1);
    tap("m_BtnPreView");
    ASSERT_TRUE(await("MsgboxOrePreView/m_GridAdwards/PanelRebateAdwardItem[0]"));
    wait(1);
    EXPECT_NE(ore().getOreRewardPreView(MINE::ENTRANCE_CASH_1)->front().kind, ERewardItemType::Gold);
    EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
    shot("preview");
}

INSTANTIATE_TEST_SUITE_P(, MineShapesJourney,
                         testing::Values(MineShape{"4x3", {1024, 768}}, MineShape{"16x9", {1138, 640}},
                                         MineShape{"19_5x9", {2340, 1080}}),
                         [](const testing::TestParamInfo<MineShape>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qf
