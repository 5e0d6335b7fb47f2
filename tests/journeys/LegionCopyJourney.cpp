#include "base/AtomicFile.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/IButtonHero.h"
#include "game/combat/model/CombatData.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/view/PanelLegionMgr.h"
#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "game/legioncopy/view/MsgBoxLegionCopyAllocationRecord.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBooty.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBootyDetail.h"
#include "game/legioncopy/view/PanelLegionCopyList.h"
#include "game/legioncopy/view/ScreenLegionCopy.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"
#include "gui/render/ITexture.h"
#include "loader/FileLoaderMgr.h"
#include "net/HandlerHeartbeat.h"
#include "platform/engine/Image.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildBooty.h"
#include "protocol/messages/GuildDungeon.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Legion.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LayoutChecks.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <algorithm>

namespace qf {
namespace {

using Result = ELegionCopyResult;

constexpr int kOpenDungeon = 2;

class LegionCopyJourney : public JourneyTest {
protected:
    /// From the lobby's guild building to the dungeons' tab.
    bool enterList() {
        if (!goToLobby() || !tap("m_BtnLegion") || !awaitScreen(ScreenId::LegionMgr))
            return false;
        // The guild screen takes touches once it has come in.
        wait(1);
        if (!tap("m_TabButton4") || !await("PanelLegionCopyItem[3]"))
            return false;
        wait(1); // Until the configuration, which the page asked for with the list, has come too.
        return true;
    }

    /// Into the open dungeon's map, once its picture is there.
    bool enterDungeon() {
        return enterList() && tap("PanelLegionCopyItem[1]/m_BtnEnter") && awaitScreen(ScreenId::LegionCopy) &&
               driver().awaitThat(
                   "the map", [this] { return panel().getCurrentCopyId() == kOpenDungeon && isShown("point_2"); }) &&
               awaitGone("MsgBoxCombatLoading");
    }

    /// From the lobby into the first dungeon's map, then its booty list, whose first item's `button` is tapped once the
    /// list has settled.
    bool openFirstBooty(const std::string& button) {
        const std::string path = "MsgBoxLegionCopyBooty/PanelBootyItem[0]/" + button;
        if (!launch() || !enterList() || !tap("PanelLegionCopyItem[0]/m_BtnEnter") ||
            !awaitScreen(ScreenId::LegionCopy) ||
            !driver().awaitThat("the map", [this] { return panel().getCurrentCopyId() == 1; }))
            return false;
        awaitGone("MsgBoxCombatLoading");
        if (!tap("m_BtnBooty") || !await(path))
            return false;
        wait(1);
        return tap(path);
    }

    PanelLegionCopy& panel() { return ScreenMgr::getInstance()->getScreen<ScreenLegionCopy>()->panel(); }
    HandlerLegionCopy& copies() { return *HandlerLegionCopy::getInstance(); }

    void playFight() {
        HandlerCombat& combat = *HandlerCombat::getInstance();
        combat.setView(nullptr);
        await("MsgBoxCombatLoading");
        driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
        awaitGone("MsgBoxCombatLoading");
    }
};

TEST_F(LegionCopyJourney, TheGuildsDungeonsAreListedWithTheirStatesAndTheOpenOneIsEntered) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterList());
    expect("PanelLegionCopyItem[0]/m_LblName", "Dungeon 1: The Ashen Crypt");
    expect("PanelLegionCopyItem[0]/m_LblExp", "100.00%");
    expect("PanelLegionCopyItem[1]/m_LblExp", "33.33%");
    // An open dungeon's row tells both what a reset costs and how long its extra reward waits.
    expect("PanelLegionCopyItem[1]/m_LblDesc", "Reset: 500 activity");
    expect("PanelLegionCopyItem[1]/m_LblTime", "Beat it within");
    expect("PanelLegionCopyItem[0]/m_LblTime", "Beaten");
    expect("PanelLegionCopyItem[2]/m_LblExp", "Not opened");
    expect("PanelLegionCopyItem[3]/m_LblDesc", "cannot open it yet");
    EXPECT_FALSE(isShown("PanelLegionCopyItem[3]/m_BtnEnter"));
    EXPECT_FALSE(isShown("PanelLegionCopyItem[2]/m_BtnEnter"));
    EXPECT_TRUE(isShown("PanelLegionCopyItem[2]/m_BtnReset")) << "an officer may open it";
    shot("list");

    // The booty log, from the page.
    ASSERT_TRUE(tap("m_PanelCopyList/m_BtnRecord"));
    ASSERT_TRUE(await("MsgBoxLegionCopyAllocationRecord/PanelAllocationRecordItem[1]"));
    expect("MsgBoxLegionCopyAllocationRecord/PanelAllocationRecordItem[0]", "the daily share-out");
    expect("MsgBoxLegionCopyAllocationRecord/PanelAllocationRecordItem[1]", "Aldric");
    shot("log");
    ASSERT_TRUE(tap("MsgBoxLegionCopyAllocationRecord/m_BtnClose"));

    // What it drops, from the boss's portrait.
    ASSERT_TRUE(tap("PanelLegionCopyItem[1]/m_PicHead"));
    ASSERT_TRUE(await("MsgBoxLegionCopyDrop/ButtonReward[3]"));
    expect("MsgBoxLegionCopyDrop/m_LblTitle", "Drowned Halls");
    ASSERT_TRUE(tap("MsgBoxLegionCopyDrop/m_BtnClose"));

    const size_t heardBefore = LogGuard::lines().size();
    ASSERT_TRUE(tap("PanelLegionCopyItem[1]/m_BtnEnter"));
    // The map's music comes in with the map, not once it has come.
    ASSERT_TRUE(driver().awaitThat("the map's music", [heardBefore] {
        const std::vector<std::string> lines = LogGuard::lines();
        return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(heardBefore), lines.end(),
                           [](const std::string& line) { return line.find("sound/map/map.mp3") != std::string::npos; });
    }));
    EXPECT_TRUE(UiSystem::getInstance()->isScreenChanging());
    ASSERT_TRUE(awaitScreen(ScreenId::LegionCopy));
    ASSERT_TRUE(driver().awaitThat(
        "the map", [this] { return panel().getCurrentCopyId() == kOpenDungeon && isShown("point_2"); }));
    awaitGone("MsgBoxCombatLoading");
    expect("m_LblNumber", "3");
    expect("m_LblTitle", "Drowned Halls");
    EXPECT_TRUE(isShown("m_BtnPrev")) << "the beaten dungeon lies before it";
    EXPECT_FALSE(isShown("m_BtnNext"));
    shot("map");
}

// A dungeon entered while another's map shows takes touches at once: its page and arrows answer while the map still
// glides over to it.
TEST_F(LegionCopyJourney, AnEnteredDungeonTakesTouchesWhileItsPageGlidesIn) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    wait(1); // The neighbours' pictures are fetched ahead.
    auto* pages = dynamic_cast<ScrollContainer*>(panel().find("m_ScrollContainer"));
    ASSERT_TRUE(pages);
    ASSERT_TRUE(panel().enterCopy(1));
    ASSERT_TRUE(pages->isTweening());
    for (const char* control : {"m_ScrollContainer", "m_BtnPrev", "m_BtnNext"})
        EXPECT_FALSE(panel().find(control)->hasWindowState(WINDOW_STATE_NO_TOUCH)) << control;
}

// The neighbours' pictures are fetched ahead in the queue of what the player waits for: a slow download of the other
// queue, one that nobody waits for, does not hold them up.
TEST_F(LegionCopyJourney, TheNeighboursPicturesComeAheadOfASlowDownloadThatNobodyWaitsFor) {
    constexpr int kFarDungeon = 4;
    const std::string far = PanelLegionCopy::pictureOf(kFarDungeon);
    sandbox().web().stallOnce("/android/en/legioncopy/" + far, 16);
    ASSERT_TRUE(launch());
    FileLoaderMgr::getInstance()->loadFile(far, GameResMgr::getInstance()->getRemoteUrlForLocalFile(far));
    ASSERT_TRUE(enterDungeon());
    // The open dungeon is the last: only the one before it is fetched ahead.
    const std::string before = PanelLegionCopy::pictureOf(kOpenDungeon - 1);
    EXPECT_TRUE(driver().awaitThat(before, [&] { return FileLoaderMgr::getInstance()->isFileUptoDate(before); }, 5));
    EXPECT_FALSE(FileLoaderMgr::getInstance()->isFileUptoDate(far)) << "still on its way";
    sandbox().web().resume();
}

// A picture that cannot be fetched is told of in the failure box; the map then stays locked on the dungeon asked for,
// and only the return button leads on.
TEST_F(LegionCopyJourney, AMapPictureThatFailsToComeIsToldOfAndLeavesTheMapLocked) {
    const ToleratedError failures("failed");
    sandbox().web().replace("/android/en/legioncopy/maps/map_008.jpg",
                            [](const WebRequest&) { return WebResponse{.status = 404}; });
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterList());
    ASSERT_TRUE(tap("PanelLegionCopyItem[1]/m_BtnEnter"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionCopy));
    ASSERT_TRUE(await("MsgBoxCommon"));
    awaitGone("MsgBoxCombatLoading");
    expect("MsgBoxCommon", "map_008");
    expect("MsgBoxCommon/m_LblTitle", tr("download failed"));
    expect("MsgBoxCommon/m_BtnYes", tr("Yes"));
    EXPECT_FALSE(isShown("MsgBoxCommon/m_BtnOk"));
    EXPECT_FALSE(isShown("MsgBoxCommon/m_BtnNo"));
    shot("failed");
    ASSERT_TRUE(tap(isShown("MsgBoxCommon/m_BtnYes") ? "MsgBoxCommon/m_BtnYes" : "MsgBoxCommon/m_BtnOk"));
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));
    for (const char* control : {"m_ScrollContainer", "m_BtnPrev", "m_BtnNext"})
        EXPECT_TRUE(panel().find(control)->hasWindowState(WINDOW_STATE_NO_TOUCH)) << control;
    EXPECT_EQ(panel().getCurrentCopyId(), kOpenDungeon);
    ASSERT_TRUE(tap("m_BtnReturn"));
    EXPECT_TRUE(awaitScreen(ScreenId::LegionMgr));
}

// The map's menu keeps all three entries, whatever the player may open yet; and a deck slot that opened while the map
// was not shown leaves its sparkles dark, where one that opens on the map lights them.
TEST_F(LegionCopyJourney, TheMapsMenuKeepsEveryEntryAndLightsOnlyASlotThatOpensOnTheMap) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    ASSERT_TRUE(tap("m_BtnReturn"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr));
    // The player is now too young for the draws and the growth hall.
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    locks.hooks.getPlayer = [] { return std::optional(FunctionLockConfig::Player{.level = 1}); };
    ASSERT_FALSE(locks.isOpen(E_FUNCTION_ID::GrowthHub));
    ASSERT_FALSE(locks.isOpen(E_FUNCTION_ID::DrawShop));
    const auto openSlot = [] {
        HandlerRole::getInstance()->dispatchEvent(HandlerRoleEvent::CARD_SLOT_UNLOCK, {.value = 5});
    };
    openSlot();
    wait(0.5f);
    ASSERT_TRUE(tap("PanelLegionCopyItem[1]/m_BtnEnter"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionCopy));
    wait(0.5f);
    for (const char* entry : {"m_PanelPopMenu/m_BtnCard", "m_PanelPopMenu/m_BtnHero", "m_PanelPopMenu/m_BtnUpgrade"})
        EXPECT_TRUE(panel().find(entry)->isVisible()) << entry;
    const char* sparkle = "m_PanelPopMenu/m_BtnCard/m_RemainSpriteSp0";
    EXPECT_FALSE(panel().find(sparkle)->isVisible()) << "the slot opened elsewhere";
    openSlot();
    wait(0.5f);
    EXPECT_TRUE(panel().find(sparkle)->isVisible());
}

// The screen manager's reset leaves the map as it stood: its dungeon, and the sparkles of a deck slot that opened on
// it.
TEST_F(LegionCopyJourney, AResetOfTheScreensLeavesTheMapOnItsDungeon) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    HandlerRole::getInstance()->dispatchEvent(HandlerRoleEvent::CARD_SLOT_UNLOCK, {.value = 5});
    wait(0.5f);
    const char* sparkle = "m_PanelPopMenu/m_BtnCard/m_RemainSpriteSp0";
    ASSERT_TRUE(panel().find(sparkle)->isVisible());
    ASSERT_TRUE(ScreenMgr::getInstance()->reset(ScreenId::LegionCopy));
    wait(0.5f);
    EXPECT_EQ(panel().getCurrentCopyId(), kOpenDungeon);
    EXPECT_TRUE(panel().find(sparkle)->isVisible());
}

// A stage whose boss is of no hero the game knows shows an empty portrait, not the boss it showed before.
TEST_F(LegionCopyJourney, AnUnknownBossLeavesNoEarlierPortraitInTheStageBox) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    ASSERT_TRUE(tap("point_2"));
    ASSERT_TRUE(await("MsgBoxLegionCopyMission/m_BtnFight"));
    wait(1);
    const auto bossShown = [this] {
        return dynamic_cast<IButtonHero&>(*driver().find("MsgBoxLegionCopyMission/m_BtnHero1")).getHeroData().m_nDefId;
    };
    ASSERT_NE(bossShown(), 0);
    MsgLegionCopyMonsterInfoRes unknown;
    unknown.copyId = kOpenDungeon;
    unknown.currentAreaId = 2;
    unknown.state.bossHeroId = 987'654;
    unknown.state.bossHp = 100;
    server().push(unknown);
    ASSERT_TRUE(driver().awaitThat(
        "the unknown boss", [this] { return copies().getCopyAreaById(kOpenDungeon, 2)->bossHeroId == 987'654; }));
    wait(0.5f);
    EXPECT_EQ(bossShown(), 0);
}

// The preview lines up every card and artifact that the deck names, one that the player no longer holds included:
// it keeps its place in the row rather than drawing the next card up into it.
TEST_F(LegionCopyJourney, ThePreviewShowsEveryPlaceOfTheDeckAHeldCardOrNot) {
    constexpr int32_t kNotHeld = 900'001;
    for (auto& [groupId, deck] : playerOf(sandbox()).decks) {
        deck.cardIds = {1, kNotHeld, 2};
        deck.artifactIds = {1, RoleDecks::kNoArtifact, kNotHeld};
    }
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    ASSERT_TRUE(tap("point_2"));
    ASSERT_TRUE(await("MsgBoxLegionCopyMission/m_BtnHero0"));
    wait(1);
    ASSERT_TRUE(tap("MsgBoxLegionCopyMission/m_BtnHero0"));
    ASSERT_TRUE(await("MsgBoxLegionCopyMission/m_PanelSidesPreview"));
    const IWindow* row = driver().find("MsgBoxLegionCopyMission/m_PanelSidesPreview/m_Picture0/m_List");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getChildren().size(), 5U) << "three cards and the two artifacts that fill a place";
    shot("preview");
}

// A neighbour's picture that could not be fetched ahead is fetched when the player pages to it, and its page shows it.
TEST_F(LegionCopyJourney, ANeighboursPictureThatFailedAheadIsShownOnceThePlayerPagesToIt) {
    needsPixels = true;
    const ToleratedError failures("failed"), missing("missing image"), unloaded("onTextureLoaded");
    const std::string picture =
        readWholeFile(sandbox().getOptions().contentFolder + "/downloads/legioncopy/maps/map_008.jpg").value();
    int asked = 0;
    sandbox().web().replace("/android/en/legioncopy/maps/map_008.jpg", [&](const WebRequest&) {
        return ++asked == 1 ? WebResponse{.status = 404} : WebResponse{picture};
    });
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterList());
    ASSERT_TRUE(tap("PanelLegionCopyItem[0]/m_BtnEnter"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionCopy));
    ASSERT_TRUE(driver().awaitThat("the failed preload",
                                   [&] { return asked == 1 && !FileLoaderMgr::getInstance()->isBusy(); }));
    awaitGone("MsgBoxCombatLoading");
    wait(1);
    const auto secondPage = [this]() -> IWindow* {
        for (IWindow* page : panel().find("m_ScrollContainer")->getChildren())
            if (page->getPosition().x > 0)
                return page;
        return nullptr;
    };
    ASSERT_TRUE(tap("m_BtnNext"));
    ASSERT_TRUE(
        driver().awaitThat("the second dungeon", [this] { return panel().getCurrentCopyId() == kOpenDungeon; }));
    awaitGone("MsgBoxCombatLoading");
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(secondPage());
    auto* map = secondPage()->find<Picture>("m_PicMap");
    ASSERT_TRUE(map);
    EXPECT_TRUE(driver().awaitThat("the page's picture", [map] {
        return map->getTexture() && map->getTexture()->hasTexState(TextureState::Created);
    }));
    wait(1);
    // The dungeon's painting is of sea-green water, where a page without it shows the grey of the stone behind.
    const Image frame = driver().frame();
    constexpr int kFrom = 700, kTo = 800, kTop = 150, kBottom = 250;
    long redness = 0, blueness = 0;
    for (int y = kTop; y < kBottom; ++y) {
        for (int x = kFrom; x < kTo; ++x) {
            redness += frame.pixel(x, y).r;
            blueness += frame.pixel(x, y).b;
        }
    }
    constexpr long kSeaTint = 15L * (kTo - kFrom) * (kBottom - kTop);
    EXPECT_GT(blueness - redness, kSeaTint) << "the page shows its painting";
    shot("paged");
}

// A dungeon has one foe: the face that its row in the list wears is the boss of its stage's box, and the boss that the
// stage's battle fields, at the box's level and named for that face.
TEST_F(LegionCopyJourney, TheDungeonsFoeIsOneInItsListItsStageAndItsBattle) {
    constexpr int32_t kIdsAType = 100;
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterList());
    const int32_t listed = copies().getCopyBossDefId(kOpenDungeon);
    ASSERT_TRUE(tap("PanelLegionCopyItem[1]/m_BtnEnter"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionCopy));
    ASSERT_TRUE(driver().awaitThat(
        "the map", [this] { return panel().getCurrentCopyId() == kOpenDungeon && isShown("point_2"); }));
    awaitGone("MsgBoxCombatLoading");
    ASSERT_TRUE(tap("point_2"));
    ASSERT_TRUE(await("MsgBoxLegionCopyMission/m_BtnFight"));
    wait(1);
    const int32_t staged = copies().getCopyAreaById(kOpenDungeon, 2)->bossHeroId;
    EXPECT_EQ(staged / kIdsAType, listed / kIdsAType) << "the list's face is the stage's";
    EXPECT_GT(staged % kIdsAType, 1) << "a dungeon's boss stands above the first level";
    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.setView(nullptr);
    ASSERT_TRUE(tap("MsgBoxLegionCopyMission/m_BtnFight"));
    ASSERT_TRUE(driver().awaitThat("the battle", [&] { return combat.getCombatData() != nullptr; }));
    const CombatPlayer& foe = combat.getCombatData()->getPlayer(CombatSide::Enemy);
    EXPECT_EQ(foe.def, staged) << "the battle's boss is the stage's";
    EXPECT_EQ(foe.lvl, staged % kIdsAType);
    EXPECT_EQ(foe.name, "Marsh Hag");
    driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
}

TEST_F(LegionCopyJourney, AStageIsFoughtTheBossTakesDamageAndANoFightsRefusalLeavesTheMapUsable) {
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    ASSERT_TRUE(tap("point_2"));
    ASSERT_TRUE(await("MsgBoxLegionCopyMission/m_BtnFight"));
    wait(1); // The box asks for the stage's monsters and progress as it opens.
    const int32_t bossBefore = copies().getCopyAreaById(kOpenDungeon, 2)->bossHp;
    expect("MsgBoxLegionCopyMission/m_LblTitle", "The Sunken Nave");
    expect("MsgBoxLegionCopyMission/m_BtnFight", "Fight");
    shot("stage");
    ASSERT_TRUE(tap("MsgBoxLegionCopyMission/m_BtnFight"));
    playFight();
    ASSERT_TRUE(await("MsgBoxCombatResult/m_PanelResultLegionCopy"));
    wait(1.5f);
    expect("MsgBoxCombatResult/m_PanelResultLegionCopy", "Damage");
    shot("result");
    tap("MsgBoxCombatResult");
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("rank rose"))) << "the player now leads";
    ASSERT_TRUE(awaitScreen(ScreenId::LegionCopy));
    ASSERT_TRUE(driver().awaitThat("fewer fights",
                                   [this] { return copies().getLegionCopyById(kOpenDungeon)->fightsLeft == 2; }));
    expect("m_LblNumber", "2");

    // The stage box asks for the boss again: its wounds stay.
    ASSERT_TRUE(tap("point_2"));
    ASSERT_TRUE(await("MsgBoxLegionCopyMission/m_BtnFight"));
    wait(1);
    ASSERT_TRUE(driver().awaitThat("the wounded boss",
                                   [&] { return copies().getCopyAreaById(kOpenDungeon, 2)->bossHp < bossBefore; }));

    server().refuseOnce<MsgLegionCopyFightReq, MsgLegionCopyFightRes>(Result::NoFightsLeft);
    ASSERT_TRUE(tap("MsgBoxLegionCopyMission/m_BtnFight"));
    wait(0.5f);
    dismissNotice("no fights left");
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
    ASSERT_TRUE(tap("m_BtnRank")) << "the map still takes touches";
    ASSERT_TRUE(await("MsgBoxLegionCopyHurtRank/PanelHurtRankItem[2]"));
    EXPECT_TRUE(expect("MsgBoxLegionCopyHurtRank/PanelHurtRankItem[1]", "12,600")) << "the player's damage now leads";
    EXPECT_TRUE(isShown("MsgBoxLegionCopyHurtRank/m_LblRank"));
    shot("ranking");
    // A row keeps the box; a touch on the box beside its controls closes it.
    ASSERT_TRUE(tap("MsgBoxLegionCopyHurtRank/PanelHurtRankItem[1]"));
    wait(0.5f);
    EXPECT_TRUE(isShown("MsgBoxLegionCopyHurtRank"));
    IWindow& box = *driver().find("MsgBoxLegionCopyHurtRank");
    const Vector3 margin = Driver::pointIn(box, 0.01f, 0.5f);
    ASSERT_EQ(Driver::targetAt(margin), &box);
    driver().tapAt(margin);
    EXPECT_TRUE(awaitGone("MsgBoxLegionCopyHurtRank"));
}

// The final blow is told in the dungeon where it fell, and in that dungeon's fights, but nowhere else: not in another
// dungeon, nor once the player has left it by the back key.
TEST_F(LegionCopyJourney, TheFinalBlowIsToldOnlyInItsOwnDungeon) {
    static constexpr int kAlertUnlessEmpty = 4;
    const auto pushFinalBlow = [this](int dungeon) {
        MsgUINotify message;
        message.displayMode = kAlertUnlessEmpty;
        message.noticeType = 61;
        message.params = {"Maribel", "#LC" + std::to_string(dungeon)};
        server().push(message);
        wait(0.5f);
    };
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    pushFinalBlow(kOpenDungeon + 1);
    EXPECT_FALSE(isShown("MsgBoxCommon")) << "another dungeon's";
    pushFinalBlow(kOpenDungeon);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    expect("MsgBoxCommon", "Maribel has dealt the final blow");
    tap("MsgBoxCommon/m_BtnOk");
    awaitGone("MsgBoxCommon");

    back();
    ASSERT_TRUE(awaitScreen(ScreenId::LegionMgr));
    pushFinalBlow(kOpenDungeon);
    EXPECT_FALSE(isShown("MsgBoxCommon")) << "told after the dungeon was left";

    // In one of the dungeon's fights, it is told again.
    ASSERT_TRUE(enterDungeon());
    ASSERT_TRUE(tap("point_2"));
    ASSERT_TRUE(await("MsgBoxLegionCopyMission/m_BtnFight"));
    wait(1);
    ASSERT_TRUE(tap("MsgBoxLegionCopyMission/m_BtnFight"));
    ASSERT_TRUE(awaitScreen(ScreenId::Combat));
    pushFinalBlow(kOpenDungeon);
    EXPECT_TRUE(await("MsgBoxCommon/m_BtnOk"));
}

TEST_F(LegionCopyJourney, FightsAreBoughtAtTheirPriceAndTooLittleCashSendsNothing) {
    // Enough for one fight of 20 diamonds, not for two.
    constexpr int64_t kCash = 25;
    constexpr int64_t kPrice = 20;
    playerOf(sandbox()).balances[money_type::Cash] = kCash;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    ASSERT_TRUE(tap("m_BtnBuy"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "20 diamonds");
    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
    wait(0.5f);
    dismissNotice("Fight bought");
    EXPECT_EQ(copies().getLegionCopyById(kOpenDungeon)->fightsLeft, 4);
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::Cash], kCash - kPrice);
    expect("m_LblNumber", "4");
    shot("bought");

    ASSERT_TRUE(tap("m_BtnBuy"));
    wait(0.5f);
    EXPECT_EQ(server().received<MsgLegionCopyBuyFightCountReq>().size(), 1U) << "nothing more was sent";
    shot("short");
    EXPECT_TRUE(expect("MsgBoxCommon", "not have enough diamonds"));
    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnClose"));
    wait(1);
    ASSERT_TRUE(tap("m_BtnBooty")) << "the map still takes touches";
    ASSERT_TRUE(await("MsgBoxLegionCopyBooty/PanelBootyItem[0]"));
}

TEST_F(LegionCopyJourney, BootyIsAppliedForAndAnOfficerAssignsItAfterARefusal) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterList());
    ASSERT_TRUE(tap("PanelLegionCopyItem[0]/m_BtnEnter"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionCopy));
    ASSERT_TRUE(driver().awaitThat("the map", [this] { return panel().getCurrentCopyId() == 1; }));
    awaitGone("MsgBoxCombatLoading");
    ASSERT_TRUE(tap("m_BtnBooty"));
    ASSERT_TRUE(await("MsgBoxLegionCopyBooty/PanelBootyItem[2]/m_BtnApply"));
    wait(1); // The box asks for the booty and the player's applications as it opens.
    expect("MsgBoxLegionCopyBooty/m_LblCount", "2 of 2");
    shot("booty");
    ASSERT_TRUE(tap("MsgBoxLegionCopyBooty/PanelBootyItem[0]/m_BtnApply"));
    ASSERT_TRUE(driver().awaitThat("the application", [this] { return copies().getApplied() > 0; }));
    wait(1);
    EXPECT_TRUE(expect("MsgBoxLegionCopyBooty/PanelBootyItem[0]/m_LblDesc", "Number 2 in line"));
    // The queue's panel, never yet set up, asks for no queue: no missing booty is told of over the application.
    EXPECT_FALSE(isShown("MsgBoxReward"));
    shot("applied");

    // The queue for it, with the player in it.
    ASSERT_TRUE(tap("MsgBoxLegionCopyBooty/PanelBootyItem[0]/m_BtnDetail"));
    ASSERT_TRUE(await("MsgBoxLegionCopyBootyDetail/PanelBootyQueueItem[1]"));
    expect("MsgBoxLegionCopyBootyDetail/m_LblTime", "Next share-out");
    // The pieces of the time stand side by side: the share-out is some hours and minutes away.
    EXPECT_THAT(driver().text("MsgBoxLegionCopyBootyDetail/m_LblTime"), testing::ContainsRegex("in [0-9]+h[0-9]+m"));
    shot("queue");
    ASSERT_TRUE(tap("MsgBoxLegionCopyBootyDetail/m_BtnReturn"));

    // An officer gives the item; the first try is refused.
    ASSERT_TRUE(await("MsgBoxLegionCopyBooty/PanelBootyItem[0]/m_BtnSpecify"));
    wait(1);
    ASSERT_TRUE(tap("MsgBoxLegionCopyBooty/PanelBootyItem[0]/m_BtnSpecify"));
    ASSERT_TRUE(await("MsgBoxLegionCopyBootyDetail/PanelBootyAssignItem[1]/m_BtnAllocation"));
    expect("MsgBoxLegionCopyBootyDetail/m_PanelBootyManual/m_LblDesc", "3");
    EXPECT_TRUE(expect("MsgBoxLegionCopyBootyDetail/m_PanelBootyManual", "Isolde <the Swift>"))
        << "a member's name reads as it stands, signs of markup and all";
    shot("assign");
    server().refuseOnce<MsgLegionCopySpoilsAssignReq, MsgLegionCopySpoilsAssignRes>(Result::NotOfficer);
    ASSERT_TRUE(tap("MsgBoxLegionCopyBootyDetail/PanelBootyAssignItem[1]/m_BtnAllocation"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
    wait(0.5f);
    dismissNotice("Only the guild's officers");
    const size_t queuesAsked = server().received<MsgLegionCopySpoilsListReq>().size();
    ASSERT_TRUE(tap("MsgBoxLegionCopyBootyDetail/PanelBootyAssignItem[1]/m_BtnAllocation"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
    wait(0.5f);
    dismissNotice("has been assigned");
    wait(1);
    expect("MsgBoxLegionCopyBootyDetail/m_PanelBootyManual/m_LblDesc", "2");
    EXPECT_EQ(server().received<MsgLegionCopySpoilsAssignReq>().size(), 2U);
    EXPECT_EQ(server().received<MsgLegionCopySpoilsListReq>().size(), queuesAsked) << "no queue is shown to ask for";
}

// An item with no piece left cannot be applied for, and a player who has received all the booty he may is told so,
// in the booty list and in an item's queue alike, and sees that he may receive no more.
TEST_F(LegionCopyJourney, BootyThatIsGoneOrBeyondTheAllowanceIsNotAppliedFor) {
    server().replace([](Session& session, const MsgLegionCopyAreaItemReq& request) {
        MsgLegionCopyAreaItemRes items;
        items.copyId = request.copyId;
        items.items = {{.itemId = 61, .kind = 2, .defId = 203, .count = 0},
                       {.itemId = 62, .kind = 9, .defId = 203, .count = 5},
                       {.itemId = 63, .kind = 2, .defId = 303, .count = 1, .applyCount = 2}};
        session.send(items);
    });
    ASSERT_TRUE(openFirstBooty("m_LblNums"));
    const auto isEnabled = [this](std::string_view path) { return driver().find(path)->isEnabled(); };
    EXPECT_FALSE(isEnabled("MsgBoxLegionCopyBooty/PanelBootyItem[0]/m_BtnApply")) << "none left";
    EXPECT_TRUE(isEnabled("MsgBoxLegionCopyBooty/PanelBootyItem[1]/m_BtnApply"));
    expect("MsgBoxLegionCopyBooty/m_LblCount", "2 of 2");

    server().refuseOnce<MsgLegionCopySpoilsApplyReq, MsgLegionCopySpoilsApplyRes>(Result::MaxBootyReceived);
    ASSERT_TRUE(tap("MsgBoxLegionCopyBooty/PanelBootyItem[1]/m_BtnApply"));
    dismissNotice("all the booty you may");
    expect("MsgBoxLegionCopyBooty/m_LblCount", "0 of 2");
    shot("full");

    ASSERT_TRUE(tap("MsgBoxLegionCopyBooty/PanelBootyItem[2]/m_BtnDetail"));
    ASSERT_TRUE(await("MsgBoxLegionCopyBootyDetail/m_BtnClaim"));
    wait(1);
    const size_t applied = server().received<MsgLegionCopySpoilsApplyReq>().size();
    ASSERT_TRUE(tap("MsgBoxLegionCopyBootyDetail/m_BtnClaim"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    expect("MsgBoxCommon", "all the booty you may");
    EXPECT_EQ(server().received<MsgLegionCopySpoilsApplyReq>().size(), applied) << "nothing was sent";
}

// A player who withdraws his application in an item's queue leaves the queue shown.
TEST_F(LegionCopyJourney, AWithdrawalInAQueueTakesThePlayerOutOfIt) {
    ASSERT_TRUE(openFirstBooty("m_BtnApply"));
    ASSERT_TRUE(driver().awaitThat("the application", [this] { return copies().getApplied() > 0; }));
    wait(1);
    ASSERT_TRUE(tap("MsgBoxLegionCopyBooty/PanelBootyItem[0]/m_BtnDetail"));
    ASSERT_TRUE(await("MsgBoxLegionCopyBootyDetail/PanelBootyQueueItem[1]"));
    wait(1);
    ASSERT_TRUE(tap("MsgBoxLegionCopyBootyDetail/m_BtnClaim1"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
    ASSERT_TRUE(driver().awaitThat("the withdrawal", [this] { return copies().getApplied() == 0; }));
    wait(1);
    EXPECT_TRUE(isShown("MsgBoxLegionCopyBootyDetail/PanelBootyQueueItem[0]"));
    EXPECT_FALSE(isShown("MsgBoxLegionCopyBootyDetail/PanelBootyQueueItem[1]")) << "the player is no longer queued";
}

// When the automatic share-out comes while the dungeon's map is shown, the booty and the player's applications are
// asked for again.
TEST_F(LegionCopyJourney, TheShareOutOnTheMapAsksForTheBootyAgain) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    wait(1);
    constexpr int64_t kSoon = 3;
    const HandlerHeartbeat& clock = *HandlerHeartbeat::getInstance();
    const ZoneTime at = TimeUtil::getTimeOfZone(clock.getServerTime() + kSoon, clock.getServerTimeOfZoneInSecs());
    constexpr int kHourDigits = 10000, kMinuteDigits = 100; // HHMMSS
    MsgLegionCopyCfgRes times;
    times.autoAssignTimes = {at.hour * kHourDigits + at.minute * kMinuteDigits + at.second};
    server().push(times);
    wait(1);
    const size_t booty = server().received<MsgLegionCopyAreaItemReq>().size();
    const size_t own = server().received<MsgLegionCopySelfSpoilsApplyListReq>().size();
    wait(kSoon + 1);
    EXPECT_EQ(server().received<MsgLegionCopyAreaItemReq>().size(), booty + 1);
    ASSERT_GT(server().received<MsgLegionCopySelfSpoilsApplyListReq>().size(), own);
    EXPECT_EQ(server().received<MsgLegionCopyAreaItemReq>().back().copyId, kOpenDungeon);
}

// A fight's drops show the rewards that name what they give: not the entries that stand for none, nor those without an
// id.
TEST_F(LegionCopyJourney, AFightsDropsLeaveOutTheEntriesOfNoRewardAndThoseWithoutAnId) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    MsgLegionCopyFightResultRes result;
    result.copyId = kOpenDungeon;
    result.areaId = 2;
    // Neither an entry of no reward nor one without an id is shown.
    result.extraRewards = {{.kind = ERewardItemType::Nothing, .id = 7, .count = 1},
                           {.kind = ERewardItemType::Gold, .id = 0, .count = 100},
                           {.kind = ERewardItemType::Card, .id = 301, .count = 1},
                           {.kind = ERewardItemType::CardPiece, .id = 401, .count = 5}};
    server().push(result);
    wait(0.5f);
    HandlerCombat::getInstance()->beginFight();
    HandlerCombat::getInstance()->settleFight(CombatType::LegionCopy, true);
    ASSERT_TRUE(await("MsgBoxCombatResult/m_PanelResultLegionCopy"));
    wait(1);
    const IWindow* drops = driver().find("MsgBoxCombatResult/m_PanelResultLegionCopy/m_Panel1/m_LstDrop");
    ASSERT_TRUE(drops);
    EXPECT_EQ(drops->getChildren().size(), 2U) << "the card and its pieces";
}

// A dismissal from the guild while an item's queue is open takes the dungeon away with its boxes: the queue's closing
// brings back no booty list, and asks for no booty of the guild the player has left.
TEST_F(LegionCopyJourney, ADismissalOverABootyQueueLeavesNoBootyListOverTheLobby) {
    ASSERT_TRUE(openFirstBooty("m_BtnDetail"));
    ASSERT_TRUE(await("MsgBoxLegionCopyBootyDetail/PanelBootyQueueItem[0]"));

    const size_t askedForBooty = server().received<MsgLegionCopyAreaItemReq>().size();
    dismissFromGuild(sandbox());
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    expect("MsgBoxCommon/m_LblMessage", "dismissed from the guild");
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));
    wait(1);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Lobby);
    EXPECT_FALSE(isShown("PanelModal"));
    EXPECT_EQ(server().received<MsgLegionCopyAreaItemReq>().size(), askedForBooty)
        << "no booty is asked for of a guild the player has left";
}

// The members an officer gives to are drawn anew whenever the guild's detail comes: a Yes given meanwhile goes to the
// member who was tapped and named in the question.
TEST_F(LegionCopyJourney, AnAssignmentAskedAboutGoesToTheMemberTappedWhenTheMembersAreDrawnAnew) {
    ASSERT_TRUE(openFirstBooty("m_BtnSpecify"));
    ASSERT_TRUE(await("MsgBoxLegionCopyBootyDetail/PanelBootyAssignItem[2]/m_BtnAllocation"));
    HandlerLegion& legion = *HandlerLegion::getInstance();
    const std::vector<_ST_MEMBER_INFO> before = legion.getMemberList();
    ASSERT_GE(before.size(), 3U);
    const int64_t tapped = before[1].playerId;
    ASSERT_TRUE(tap("MsgBoxLegionCopyBootyDetail/PanelBootyAssignItem[1]/m_BtnAllocation"));
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));

    // The first member has left, and the detail that draws the rest comes.
    MsgGetGuildMemberListResult again;
    for (auto member = before.begin() + 1; member != before.end(); ++member)
        again.members.push_back({.memberId = member->playerId,
                                 .name = "Member",
                                 .duty = member->duty,
                                 .heroId = member->portraitHero,
                                 .lastLoginTime = static_cast<int32_t>(member->lastLogin),
                                 .online = member->online,
                                 .level = member->level,
                                 .activity = member->activity});
    server().push(again);
    wait(0.5f);
    legion.queryLegionDetail();
    wait(0.5f);
    ASSERT_NE(legion.getMemberList()[1].playerId, tapped);

    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
    ASSERT_TRUE(driver().awaitThat("the assignment",
                                   [this] { return !server().received<MsgLegionCopySpoilsAssignReq>().empty(); }));
    EXPECT_EQ(server().received<MsgLegionCopySpoilsAssignReq>()[0].playerId, tapped);
    dismissNotices();
}

// The server marks what a fight doubled for that fight's notices; a gain that comes later, from elsewhere, shows no
// such mark.
TEST_F(LegionCopyJourney, AFightsDoubledCashMarksNoLaterGain) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    MsgLegionCopyFightResultRes result;
    result.copyId = kOpenDungeon;
    result.areaId = 2;
    result.damage = 100;
    result.previousRank = 2;
    result.rank = 2; // Neither a fallen boss nor a better rank: no notice of the fight's own.
    result.cash = 10;
    constexpr size_t kCashMark = 3;
    result.doubleFlags[kCashMark] = 1;
    server().push(result);
    wait(1);
    ASSERT_FALSE(isShown("MsgBoxReward"));

    MsgMoneyTreeShakeRes shaken;
    shaken.coins = 500;
    server().push(shaken);
    ASSERT_TRUE(await("MsgBoxReward/m_PanelCash"));
    wait(0.5f); // Until it has slid in.
    shot("gain");
    EXPECT_FALSE(isShown("MsgBoxReward/m_PanelCash/m_DoubleCash")) << "the money tree's coins were not doubled";
}

// The map has a page for each dungeon open or beaten, whatever their ids: with the first dungeon never opened, the open
// second one stands on the first page and the beaten third one on the next, which the arrow reaches.
TEST_F(LegionCopyJourney, ANeverOpenedDungeonTakesNoPageOfTheMap) {
    ASSERT_TRUE(launch());
    server().replace([](Session& session, const MsgLegionCopyInfoReq&) {
        constexpr int64_t kOpenedAt = 1;
        MsgLegionCopyInfo list;
        list.copies = {{.copyId = 1, .openCost = 300},
                       {.copyId = 2, .progress = 3333, .openCost = 300, .openTime = kOpenedAt, .dailyFights = 3},
                       {.copyId = 3, .progress = HandlerLegionCopy::kFullProgress, .openCost = 300, .dailyFights = 3}};
        list.maxBootyPerMember = 2;
        session.send(list);
    });
    ASSERT_TRUE(goToLobby() && tap("m_BtnLegion") && awaitScreen(ScreenId::LegionMgr));
    wait(1);
    ASSERT_TRUE(tap("m_TabButton4"));
    ASSERT_TRUE(await("PanelLegionCopyItem[1]/m_BtnEnter"));
    wait(1);
    expect("PanelLegionCopyItem[0]/m_LblExp", "Not opened");
    ASSERT_TRUE(tap("PanelLegionCopyItem[1]/m_BtnEnter"));
    ASSERT_TRUE(awaitScreen(ScreenId::LegionCopy));
    ASSERT_TRUE(driver().awaitThat("the map", [this] { return panel().getCurrentCopyId() == kOpenDungeon; }));
    awaitGone("MsgBoxCombatLoading");
    EXPECT_FALSE(isShown("m_BtnPrev"));
    ASSERT_TRUE(tap("m_BtnNext"));
    EXPECT_TRUE(driver().awaitThat("the beaten dungeon", [this] { return panel().getCurrentCopyId() == 3; }));
    awaitGone("MsgBoxCombatLoading");
    expect("m_LblTitle", "The Thornspire");
    shot("beaten");
}

// After a new login the page shows the dungeons of the lists that come then, and no row of the last session stays:
// here the server names three where it named four before.
TEST_F(LegionCopyJourney, ANewLoginLeavesNoRowOfTheLastSessionsDungeons) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterList());
    ASSERT_TRUE(isShown("PanelLegionCopyItem[3]"));
    server().replace([](Session& session, const MsgLegionCopyInfoReq&) {
        MsgLegionCopyInfo list;
        for (const int32_t id : {1, 2, 3})
            list.copies.push_back({.copyId = id, .openCost = 300});
        list.maxBootyPerMember = 2;
        session.send(list);
    });
    server().replace([](Session& session, const MsgLegionCopyCfgReq&) { session.send(MsgLegionCopyCfgRes{}); });
    IApplication::getInstance()->restartGame({.relogin = true});
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(goToLobby() && tap("m_BtnLegion") && awaitScreen(ScreenId::LegionMgr));
    wait(1);
    ASSERT_TRUE(tap("m_TabButton4"));
    ASSERT_TRUE(await("PanelLegionCopyItem[2]"));
    wait(1);
    const auto* page =
        ScreenMgr::getInstance()->getScreen<ScreenLegionMgr>()->panel().find<PanelLegionCopyList>("m_PanelCopyList");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rows().size(), 3U);
    EXPECT_FALSE(isShown("PanelLegionCopyItem[3]"));
    shot("list");
}

// The guild's screen asks for its dungeons as it comes in, whichever of its tabs stands in view; the dungeons' tab asks
// for the list again as it is shown, and for the configuration only the once.
TEST_F(LegionCopyJourney, EnteringTheGuildsScreenAsksForItsDungeonsOnAnyTab) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(goToLobby() && tap("m_BtnLegion") && awaitScreen(ScreenId::LegionMgr));
    wait(1);
    MessageServer& messages = sandbox().messages();
    EXPECT_FALSE(isShown("m_PanelCopyList"));
    EXPECT_EQ(messages.received<MsgLegionCopyInfoReq>().size(), 1U);
    EXPECT_EQ(messages.received<MsgLegionCopyCfgReq>().size(), 1U);
    ASSERT_TRUE(tap("m_TabButton4"));
    wait(1);
    EXPECT_TRUE(isShown("PanelLegionCopyItem[3]"));
    EXPECT_EQ(messages.received<MsgLegionCopyInfoReq>().size(), 2U);
    EXPECT_EQ(messages.received<MsgLegionCopyCfgReq>().size(), 1U);
}

// A list whose layout holds more than its sample row holds the rows alone: the rest goes as the list is bound, so no
// stray line stands among the rows.
TEST_F(LegionCopyJourney, EachListHoldsItsRowsAlone) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(goToLobby());
    constexpr std::string_view kStray =
        R"(<RichLabel id="m_Stray" width="200" height="40" text="LEGION_COPY_RECORD"/>)";
    const auto list = [&](std::string_view id, std::string_view rowClass, std::string_view rowLayout) {
        return formatText(R"(<List id="m_List" width="700" height="400" look="column">#0
            <Panel id="#1" implement_class="#2" template="ui/legioncopy/#3"/>#0</List>)",
                          kStray, id, rowClass, rowLayout);
    };
    const std::string labels = R"(<RichLabel id="m_LblTime"/><RichLabel id="m_LblRank"/><RichLabel id="m_LblRemain"/>)";
    const std::string reward =
        R"(<Panel id="m_PanelReward" implement_class="ButtonReward" template="ui/common/button_reward.ui"/>)";
    struct Case {
        std::string name;
        std::function<IWindow&()> make;
        std::string layout;
    };
    IWindow& screen = *UiSystem::getInstance()->getCurrentScreen();
    const Case cases[] = {
        {"dungeons", [&]() -> IWindow& { return *screen.createChild<PanelLegionCopyList>(); },
         R"(<Panel><Button id="m_BtnRecord"/><Picture id="m_PicActionBg"><RichLabel id="m_LblActivity"/></Picture>)" +
             list("m_PanelLegionCopyItemTemplate", "PanelLegionCopyItem", "copy_row.ui") + "</Panel>"},
        {"booty", [&]() -> IWindow& { return *screen.createChild<MsgBoxLegionCopyBooty>(); },
         R"(<Panel><Button id="m_BtnReturn"/><Picture id="m_PicActivity"><RichLabel id="m_LblCount"/></Picture>)" +
             list("m_PanelBootyItemTemplate", "PanelBootyItem", "booty_row.ui") + "</Panel>"},
        {"queue", [&]() -> IWindow& { return *screen.createChild<PanelBootyQueue>(); },
         R"(<Panel><Panel id="m_Panel"><Button id="m_BtnClaim"/><Button id="m_BtnClaim1"/>)" + labels + reward +
             "</Panel>" + list("m_PanelBootyQueueItemTemplate", "PanelBootyQueueItem", "queue_row.ui") + "</Panel>"},
        {"members", [&]() -> IWindow& { return *screen.createChild<PanelBootyManual>(); },
         R"(<Panel><Panel id="m_Panel"><RichLabel id="m_LblDesc"/>)" + reward + "</Panel>" +
             list("m_PanelBootyAssignItemTemplate", "PanelBootyAssignItem", "assign_row.ui") + "</Panel>"},
        {"log", [&]() -> IWindow& { return *screen.createChild<MsgBoxLegionCopyAllocationRecord>(); },
         R"(<Panel><Picture id="m_Picture1"/><Button id="m_BtnClose"/>)" +
             list("m_PanelAllocationRecordItem", "PanelAllocationRecordItem", "record_row.ui") + "</Panel>"},
    };
    for (const Case& entry : cases) {
        IWindow& owner = entry.make();
        ASSERT_TRUE(UiParser::getInstance()->attachFromXml(entry.layout, &owner)) << entry.name;
        const IWindow* rows = owner.find("m_List");
        ASSERT_TRUE(rows) << entry.name;
        EXPECT_EQ(rows->getChildCount(), 0) << entry.name;
    }
}

// The list waits behind the spinner for the dungeons; a lost answer comes through a reconnect, and the rows with it.
TEST_F(LegionCopyJourney, ALostListComesAgainThroughAReconnect) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(goToLobby() && tap("m_BtnLegion") && awaitScreen(ScreenId::LegionMgr));
    wait(1);
    MessageServer& messages = sandbox().messages();
    messages.loseAnswerOnce<MsgLegionCopyInfoReq>();
    ASSERT_TRUE(tap("m_TabButton4"));
    const AwaitedRequest* awaited = AwaitedRequest::find(MsgLegionCopyInfoReq::ID);
    ASSERT_TRUE(awaited);
    const auto limit = static_cast<float>(awaited->timeLimitSeconds);
    wait(limit - 1);
    EXPECT_TRUE(isShown("PanelProgress"));
    ASSERT_TRUE(driver().awaitThat(
        "the answer", [&] { return messages.received<MsgClientReConnect>().size() == 1 && !isShown("PanelProgress"); },
        limit));
    dismissNotices();
    ASSERT_TRUE(await("PanelLegionCopyItem[1]/m_BtnEnter"));
    expect("PanelLegionCopyItem[1]/m_LblExp", "33.33%");
}

struct MapShape {
    const char* name;
    PixelSize size;
};

class LegionCopyShapesJourney : public LegionCopyJourney, public testing::WithParamInterface<MapShape> {
protected:
    LegionCopyShapesJourney() {
        deviceSize = GetParam().size;
        needsPixels = true; // It reads what is drawn beside the map.
    }
};

/// Whether a pixel is the light of a flame: bright, and far warmer than the cave's blue, green or grey.
bool isFirelight(const Rgba& pixel) {
    constexpr int kBright = 220;
    constexpr int kWarmth = 80;
    return pixel.r >= kBright && pixel.r - pixel.b >= kWarmth;
}

// Each page is the layout's size, so a screen wider than it shows what stands behind the pages on either side: the
// cave's wall, lit by its torches, and not two bare dark bands that a player would take for a fault.
TEST_P(LegionCopyShapesJourney, WhatStandsBesideTheMapIsTheLitWallOfTheCave) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterDungeon());
    wait(1);
    EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
    shot("map");

    const Image frame = driver().frame();
    const PixelSize size = frame.size();
    constexpr float kPageWidth = 960;
    constexpr float kPageHeight = 640;
    const float scale =
        std::min(static_cast<float>(size.width) / kPageWidth, static_cast<float>(size.height) / kPageHeight);
    const int side = static_cast<int>((static_cast<float>(size.width) - kPageWidth * scale) / 2);
    if (side <= 0)
        return; // The page fills the screen across, and its edges lie beyond it.
    // Between the title bar and the controls of the bottom corners, where nothing but the wall stands beside the page.
    constexpr float kWallTop = 100;
    constexpr float kWallBottom = 540;
    const int top = static_cast<int>(kWallTop * scale);
    const int bottom = static_cast<int>(kWallBottom * scale);
    const auto litBetween = [&](int from, int to) {
        for (int y = top; y < bottom; ++y) {
            for (int x = from; x < to; ++x) {
                if (isFirelight(frame.pixel(x, y)))
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(litBetween(0, side)) << "the left side";
    EXPECT_TRUE(litBetween(size.width - side, size.width)) << "the right side";
}

// Each row of the dungeons' list holds its cost and its extra reward's time whole, whatever the screen's shape.
TEST_P(LegionCopyShapesJourney, EveryRowOfTheListShowsItsLinesWhole) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(enterList());
    wait(1);
    EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
    shot("list");
}

INSTANTIATE_TEST_SUITE_P(, LegionCopyShapesJourney,
                         testing::Values(MapShape{"4x3", {1024, 768}}, MapShape{"16x9", {1138, 640}},
                                         MapShape{"19_5x9", {2340, 1080}}),
                         [](const testing::TestParamInfo<MapShape>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qf
