#include "base/AtomicFile.h"
#include "base/StringBuilder.h"
#include "game/cards/view/ButtonMissionCard.h"
#include "game/cards/view/IButtonHero.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/BattleATL.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/model/MapPassRecommendConfig.h"
#include "game/map/model/MapResMgr.h"
#include "game/map/view/MsgBoxAreaHide.h"
#include "game/map/view/MsgBoxStarAward.h"
#include "game/map/view/PanelSidesPreview.h"
#include "game/map/view/PanelWorld.h"
#include "game/map/view/RoadPoint.h"
#include "game/quests/view/DailyTaskGoTo.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/core/UiSystem.h"
#include "gui/render/IRenderSystem.h"
#include "gui/style/IGraphicsStyle.h"
#include "gui/style/PieceInfo.h"
#include "gui/style/StyleMgr.h"
#include "loader/FileLoaderMgr.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Packs.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Common.h"
#include "sandbox/server/answers/Map.h"
#include "sandbox/server/answers/Quests.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LayoutChecks.h"
#include "tests/support/LogGuard.h"
#include "tests/support/MemoryFiles.h"

#include <algorithm>
#include <cmath>

namespace qf {
namespace {

/// The stars of a hero's row on the loading box.
constexpr int kLoadingStars = 5;

class CampaignJourney : public JourneyTest {
protected:
    CampaignState& progress() { return playerOf(sandbox()).state<CampaignState>(); }

    /// "1030" is map 1 with the box of area 3.
    bool goTo(std::string_view code) {
        return ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::Campaign, code);
    }

    void launchAt(std::string_view code) {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(goTo(code));
        awaitScreen(ScreenId::Map);
    }

    /// The next list of a level's replays holds these.
    void listReplaysOnce(std::vector<FIGHTLOG_DATA_PARAM> logs) {
        sandbox().messages().once([logs = std::move(logs)](Session& session, const MsgReqFightLogInfo& request) {
            MsgFightlogInfos list;
            list.key = request.levelKey;
            list.logs = logs;
            session.send(list);
        });
    }

    void startFight() {
        tap("m_BtnFight");
        if (isShown("MsgBoxCommon"))
            tap("MsgBoxCommon/m_BtnYes");
    }

    /// The battle plays itself, unseen, and its boxes are dismissed.
    void finishBattle() {
        combat.setView(nullptr);
        await("MsgBoxCombatLoading");
        driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
        awaitGone("MsgBoxCombatLoading");
        for (int box = 0; box < 5 && combat.getCombatData(); ++box) {
            wait(1);
            if (combat.getCombatData())
                back();
        }
        awaitScreen(ScreenId::Map);
    }

    bool isLit(std::string_view star) {
        const auto* picture = dynamic_cast<Picture*>(driver().find(star));
        return picture && picture->getPieceInfo() == StyleMgr::getInstance()->findPieceInfo("formal_mapstar_04c");
    }

    template <class Request>
    size_t numSent() {
        wait(0.1f);
        return sandbox().messages().received<Request>().size();
    }

    HandlerCombat& combat = *HandlerCombat::getInstance();
    HandlerMap& campaign = *HandlerMap::getInstance();
};

TEST_F(CampaignJourney, WinningTheFirstLevelLightsAStarAndOpensTheNextArea) {
    progress() = {};
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    tap("m_BtnMap");
    awaitScreen(ScreenId::Map);
    EXPECT_FALSE(driver().find("m_BtnNext")->isEnabled());
    tap("MapPage[0]/point_2");
    EXPECT_FALSE(isShown("MsgBoxMission"));
    wait(2);
    shot("start");

    tap("MapPage[0]/point_1");
    expect("MsgBoxMission", "Miller's Ford");
    EXPECT_FALSE(driver().find("m_BtnSearch")->isEnabled());
    startFight();
    finishBattle();
    EXPECT_FALSE(isLit("point_1/m_PicStar0"));
    wait(1.1f);
    shot("star");
    wait(3);
    shot("opened");
    EXPECT_TRUE(isLit("point_1/m_PicStar0"));
    EXPECT_FALSE(isLit("point_1/m_PicStar1"));
    expect("m_LblStars", "1/21");
    EXPECT_EQ(campaign.getLastUnLockArea(), 1021);
    tap("MapPage[0]/point_2");
    expect("MsgBoxMission", "Wolfpine Wood");
}

// The one box serves the whole run: once the player's deck has no hero, the hero of the deck before is not shown.
TEST_F(CampaignJourney, TheBoxShowsNoOwnHeroOnceTheDeckHasNone) {
    auto& decks = playerOf(sandbox()).decks;
    ASSERT_FALSE(decks.empty());
    CARDGROUP_INFO heroless = decks.rbegin()->second;
    heroless.groupId = static_cast<uint8_t>(decks.rbegin()->first + 1);
    heroless.heroIds.clear();
    decks[heroless.groupId] = heroless;
    progress().setStars(1, {1, 1});
    launchAt("1010");
    ASSERT_TRUE(await("MsgBoxMission/m_BtnHero0"));
    back();
    ASSERT_TRUE(awaitGone("MsgBoxMission"));
    MsgSelCardGroup chosen;
    chosen.groupId = heroless.groupId;
    sandbox().messages().push(chosen);
    ASSERT_TRUE(driver().awaitThat("the heroless deck",
                                   [&] { return HandlerRole::getInstance()->getCurrGroupId() == heroless.groupId; }));
    tap("MapPage[0]/point_1");
    ASSERT_TRUE(await("MsgBoxMission/m_BtnHero1"));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxMission/m_BtnHero0")) << "the hero of the deck before";
}

// The one box shows every area in turn: without a hero of the player's own, the enemy shown is still the area's own.
TEST_F(CampaignJourney, AnAreasEnemyShowsInItsBoxAlsoForADeckWithoutAHero) {
    for (auto& [groupId, deck] : playerOf(sandbox()).decks)
        deck.heroIds.clear();
    progress().setStars(1, {1, 1});
    launchAt("1010");
    const auto enemyOf = [this](std::string_view point) {
        if (isShown("MsgBoxMission"))
            back();
        awaitGone("MsgBoxMission");
        tap("MapPage[0]/" + std::string(point));
        await("MsgBoxMission");
        wait(1);
        EXPECT_FALSE(isShown("MsgBoxMission/m_BtnHero0")) << "the deck has no hero";
        const auto* enemy = dynamic_cast<IButtonHero*>(driver().find("MsgBoxMission/m_BtnHero1"));
        return enemy && enemy->isVisible() ? enemy->getHeroData().m_nDefId : 0;
    };
    const int first = enemyOf("point_1");
    const int second = enemyOf("point_2");
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    ASSERT_NE(first, second) << "the two areas' enemies lead with heroes of their own";
    shot("second area");
    EXPECT_EQ(enemyOf("point_1"), first);
}

// A whole deck and its artifacts make a longer row than the preview shows: the row scrolls sideways on to its last
// artifact. The preview is one template for every box that holds it.
TEST_F(CampaignJourney, ThePreviewOfADeckLongerThanItsRowScrollsOnToItsLastArtifact) {
    CARDGROUP_INFO& deck = playerOf(sandbox()).decks[1];
    deck.cardIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    deck.artifactIds = {1, 2, 3};
    launchAt("1010");
    ASSERT_TRUE(await("MsgBoxMission/m_BtnHero1"));
    wait(1);
    ASSERT_TRUE(tap("MsgBoxMission/m_BtnHero1"));
    ASSERT_TRUE(await("MsgBoxMission/m_PanelSidesPreview"));
    wait(1);
    auto* row = dynamic_cast<ScrollContainer*>(driver().find("m_PanelSidesPreview/m_Picture0/m_List"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getChildren().size(), deck.cardIds.size() + deck.artifactIds.size());
    const float end = row->getContentSize().x - row->getWidth();
    ASSERT_GT(end, 0);
    // Wherever a finger leaves it: at its start, where a card's edge ends at the row's side, and at its end.
    const float cell = row->getChildren().front()->getWidth();
    const float atACardsEdge = cell - std::fmod(row->getWidth(), cell);
    for (const float at : {0.0f, atACardsEdge, end}) {
        SCOPED_TRACE(testing::Message() << "scrolled " << at);
        row->setScrollPosition(at, 0, 0);
        wait(0.1f);
        EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
    }
    row->setScrollPosition(0, 0, 0);
    wait(0.1f);
    shot("preview");
}

// Enemy groups that arrive after the box opened show their hero at the player's level, also for a deck without a hero
// of its own; once they are known, the box shows the hero at the level of its definition.
TEST_F(CampaignJourney, AnEnemyThatArrivesLateStandsAtThePlayersLevelAndLaterAtItsOwn) {
    for (auto& [groupId, deck] : playerOf(sandbox()).decks)
        deck.heroIds.clear();
    constexpr int32_t kHeroAtLevel5 = 105; // A hero's definition is its type times 100 and its level.
    sandbox().messages().once([](Session& session, const MsgMapMonsterInfoReq& request) {
        MsgMapMonsterInfoRes answer;
        answer.levelKey = request.levelKey;
        for (MsgMapMonsterInfoRes::Enemy& enemy : answer.enemies)
            enemy.heroDefId = kHeroAtLevel5;
        session.send(answer);
    });
    launchAt("1010");
    ASSERT_TRUE(await("MsgBoxMission/m_BtnHero1"));
    wait(1);
    const auto enemy = [this] { return dynamic_cast<IButtonHero*>(driver().find("MsgBoxMission/m_BtnHero1")); };
    ASSERT_NE(enemy(), nullptr);
    EXPECT_FALSE(isShown("MsgBoxMission/m_BtnHero0")) << "the deck has no hero";
    EXPECT_EQ(enemy()->getHeroData().m_nDefId, kHeroAtLevel5);
    const int32_t playerLevel = HandlerRole::getInstance()->getLevel();
    ASSERT_NE(playerLevel, 5);
    EXPECT_EQ(enemy()->getHeroData().m_nLevel, playerLevel);

    back();
    ASSERT_TRUE(awaitGone("MsgBoxMission"));
    tap("MapPage[0]/point_1");
    ASSERT_TRUE(await("MsgBoxMission/m_BtnHero1"));
    EXPECT_EQ(enemy()->getHeroData().m_nLevel, 5);
    EXPECT_EQ(numSent<MsgMapMonsterInfoReq>(), 1);
}

// The one box serves every area: an area whose enemy is known neither from the map's files nor from the server shows
// no enemy, rather than the last area's, beside the hero and in the preview.
TEST_F(CampaignJourney, AnAreaWithoutAKnownEnemyShowsNoneRatherThanTheLastAreas) {
    progress().setStars(1, {1, 1});
    launchAt("1010");
    ASSERT_TRUE(await("MsgBoxMission/m_BtnHero1"));
    wait(1);
    tap("MsgBoxMission/m_BtnHero1");
    const std::string enemySide = "MsgBoxMission/m_PanelSidesPreview/m_Picture1";
    ASSERT_TRUE(isShown(enemySide + "/m_BtnHero"));
    const auto numEnemyCards = [&] {
        const IWindow* list = driver().find(enemySide + "/m_List");
        return list ? std::ranges::count_if(list->getChildren(), [](const IWindow* row) { return row->isVisible(); })
                    : 0;
    };
    ASSERT_GT(numEnemyCards(), 0);
    back();
    ASSERT_TRUE(awaitGone("MsgBoxMission"));

    std::vector<MAP_POINT_tag*> unknown;
    for (int32_t level = 1; std::cmp_less_equal(level, kLevelsPerArea); ++level) {
        if (const MAP_POINT_tag* point = GameResMgr::getInstance()->getMapPoint(1, 2, level))
            unknown.push_back(const_cast<MAP_POINT_tag*>(point));
    }
    for (MAP_POINT_tag* point : unknown)
        point->MapId = 0;
    sandbox().messages().once([](Session&, const MsgMapMonsterInfoReq&) {});
    tap("MapPage[0]/point_2");
    ASSERT_TRUE(await("MsgBoxMission"));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxMission/m_BtnHero1"));
    tap("MsgBoxMission/m_BtnHero0");
    EXPECT_TRUE(isShown(enemySide));
    // The enemy's hero head stays, empty.
    const auto* enemyHero = dynamic_cast<const IButtonHero*>(driver().find(enemySide + "/m_BtnHero"));
    ASSERT_TRUE(enemyHero);
    EXPECT_TRUE(enemyHero->isVisible());
    EXPECT_EQ(enemyHero->getHeroData().m_nDefId, 0);
    EXPECT_EQ(numEnemyCards(), 0);
    shot("unknown enemy");
    for (MAP_POINT_tag* point : unknown)
        point->MapId = 1;
}

// Whatever the enemy's place holds, a card or an artifact, it carries the killed mark while it has no hit points left;
// a place refilled with a live one loses it.
TEST_F(CampaignJourney, ThePreviewMarksAnEnemyPlaceWithoutHitPointsKilled) {
    launchAt("1000");
    tap("MapPage[0]/point_1");
    ASSERT_TRUE(await("MsgBoxMission/m_BtnHero1"));
    wait(1);
    tap("MsgBoxMission/m_BtnHero1");
    auto* preview = dynamic_cast<PanelSidesPreview*>(driver().find("MsgBoxMission/m_PanelSidesPreview"));
    ASSERT_TRUE(preview);
    const auto killedMarks = [this] {
        std::vector<bool> killed;
        for (const IWindow* child :
             driver().find("MsgBoxMission/m_PanelSidesPreview/m_Picture1/m_List")->getChildren()) {
            if (const auto* card = dynamic_cast<const ButtonMissionCard*>(child); card && card->isVisible())
                killed.push_back(card->findChildById("m_PicSkull")->isVisible());
        }
        return killed;
    };
    // The sample's artifacts take the types from 201 on.
    constexpr int kFirstArtifactType = 201;
    std::vector<CardData> cards(3);
    ASSERT_TRUE(cards[0].initWithCardType(1, 1));
    ASSERT_TRUE(cards[1].initWithCardType(2, 1));
    ASSERT_TRUE(cards[2].initWithCardType(kFirstArtifactType, 1, true, GameDefine::DECK_USAGE::Artifact));
    cards[0].m_iHp = 0;
    cards[2].m_iHp = 0;
    preview->setEnemyCard(cards);
    EXPECT_EQ(killedMarks(), (std::vector<bool>{true, false, true}));
    cards[0].m_iHp = 1;
    cards[2].m_iHp = 1;
    preview->setEnemyCard(cards);
    EXPECT_EQ(killedMarks(), (std::vector<bool>{false, false, false}));
}

TEST_F(CampaignJourney, AStarToldTwiceBeforeTheMapShowsStillAnnouncesWhatItOpens) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1, 1});
    progress().setStars(2, {0, 1, 0});
    forceOutcome(sandbox(), true);
    launchAt("2000");
    using enum CampaignState::Report;
    // The first star of each area opens a function.
    const std::tuple<std::string_view, std::vector<CampaignState::Report>, E_FUNCTION_ID> wins[] = {
        {"MapPage[1]/point_1", {Area, Maps}, E_FUNCTION_ID{131}},
        {"MapPage[1]/point_3", {Maps, Maps}, E_FUNCTION_ID{127}},
    };
    for (const auto& [point, reports, function] : wins) {
        progress().winReports = reports;
        tap(point);
        startFight();
        finishBattle();
        std::vector<std::string> announced;
        for (int box = 0; box < 4; ++box) {
            wait(2);
            if (isShown("MsgBoxFunctionUnlock"))
                announced.push_back(driver().find("MsgBoxFunctionUnlock/m_LblName")->getShownText());
            else if (!isShown("MsgBoxLevelUp"))
                break;
            tap(isShown("MsgBoxFunctionUnlock") ? "MsgBoxFunctionUnlock" : "MsgBoxLevelUp");
        }
        EXPECT_THAT(announced, testing::Contains(FunctionLockConfig::getFunctionNameById(function))) << point;
        EXPECT_TRUE(isLit(std::string(point) + "/m_PicStar0")) << point;
    }
}

TEST_F(CampaignJourney, AMapPageBuiltAheadReadsItsPictureOnlyWhenTheMapShows) {
    const std::string firstMap = MapResMgr::getPicturePath(HandlerMap::kFirstMap);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(PanelWorld::getInstance()->find("m_PanelContent"));
    EXPECT_FALSE(IRenderSystem::getInstance()->findTexture(firstMap));

    // The map is held while its picture is decoded, and shows with it.
    tap("m_BtnMap");
    awaitScreen(ScreenId::Map);
    const ITexture* picture = IRenderSystem::getInstance()->findTexture(firstMap);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->hasTexState(TextureState::Created));
    shot("first");
}

// A map fills the design area, and the next map stands one design width on, whatever the width of the screen.
TEST_F(CampaignJourney, MapPagesAreTheDesignAreaWideAndADesignWidthApart) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1, 1});
    const Vector3& design = UiSystem::getInstance()->getDesignSize();
    launchAt("2000");
    awaitGone("MsgBoxCombatLoading");
    ASSERT_TRUE(driver().awaitThat(
        "the second map", [&] { return campaign.getMapById(2) && PanelWorld::getInstance()->getCurMapId() == 2; }));
    wait(1);
    auto* container = dynamic_cast<ScrollContainer*>(driver().find("m_ScrollContainer"));
    ASSERT_TRUE(container);
    EXPECT_EQ(container->getPageSize().x, design.x);
    EXPECT_EQ(container->getPageSize().y, design.y);
    EXPECT_EQ(container->getContentSize().x, 2 * design.x);
    for (const auto& [page, left] : {std::pair{"MapPage[0]", 0.f}, {"MapPage[1]", design.x}}) {
        const IWindow* map = driver().find(page);
        ASSERT_TRUE(map) << page;
        EXPECT_EQ(map->getPosition().x, left) << page;
        EXPECT_EQ(map->getSize().x, design.x) << page;
    }
    expect("m_LblMapName", "The Cinder Wastes");
    shot("second");
}

// Only the map taken when none is named is held to the last one: a later map named outright is the one refused.
TEST_F(CampaignJourney, AMapNamedBeyondTheLastIsRefusedUnderItsOwnName) {
    constexpr int32_t kBeyondTheLast = PanelWorld::kLastMap + 1;
    ASSERT_TRUE(launch());
    EXPECT_FALSE(goTo(std::to_string(kBeyondTheLast) + "010"));
    EXPECT_TRUE(expect("MsgBoxCommon", MAP_tag::nameOf(kBeyondTheLast)));
    EXPECT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Map);
}

TEST_F(CampaignJourney, TheLastAreaOpensTheHiddenOneAndTheNextMap) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1});
    forceOutcome(sandbox(), true);
    launchAt("1000");
    tap("MapPage[0]/point_7");
    expect("MsgBoxAreaHide", "Moon Hart");
    back();
    EXPECT_FALSE(goTo("2000"));
    expect("MsgBoxCommon", "not reached The Cinder Wastes");
    back();

    tap("MapPage[0]/point_6");
    startFight();
    finishBattle();
    // The sixth star readies the first chest: it shakes and sparkles once, then glows.
    EXPECT_FALSE(isShown("m_PicBonus0/m_Particle"));
    EXPECT_TRUE(driver().awaitThat("the chest's sparkle", [&] { return isShown("m_PicBonus0/m_Particle_01"); }));
    EXPECT_TRUE(driver().awaitThat("the chest's glow", [&] {
        return isShown("m_PicBonus0/m_Particle") && !isShown("m_PicBonus0/m_Particle_01");
    }));
    wait(2);
    // The hidden area that the last star revealed shows no stars until the map is set up again.
    EXPECT_TRUE(isShown("MapPage[0]/point_7/m_Button"));
    EXPECT_FALSE(isShown("MapPage[0]/point_7/m_PicStar0"));
    tap("MapPage[0]/point_7");
    expect("MsgBoxMission", "The Moonlit Isle");
    back();
    tap("m_BtnNext");
    wait(1);
    expect("m_LblMapName", "The Cinder Wastes");
    driver().fling("m_ScrollContainer", 300, 0);
    wait(1);
    expect("m_LblMapName", "The Greenmarch");
}

// A maze entry and a hidden area show their signs without a number, and so stand on no plate; every number stands on
// one.
TEST_F(CampaignJourney, APlateStandsUnderEveryNumberAndUnderNothingElse) {
    launchAt("1000");
    wait(2);
    for (const char* point : {"point_1", "point_2", "point_3", "point_4", "point_5", "point_6", "point_7", "maze_1"}) {
        SCOPED_TRACE(point);
        const std::string at = std::string("MapPage[0]/") + point;
        ASSERT_TRUE(isShown(at + "/m_Picture"));
        const bool numbered = !driver().text(at + "/m_RichLabel").empty();
        EXPECT_EQ(numbered, std::string_view(point).starts_with("point_") && point != std::string_view("point_7"));
        const bool plated = dynamic_cast<const NoneStyle*>(driver().find(at + "/m_Picture")->getBgStyle()) == nullptr;
        EXPECT_EQ(plated, numbered);
    }
}

TEST_F(CampaignJourney, AnyAnswerButEditCardFightsWithAWeakDeckAndARefusedFightBlocksNothing) {
    playerOf(sandbox()).setLevel(12);
    playerOf(sandbox()).decks[1].cardIds = {20};
    launchAt("1050");
    tap("m_BtnFight");
    expect("MsgBoxCommon", "better cards");
    EXPECT_TRUE(isShown("MsgBoxCommon/m_LblTitle")) << "an untitled question keeps its ribbon";
    EXPECT_EQ(driver().text("MsgBoxCommon/m_LblTitle"), "");
    shot("question");
    tap("MsgBoxCommon/m_BtnNo");
    awaitScreen(ScreenId::Deck);
    EXPECT_FALSE(isShown("MsgBoxMission"));
    back();
    awaitScreen(ScreenId::Map);
    tap("MapPage[0]/point_5");
    EXPECT_EQ(numSent<MsgMapAreaStartFight>(), 0);

    // Dismissing the question is no "Edit card": the fight goes on.
    sandbox().messages().once([](Session& session, const MsgMapAreaStartFight&) { session.send(MsgCombatError{}); });
    tap("m_BtnFight");
    expect("MsgBoxCommon", "better cards");
    back();
    EXPECT_EQ(numSent<MsgMapAreaStartFight>(), 1);
    wait(1);
    awaitGone("MsgBoxCombatLoading");
    expect("MsgBoxCommon", "Combat Error");
    back();
    wait(0.5f);
    tap("MapPage[0]/point_5");
    startFight();
    EXPECT_EQ(numSent<MsgMapAreaStartFight>(), 2);
}

TEST_F(CampaignJourney, TheExplorationThatReachesTheExplorersTargetCompletesItsAchievement) {
    standBeforeAnAchievement(playerOf(sandbox()), AchievementSeries::Explorer);
    launchAt("1020");
    tap("m_BtnSearch");
    await("MsgBoxReward");
    dismissNotices();
    // The toast follows the exploration's rewards, and one more exploration completes nothing.
    await("MsgBoxGetAchievement");
    expect("MsgBoxGetAchievement", "Explore 10 campaign areas");
    tap("MsgBoxGetAchievement");
    awaitGone("MsgBoxGetAchievement");
    tap("m_BtnSearch");
    await("MsgBoxReward");
    dismissNotices();
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxGetAchievement"));
}

TEST_F(CampaignJourney, ExploresAndBuysMoreExplorations) {
    progress().area(1, 2).exploreUsed = 2;
    launchAt("1020");
    expect("m_LblExplore", "1/3");
    sandbox().messages().refuseOnce<MsgSearchMapArea, MsgSearchMapAreaRes>(MsgSearchMapAreaRes::Result::Failed);
    tap("m_BtnSearch");
    await("MsgBoxReward");
    expect("MsgBoxReward", "exploration failed");
    dismissNotices();
    EXPECT_TRUE(driver().find("m_BtnSearch")->isEnabled());

    const int64_t gold = HandlerRole::getInstance()->getGold();
    tap("m_BtnSearch");
    await("MsgBoxReward");
    dismissNotices();
    EXPECT_GT(HandlerRole::getInstance()->getGold(), gold);
    expect("m_BtnSearch", "Buy");

    const auto buy = [&] {
        tap("m_BtnSearch");
        expect("MsgBoxCommon", "Purchase 1 of 3");
        EXPECT_TRUE(isShown("MsgBoxCommon/m_BtnClose")) << "the purchase question may be closed";
        for (; isShown("MsgBoxCommon/m_BtnYes"); wait(0.2f))
            tap("MsgBoxCommon/m_BtnYes");
    };
    refusePurchaseOnce(sandbox(), MsgNormalBuyRes::Result::LimitReached);
    buy();
    await("MsgBoxReward");
    dismissNotices();
    expect("m_BtnSearch", "Buy");
    buy();
    expect("m_LblExplore", "3/3");
    EXPECT_EQ(sandbox().messages().received<MsgNormalBuyReq>().back().param, 1023);
}

// The yes to a purchase of explorations may come after the area's purchases changed: what is bought then is the one due
// at the yes, at its own price, and nothing once the area no longer offers it.
TEST_F(CampaignJourney, AnExplorationPurchaseIsCheckedAndPricedAgainAtTheYes) {
    progress().area(1, 2).exploreUsed = 3;
    launchAt("1020");
    expect("m_BtnSearch", "Buy");
    auto& area = const_cast<MAP_AREA_tag&>(*campaign.getMapArea(1, 2));
    const int32_t passed = area.progress;
    ASSERT_GT(passed, 1);

    // The day's first and second refills cost 20 diamonds, the third 50.
    HandlerRole::getInstance()->setBalance(money_type::Cash, 30);
    tap("m_BtnSearch");
    expect("MsgBoxCommon", "Purchase 1 of 3");
    area.resetsBought = 2; // Bought elsewhere meanwhile.
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    EXPECT_TRUE(expect("MsgBoxCommon", "You do not have enough diamonds")) << "the third refill is too dear";
    EXPECT_EQ(numSent<MsgNormalBuyReq>(), 0);
    tap("MsgBoxCommon/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));

    area.resetsBought = 0;
    tap("m_BtnSearch");
    expect("MsgBoxCommon", "Purchase 1 of 3");
    area.progress = 1; // No longer passed: it offers no explorations.
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_EQ(numSent<MsgNormalBuyReq>(), 0);
    area.progress = passed;
}

// The explore button of an area that the map no longer holds is left enabled, with no tip.
TEST_F(CampaignJourney, TheExploreButtonOfAnAreaThatTheMapDoesNotHoldIsLeftEnabled) {
    progress() = {};
    launchAt("1010");
    ASSERT_TRUE(await("MsgBoxMission/m_BtnSearch"));
    const auto* search = driver().find("MsgBoxMission/m_BtnSearch");
    ASSERT_FALSE(search->isEnabled()) << "an area without a star has nothing to explore";
    ASSERT_FALSE(search->getTip().empty());

    constexpr int32_t kNoSuchArea = 99;
    auto& area = const_cast<MAP_AREA_tag&>(*campaign.getMapArea(1, 1));
    area.id = kNoSuchArea;
    MsgSearchMapAreaRes explored;
    explored.mapId = 1;
    explored.areaId = kNoSuchArea;
    sandbox().messages().push(explored);
    wait(0.2f);
    const bool isEnabled = search->isEnabled();
    const std::string tip = search->getTip();
    area.id = 1;
    EXPECT_TRUE(isEnabled);
    EXPECT_EQ(tip, "");
}

TEST_F(CampaignJourney, AnExplorationPurchaseUnderWayTakesNoSecondTap) {
    progress().area(1, 2).exploreUsed = 3;
    launchAt("1020");
    expect("m_BtnSearch", "Buy");
    sandbox().messages().once([](Session&, const MsgNormalBuyReq&) {});
    tap("m_BtnSearch");
    expect("MsgBoxCommon", "Purchase 1 of 3");
    for (; isShown("MsgBoxCommon/m_BtnYes"); wait(0.2f))
        tap("MsgBoxCommon/m_BtnYes");
    ASSERT_EQ(numSent<MsgNormalBuyReq>(), 1);
    // Until its answer a second tap offers nothing: purchase 1's price would be asked for the second purchase. A
    // refused answer frees the button (the test above).
    driver().tapAt(Driver::centreOf(*driver().find("m_BtnSearch")));
    wait(0.3f);
    EXPECT_FALSE(isShown("MsgBoxCommon")) << "the first purchase offered again";
    EXPECT_EQ(numSent<MsgNormalBuyReq>(), 1);
}

TEST_F(CampaignJourney, ClaimsAStarChest) {
    launchAt("1000");
    tap("m_PicBonus2");
    EXPECT_FALSE(driver().find("MsgBoxStarAward/m_BtnOk")->isEnabled());
    back();

    sandbox().messages().refuseOnce<MsgMapStarAwardReq, MsgMapStarAwardRes>(
        MsgMapStarAwardRes::Result::ConditionNotMet);
    for (const bool isGranted : {false, true}) {
        tap("m_PicBonus1");
        tap("MsgBoxStarAward/m_BtnOk");
        await("MsgBoxReward");
        dismissNotices();
        EXPECT_EQ(isShown("m_PicBonus1/m_Picture1"), isGranted);
    }
    tap("m_PicBonus1");
    expect("MsgBoxStarAward/m_LblTip", "Claimed");
}

TEST_F(CampaignJourney, AChestClaimedWhileItShakesEndsOpen) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1});
    forceOutcome(sandbox(), true);
    launchAt("1000");
    tap("MapPage[0]/point_6");
    startFight();
    finishBattle();
    // The chest waits before it shakes; it is claimed before the shaking ends.
    EXPECT_TRUE(driver().awaitThat("the sixth star",
                                   [&] { return driver().find("m_LblStars")->getShownText().starts_with("6/"); }));
    tap("m_PicBonus0");
    tap("MsgBoxStarAward/m_BtnOk");
    await("MsgBoxReward");
    // Still shaking: the glow comes only at its end.
    EXPECT_FALSE(isShown("m_PicBonus0/m_Particle"));
    dismissNotices();
    // It ends on the open chest, not on the glow of one still to claim, and the opening plays no more.
    bool hasOpened = false;
    EXPECT_TRUE(driver().awaitThat("the claimed chest", [&] {
        hasOpened |= isShown("m_PicBonus0/m_Sprite");
        return isShown("m_PicBonus0/m_Picture1") && !isShown("m_PicBonus0/m_Particle_01");
    }));
    EXPECT_FALSE(hasOpened);
    wait(1);
    EXPECT_FALSE(isShown("m_PicBonus0/m_Particle"));
    EXPECT_FALSE(isShown("m_PicBonus0/m_Picture0"));
    EXPECT_TRUE(isShown("m_PicBonus0/m_Picture1"));
}

TEST_F(CampaignJourney, TheFirstChestGlowsWhenReadyAndGivesAllItShows) {
    progress() = {};
    progress().setStars(1, {3, 3});
    launchAt("1000");
    EXPECT_TRUE(driver().awaitThat("the ready chest's glow", [&] { return isShown("m_PicBonus0/m_Particle"); }));
    EXPECT_FALSE(isShown("m_PicBonus1/m_Particle"));
    wait(2);
    shot("ready");
    tap("m_PicBonus0");
    // The box says which chest it is, true before and after its stars are reached, and all that it holds.
    expect("MsgBoxStarAward/m_LblTitle", "A chest for 6");
    expect("MsgBoxStarAward/ButtonReward[0]", "2000");
    expect("MsgBoxStarAward/ButtonReward[1]", "20");
    // The two stand about the middle of the layout's reward row, a gap apart.
    const IWindow* row = driver().find("MsgBoxStarAward/m_Panel");
    const IWindow* first = driver().find("MsgBoxStarAward/ButtonReward[0]");
    const IWindow* second = driver().find("MsgBoxStarAward/ButtonReward[1]");
    ASSERT_TRUE(row && first && second);
    EXPECT_EQ(row->getPosition().x, 80);
    EXPECT_EQ(row->getSize().x, 360);
    constexpr float kRewardGap = 24;
    EXPECT_EQ(second->getPosition().x - first->getPosition().x - first->getSize().x, kRewardGap);
    EXPECT_EQ(first->getPosition().x, row->getSize().x - second->getPosition().x - second->getSize().x);
    shot("box");
    constexpr int64_t kChestEnergy = 20;
    const int64_t energy = HandlerRole::getInstance()->getEnergy();
    tap("MsgBoxStarAward/m_BtnOk");
    await("MsgBoxReward");
    const std::vector<std::string> told = dismissNotices();
    EXPECT_THAT(told, testing::Contains(testing::HasSubstr("2,000")));
    EXPECT_THAT(told, testing::Contains(testing::HasSubstr("Energy x20")));
    EXPECT_EQ(HandlerRole::getInstance()->getEnergy(), energy + kChestEnergy);
}

TEST_F(CampaignJourney, AChestOrAHiddenAreaWithoutItsRowShowsNoOtherReward) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1});
    launchAt("1000");
    tap("m_PicBonus1");
    EXPECT_TRUE(isShown("MsgBoxStarAward/ButtonReward"));
    back();
    constexpr int32_t kMapWithoutChests = 9;
    MsgBoxStarAward::getInstance()->setupUi(kMapWithoutChests, 0);
    MsgBoxStarAward::getInstance()->showModal();
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxStarAward/ButtonReward"));
    EXPECT_EQ(driver().find("MsgBoxStarAward/m_LblTitle")->getShownText(), "");
    EXPECT_FALSE(driver().find("MsgBoxStarAward/m_BtnOk")->isEnabled());
    back();

    tap("MapPage[0]/point_7");
    expect("MsgBoxAreaHide", "Moon Hart");
    back();
    constexpr int32_t kAreaWithoutGift = 3;
    MsgBoxAreaHide::getInstance()->setupUi(1, kAreaWithoutGift);
    MsgBoxAreaHide::getInstance()->showModal();
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxAreaHide/m_Panel1"));
    EXPECT_EQ(driver().find("MsgBoxAreaHide/m_LblName")->getShownText(), "");
}

void reloadDefines() {
    DefineConfig::getInstance()->terminate();
    ASSERT_TRUE(DefineConfig::getInstance()->initialize());
}

// A map without chests shows an empty bar: no other chests' progress stands under its stars.
TEST_F(CampaignJourney, AMapWithoutChestsShowsAnEmptyBar) {
    progress() = {};
    progress().setStars(1, {3, 3, 3});
    launchAt("1000");
    wait(3);
    const auto* bar = dynamic_cast<const ProgressBarH*>(driver().find("m_ProgressStar"));
    ASSERT_TRUE(bar);
    ASSERT_GT(bar->getProgress(), 0);
    {
        const MemoryFiles withoutChests{{"configs/mapAward.xml", "<root/>"}};
        reloadDefines();
        campaign.dispatchEvent(HandlerMapEvent::MAP_STAR_AWARD_UPDATE);
        wait(0.5f);
    }
    reloadDefines();
    EXPECT_EQ(bar->getProgress(), 0);
    EXPECT_FALSE(isShown("m_PicBonus0"));
}

// A map whose star has just risen shows its own stars and chests at once when the player turns to it; only the new
// star's figures wait for its burst.
TEST_F(CampaignJourney, TurningToAMapWhoseStarRoseShowsItsOwnChestsAtOnce) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1, 1, 1});
    launchAt("2000");
    wait(1);
    expect("m_LblMapName", "The Cinder Wastes");
    EXPECT_FALSE(isShown("m_PicBonus0/m_Particle"));
    // As a fight won on the first map leaves its area.
    const_cast<MAP_AREA_tag*>(campaign.getMapArea(1, 1))->flags |= MAP_AREA_tag::NewStar;
    tap("m_BtnPrev");
    wait(0.5f);
    expect("m_LblMapName", "The Greenmarch");
    EXPECT_TRUE(isShown("m_PicBonus0/m_Particle"));
}

// A chest that has just begun to turn ready stops when the player turns to the next map: that map's chest shows its
// own state at once, and neither shakes nor sparkles as if it had become ready.
TEST_F(CampaignJourney, TurningAwayFromAChestTurningReadyLeavesTheNextMapsChestStill) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1, 1, 1});
    launchAt("2000");
    awaitGone("MsgBoxCombatLoading");
    ASSERT_TRUE(driver().awaitThat("the second map", [&] { return PanelWorld::getInstance()->getCurMapId() == 2; }));
    tap("m_BtnPrev");
    wait(1);
    expect("m_LblMapName", "The Greenmarch");
    // The first chest's stars are lost and then won back while the map shows: it begins to turn ready.
    auto* map = const_cast<MAP_tag*>(campaign.getMapById(1));
    const int32_t stars = std::exchange(map->stars, 0);
    campaign.dispatchEvent(HandlerMapEvent::MAP_STAR_AWARD_UPDATE);
    wait(0.1f);
    ASSERT_FALSE(isShown("m_PicBonus0/m_Particle"));
    map->stars = stars;
    campaign.dispatchEvent(HandlerMapEvent::MAP_STAR_AWARD_UPDATE);
    tap("m_BtnNext");
    bool hasSparkled = false, hasShaken = false;
    constexpr int kFrames = 30; // Past the ready chest's wait and its shake.
    for (int frame = 0; frame < kFrames; ++frame) {
        wait(0.1f);
        hasSparkled |= isShown("m_PicBonus0/m_Particle_01");
        hasShaken |= driver().find("m_PicBonus0/m_Picture0")->getRotation() != Vector3{};
    }
    expect("m_LblMapName", "The Cinder Wastes");
    EXPECT_FALSE(hasSparkled);
    EXPECT_FALSE(hasShaken);
    EXPECT_FALSE(isShown("m_PicBonus0/m_Particle"));
    EXPECT_TRUE(isShown("m_PicBonus0/m_Picture0"));
}

// The balances follow the server while the map shows: the energy of a whole new player record too. Another map's
// change leaves the shown map's controls alone; its own refreshes them.
TEST_F(CampaignJourney, TheMapsBalancesFollowTheServerAndAnotherMapsChangeLeavesThemAlone) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1, 1});
    launchAt("1000");
    wait(1);
    const auto energyShown = [&] { return driver().find("m_LblEnergy")->getShownText(); };
    MsgPlayerInfo info = playerOf(sandbox()).profile;
    info.energy = 7;
    sandbox().messages().push(info);
    wait(0.5f);
    EXPECT_EQ(energyShown(), formatText("7/#0", HandlerRole::getInstance()->getMaxEnergy()));

    ASSERT_TRUE(isShown("m_BtnHelp"));
    ASSERT_FALSE(isShown("m_BtnHelp/m_Picture"));
    campaign.m_guideHint = true;
    campaign.dispatchEvent(HandlerMapEvent::MAP_AREA_UPDATE, {.mapId = 2});
    wait(0.1f);
    EXPECT_FALSE(isShown("m_BtnHelp/m_Picture"));
    campaign.dispatchEvent(HandlerMapEvent::MAP_AREA_UPDATE, {.mapId = 1});
    wait(0.1f);
    EXPECT_TRUE(isShown("m_BtnHelp/m_Picture"));
}

// The goal light stands on the furthest area that the player can play, not on a locked one beyond it. A restart
// takes the new-slot markers down with the map.
TEST_F(CampaignJourney, TheGoalLightMarksTheFurthestOpenAreaAndARestartTakesTheSlotMarkersDown) {
    progress() = {};
    progress().setStars(1, {1, 1});
    launchAt("1000");
    wait(1);
    EXPECT_TRUE(isShown("MapPage[0]/point_3/m_Pic01"));
    for (const char* locked : {"point_4", "point_6"})
        EXPECT_FALSE(isShown(formatText("MapPage[0]/#0/m_Pic01", locked))) << locked;

    HandlerRole::getInstance()->notifyRoleEvent(HandlerRoleEvent::CARD_SLOT_UNLOCK, 1);
    wait(0.5f);
    ASSERT_TRUE(isShown("m_RemainSpriteSp1"));
    campaign.reset();
    wait(0.5f);
    EXPECT_FALSE(isShown("m_RemainSpriteSp1"));
    EXPECT_FALSE(isShown("m_Panel1/m_RemainSpriteSp0"));
}

// The map screen entered without a map named, as the advice after a lost ladder or raid fight does, shows the furthest
// map the player has opened rather than an empty world.
TEST_F(CampaignJourney, TheMapScreenEnteredWithoutAMapShowsTheFurthest) {
    progress() = {};
    ASSERT_TRUE(launch());
    ScreenMgr::getInstance()->pushScreen(ScreenId::Map);
    awaitScreen(ScreenId::Map);
    wait(1);
    EXPECT_EQ(PanelWorld::getInstance()->getCurMapId(), 1);
    expect("m_LblMapName", "The Greenmarch");
    EXPECT_TRUE(isShown("MapPage[0]/point_1"));
}

// The campaign cleared while a page turns leaves the world empty; once the maps are known again, the turn's stop shows
// the map it stops on.
TEST_F(CampaignJourney, AWorldClearedWhileAPageTurnsShowsTheMapThatTheTurnStopsOn) {
    launchAt("2000");
    awaitGone("MsgBoxCombatLoading");
    ASSERT_TRUE(driver().awaitThat("the second map", [&] { return PanelWorld::getInstance()->getCurMapId() == 2; }));
    wait(1);
    tap("m_BtnPrev");
    campaign.reset();
    MsgMapInfo first;
    first.mapId = 1;
    sandbox().messages().push(first);
    wait(1);
    EXPECT_EQ(PanelWorld::getInstance()->getCurMapId(), 1);
    EXPECT_TRUE(isShown("MapPage[0]"));
}

// A restart forgets the maps but not where the world stood, nor what the chests showed: the map shown again opens
// where it stood without a page turn, and a chest that became ready meanwhile turns ready before the player's eyes.
TEST_F(CampaignJourney, AfterARestartTheWorldOpensWhereItStoodAndAChestReadyMeanwhileTurnsReady) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1, 1, 1});
    progress().setStars(2, {3});
    launchAt("2000");
    awaitGone("MsgBoxCombatLoading");
    ASSERT_TRUE(driver().awaitThat("the second map", [&] { return PanelWorld::getInstance()->getCurMapId() == 2; }));
    wait(1);
    ASSERT_FALSE(isShown("m_PicBonus0/m_Particle"));
    IApplication::getInstance()->restartGame({});
    progress().setStars(2, {3, 3});
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(goTo("2000"));
    const auto& scroll = dynamic_cast<const ScrollContainer&>(*PanelWorld::getInstance()->find("m_ScrollContainer"));
    EXPECT_FALSE(scroll.isTweening());
    awaitScreen(ScreenId::Map);
    bool hasSparkled = false;
    constexpr int kFrames = 40; // Past the ready chest's wait and its shake.
    for (int frame = 0; frame < kFrames; ++frame) {
        wait(0.1f);
        hasSparkled |= isShown("m_PicBonus0/m_Particle_01");
    }
    EXPECT_TRUE(hasSparkled);
    EXPECT_TRUE(isShown("m_PicBonus0/m_Particle"));
}

// An arrow tap takes the arrows and the scroll from the player's touches even when the world already stands on the
// page it asks for, so that no turn starts; the next refresh of the controls gives them back.
TEST_F(CampaignJourney, AnArrowToThePageTheWorldStandsOnHoldsTheTouchesUntilTheControlsRefresh) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1, 1, 1});
    launchAt("2000");
    awaitGone("MsgBoxCombatLoading");
    ASSERT_TRUE(driver().awaitThat("the second map", [&] { return PanelWorld::getInstance()->getCurMapId() == 2; }));
    tap("m_BtnPrev");
    wait(1);
    ASSERT_EQ(PanelWorld::getInstance()->getCurMapId(), 1);
    auto& scroll = dynamic_cast<ScrollContainer&>(*driver().find("m_ScrollContainer"));
    scroll.setScrollPosition(scroll.getPageSize().x, 0, 0);
    const auto touchables = [] {
        std::vector<std::string> found;
        for (const char* control : {"m_ScrollContainer", "m_BtnPrev", "m_BtnNext"}) {
            if (!PanelWorld::getInstance()->find(control)->hasWindowState(WINDOW_STATE_NO_TOUCH))
                found.emplace_back(control);
        }
        return found;
    };
    tap("m_BtnNext");
    wait(1);
    EXPECT_FALSE(scroll.isTweening());
    EXPECT_EQ(touchables(), std::vector<std::string>{});
    HandlerRole::getInstance()->onRoleInfoInitialized();
    wait(0.1f);
    EXPECT_EQ(touchables(), (std::vector<std::string>{"m_ScrollContainer", "m_BtnPrev", "m_BtnNext"}));
}

// A click that reaches an area of the map beside the one shown, as one in the middle of a page's turn, opens nothing:
// least of all the shown map's area of the same number.
TEST_F(CampaignJourney, AClickOnTheMapBesideOpensNothing) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1, 1});
    launchAt("2000");
    awaitGone("MsgBoxCombatLoading");
    ASSERT_TRUE(driver().awaitThat("the second map", [&] { return PanelWorld::getInstance()->getCurMapId() == 2; }));
    wait(1);
    auto* beside = dynamic_cast<RoadPoint*>(driver().find("MapPage[0]/point_1"));
    ASSERT_TRUE(beside);
    beside->dispatchEvent(ButtonEvent::BUTTON_CLICKED);
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxMission"));
}

// A card of the hidden area's gift that the card table does not know still takes the reward cell, and names nothing.
TEST_F(CampaignJourney, AHiddenAreasCardWithoutADefinitionTakesTheRewardCell) {
    progress() = {};
    progress().setStars(1, {1, 1, 1, 1, 1});
    launchAt("1000");
    constexpr int32_t kHiddenArea = 7;
    const DefineConfig::GIFT_INFO_tag* gift = DefineConfig::getInstance()->getGiftInfoById(101);
    ASSERT_TRUE(gift && !gift->items.empty());
    constexpr int32_t kUnknownCard = 999999;
    {
        const MemoryFiles unknownLast{
            {"configs/DropBoxDesc.xml",
             formatText("<root><Data><m_iID>101</m_iID><m_eItem1Type>2</m_eItem1Type>"
                        "<m_iItem1IDOrValue>#0</m_iItem1IDOrValue><m_eItem2Type>2</m_eItem2Type>"
                        "<m_iItem2IDOrValue>#1</m_iItem2IDOrValue></Data></root>",
                        gift->items[0].id, kUnknownCard)}};
        reloadDefines();
        MsgBoxAreaHide::getInstance()->setupUi(1, kHiddenArea);
    }
    reloadDefines();
    MsgBoxAreaHide::getInstance()->showModal();
    wait(0.5f);
    shot("unknown card");
    ASSERT_TRUE(isShown("MsgBoxAreaHide/m_Panel1"));
    EXPECT_EQ(driver().find("MsgBoxAreaHide/m_LblName")->getShownText(), "");
}

/// Whether the window or one below it that is visible shows the text.
bool showsText(const IWindow& window, std::string_view text) {
    return window.isVisible() &&
           (window.getShownText() == text || std::ranges::any_of(window.getChildren(), [text](const IWindow* child) {
                return showsText(*child, text);
            }));
}

// A replay's line that names no level of the campaign is refused, as a fight that cannot start is.
TEST_F(CampaignJourney, AReplayOfNoLevelOfTheCampaignIsRefused) {
    launchAt("1000");
    listReplaysOnce({{.key = 0, .name = FixedText<32>("Aldric"), .level = 9, .heroId = 101}});
    tap("MapPage[0]/point_3");
    tap("m_BtnGuide");
    ASSERT_TRUE(await("PanelFightItemEx"));
    tap("PanelFightItemEx[0]/m_ViewBtn");
    wait(1);
    awaitGone("MsgBoxCombatLoading");
    expect("MsgBoxCommon", "Combat Error");
    back();
    EXPECT_TRUE(awaitGone("MsgBoxCommon"));
    EXPECT_FALSE(isShown("MsgBoxCombatLoading"));
}

// A replay's line names its player's hero by a definition (a type times 100 plus a level): its face is the type's.
TEST_F(CampaignJourney, AReplaysLineShowsTheFaceOfItsPlayersHero) {
    launchAt("1000");
    listReplaysOnce({{.key = 1, .name = FixedText<32>("Aldric"), .level = 9, .heroId = 307},
                     {.key = 2, .name = FixedText<32>("Brisa"), .level = 9, .heroId = 3}});
    tap("MapPage[0]/point_3");
    tap("m_BtnGuide");
    ASSERT_TRUE(await("PanelFightItemEx[1]"));
    wait(0.5f);
    shot("faces");
    for (const char* line : {"PanelFightItemEx[0]/m_PicHead", "PanelFightItemEx[1]/m_PicHead"}) {
        const auto* face = dynamic_cast<const PictureCard*>(driver().find(line));
        ASSERT_NE(face, nullptr) << line;
        ASSERT_NE(face->getPieceInfo(), nullptr) << line;
        EXPECT_EQ(face->getPieceInfo()->getId(), "hero_small_portrait_003") << line;
    }
}

TEST_F(CampaignJourney, ReplaysAnotherPlayersFight) {
    const auto listReplays = [this] {
        tap("MapPage[0]/point_3");
        tap("m_BtnTab1");
        tap("m_BtnGuide");
        // The lines of the last time stay until the answer comes.
        wait(0.5f);
        await("PanelFightItemEx");
    };
    launchAt("1000");
    // None yet: the list stays empty, with no text of its own, and the box closes as usual.
    listReplaysOnce({});
    tap("MapPage[0]/point_3");
    tap("m_BtnGuide");
    wait(0.5f);
    ASSERT_TRUE(isShown("MsgBoxFightLogWnd"));
    EXPECT_FALSE(isShown("PanelFightItemEx"));
    EXPECT_FALSE(showsText(*driver().find("MsgBoxFightLogWnd"), "Nobody has left a replay of this level yet."));
    back();
    back();

    sandbox().messages().once([](Session& session, const MsgReqFightLog&) { session.send(MsgCombatError{}); });
    listReplays();
    tap("PanelFightItemEx[2]/m_ViewBtn");
    wait(1);
    awaitGone("MsgBoxCombatLoading");
    expect("MsgBoxCommon", "Combat Error");
    back();
    wait(0.5f);

    listReplays();
    expect("PanelFightItemEx[2]", "Thorn & Co");
    EXPECT_FALSE(isShown("PanelFightItemEx[2]/m_Star3"));
    tap("PanelFightItemEx[2]/m_ViewBtn");
    finishBattle();
    const auto requests = sandbox().messages().received<MsgReqFightLog>();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(std::pair(requests[1].key, requests[1].index), std::pair(1032, 2));
    EXPECT_FALSE(combat.isOwnFight());
    EXPECT_FALSE(isShown("MsgBoxMission"));
}

TEST_F(CampaignJourney, SellsTheGuidesPackOnce) {
    launchAt("1000");
    tap("m_BtnHelp");
    sandbox().messages().refuseOnce<MsgMapShopBuyReq, MsgMapShopBuyResult>(MsgMapShopBuyResult::Result::SystemError);
    tap("m_BtnBuy");
    await("MsgBoxCommon");
    back();
    const int cash = HandlerRole::getInstance()->getCash();
    tap("m_BtnBuy");
    await("MsgBoxReward");
    dismissNotices();
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 120);
    EXPECT_FALSE(driver().find("m_BtnBuy")->isEnabled());
}

TEST_F(CampaignJourney, AGuidesPackUnderWayTakesNoSecondTapUntilItsAnswerComesThoughEmpty) {
    launchAt("1000");
    tap("m_BtnHelp");
    sandbox().messages().once([](Session&, const MsgMapShopBuyReq&) {});
    tap("m_BtnBuy");
    ASSERT_EQ(numSent<MsgMapShopBuyReq>(), 1);
    EXPECT_FALSE(driver().find("m_BtnBuy")->isEnabled());

    // An answer that holds only its header tells nothing and buys nothing, yet the purchase is over.
    const int cash = HandlerRole::getInstance()->getCash();
    const std::array<uint8_t, 4> header{4, 0, MsgMapShopBuyResult::ID & 0xff, MsgMapShopBuyResult::ID >> 8};
    sandbox().messages().pushBytes(header);
    wait(0.5f);
    EXPECT_TRUE(driver().find("m_BtnBuy")->isEnabled());
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash);
}

// Each page of the guide stands a page further on than the last, one pixel past the template's place.
TEST_F(CampaignJourney, TheGuidesPagesStandAPageApartOnePixelPastTheTemplate) {
    launchAt("2000");
    awaitGone("MsgBoxCombatLoading");
    tap("m_BtnHelp");
    wait(0.5f);
    auto* container = dynamic_cast<ScrollContainer*>(driver().find("MsgBoxMapRecommend/m_ScrollContainer"));
    ASSERT_TRUE(container);
    shot("first page");
    const float pageWidth = container->getPageSize().x;
    int page = 0;
    for (const IWindow* child : container->getChildren()) {
        if (!child->isVisible())
            continue;
        // The template in the layout stands at the container's origin.
        EXPECT_EQ(child->getPosition(), (Vector3{page * pageWidth + 1, 0, 0})) << "page " << page;
        ++page;
    }
    EXPECT_GT(page, 1);
}

// A map without a guide keeps the box closed however often its help is asked for, rather than showing the pages
// built before.
TEST_F(CampaignJourney, AMapWithoutAGuideKeepsTheGuideClosedAtEveryAsking) {
    launchAt("1000");
    tap("m_BtnHelp");
    ASSERT_TRUE(await("PanelRecommend[0]"));
    back();
    ASSERT_TRUE(awaitGone("MsgBoxMapRecommend"));
    auto* guide = MapPassRecommendConfig::getInstance()->getMapRecommendByMapId(1);
    ASSERT_TRUE(guide);
    guide->mapid = 0;
    for (int asking = 0; asking < 2; ++asking) {
        tap("m_BtnHelp");
        wait(0.5f);
        EXPECT_FALSE(isShown("MsgBoxMapRecommend")) << "asking " << asking;
    }
    guide->mapid = 1;
}

TEST_F(CampaignJourney, TheGuidesLinkTakesThePlayerToTheArea) {
    launchAt("2000");
    awaitGone("MsgBoxCombatLoading");
    tap("m_BtnHelp");
    wait(0.5f);
    auto* source = dynamic_cast<RichLabel*>(driver().find("PanelRecommend[0]/m_LblCardSource"));
    ASSERT_TRUE(source);
    std::optional<Vector3> link;
    for (float x = 0; !link && x < source->getSize().x; x += 4) {
        for (float y = 0; !link && y < source->getSize().y; y += 4) {
            if (source->findElementUnderPoint({x, y, 0}))
                link = Vector3{x, y, 0};
        }
    }
    ASSERT_TRUE(link);
    driver().tapAt(source->toScreen(*link));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxMapRecommend"));
    expect("MsgBoxMission", "Raiders' Camp");
    expect("m_LblMapName", "The Greenmarch");
}

// The loading box shows the hero's stars where the layout puts them, and each call to open its gates sounds them.
TEST_F(CampaignJourney, TheLoadingBoxsStarsStandWhereTheLayoutPutsThemAndEachOpeningSounds) {
    ASSERT_TRUE(launch());
    MsgBoxCombatLoading& box = *MsgBoxCombatLoading::getInstance();
    std::vector<Vector3> laidOut;
    for (int star = 0; star < kLoadingStars; ++star)
        laidOut.push_back(box.find(formatText("m_Panel2/m_Panel/m_PanelStar/m_PicStar#0", star))->getPosition());
    box.loadingBegin();
    ASSERT_TRUE(await("MsgBoxCombatLoading"));
    wait(1);
    shot("loading");
    for (int star = 0; star < kLoadingStars; ++star)
        EXPECT_EQ(box.find(formatText("m_Panel2/m_Panel/m_PanelStar/m_PicStar#0", star))->getPosition(), laidOut[star])
            << star;

    const size_t start = LogGuard::lines().size();
    box.loadingEnd();
    wait(0.1f);
    box.loadingEnd();
    awaitGone("MsgBoxCombatLoading");
    const auto lines = LogGuard::lines();
    EXPECT_EQ(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end(),
                            [](const std::string& line) { return line.find("loading_open.mp3") != std::string::npos; }),
              2);
}

TEST_F(CampaignJourney, DownloadsTheSecondMapAndRetriesAfterAFailure) {
    const std::string route = "/android/en/maps/maps/map_002.jpg";
    const ToleratedError failures("curl downloading failed"), moreFailures("failed");
    bool isServed = false;
    const std::string picture =
        readWholeFile(sandbox().getOptions().contentFolder + "/downloads/maps/maps/map_002.jpg").value();
    sandbox().web().replace(
        route, [&](const WebRequest&) { return isServed ? WebResponse{picture} : WebResponse{.status = 404}; });
    launchAt("2020");
    await("MsgBoxCommon");
    expect("MsgBoxCommon", "map 002");
    awaitGone("MsgBoxCombatLoading");
    back();
    wait(1);
    expect("m_LblMapName", "The Greenmarch");
    EXPECT_FALSE(driver().find("m_ScrollContainer")->hasWindowState(WINDOW_STATE_NO_TOUCH));
    EXPECT_FALSE(driver().find("m_BtnNext")->isEnabled());
    tap("MapPage[0]/point_1");
    back();

    goTo("2020");
    await("MsgBoxCommon");
    awaitGone("MsgBoxCombatLoading");
    isServed = true;
    // Past half of it: five tenths, so the lights up to the sixth.
    sandbox().web().stallOnce(route, picture.size() * 11 / 20);
    tap("MsgBoxCommon/m_BtnYes");
    wait(2);
    shot("half");
    EXPECT_TRUE(isShown("MsgBoxCombatLoading"));
    EXPECT_TRUE(isShown("MsgBoxCombatLoading/m_Panel2/m_Picture6"));
    EXPECT_FALSE(isShown("MsgBoxCombatLoading/m_Panel2/m_Picture7"));
    EXPECT_EQ(PanelWorld::getInstance()->getCurMapId(), 1);
    // A refresh while the map comes in leaves the arrows and the scroll untouchable under the curtain.
    HandlerRole::getInstance()->onRoleInfoInitialized();
    wait(0.1f);
    EXPECT_TRUE(driver().find("m_ScrollContainer")->hasWindowState(WINDOW_STATE_NO_TOUCH));
    sandbox().web().resume();
    awaitGone("MsgBoxCombatLoading");
    expect("MsgBoxMission", "Viper Dunes");
    expect("m_LblMapName", "The Cinder Wastes");
}

// A map that another feature shows while a map downloads, as the day's tasks may, lets the download end: the curtain
// closes and the map that came in shows. Until then the arrows and the scroll stay untouchable.
TEST_F(CampaignJourney, AMapShownWhileAnotherDownloadsLetsTheDownloadEnd) {
    const std::string route = "/android/en/maps/maps/map_002.jpg";
    sandbox().web().stallOnce(route, 1);
    launchAt("2000");
    ASSERT_TRUE(await("MsgBoxCombatLoading"));
    wait(1);
    DailyTaskPlaces::hooks().showMap(1);
    wait(0.5f);
    EXPECT_TRUE(driver().find("m_ScrollContainer")->hasWindowState(WINDOW_STATE_NO_TOUCH));
    EXPECT_TRUE(driver().find("m_BtnNext")->hasWindowState(WINDOW_STATE_NO_TOUCH));
    sandbox().web().resume();
    EXPECT_TRUE(awaitGone("MsgBoxCombatLoading"));
    wait(1);
    expect("m_LblMapName", "The Cinder Wastes");
    EXPECT_FALSE(driver().find("m_ScrollContainer")->hasWindowState(WINDOW_STATE_NO_TOUCH));
}

// A download broken off by the loader itself closes the curtain and gives the map back to the player's touches.
TEST_F(CampaignJourney, ACancelledMapDownloadClosesTheCurtain) {
    const std::string route = "/android/en/maps/maps/map_002.jpg";
    sandbox().web().stallOnce(route, 1);
    launchAt("2020");
    ASSERT_TRUE(await("MsgBoxCombatLoading"));
    wait(1);
    ASSERT_TRUE(FileLoaderMgr::getInstance()->removeLoadingByRemoteFile(
        GameResMgr::getInstance()->getRemoteUrlForLocalFile("maps/map_002.jpg")));
    EXPECT_TRUE(awaitGone("MsgBoxCombatLoading"));
    EXPECT_FALSE(driver().find("m_ScrollContainer")->hasWindowState(WINDOW_STATE_NO_TOUCH));
    sandbox().web().resume();
}

// A restart lets go of the map that was downloading: its late failure asks nothing of the next game.
TEST_F(CampaignJourney, AMapDownloadThatFailsAfterARestartAsksNothing) {
    constexpr size_t kCutPictureBytes = 10; // The server hangs up, so the picture fails.
    const ToleratedError failures("curl downloading failed"), moreFailures("failed");
    const std::string route = "/android/en/maps/maps/map_002.jpg";
    const std::string picture =
        readWholeFile(sandbox().getOptions().contentFolder + "/downloads/maps/maps/map_002.jpg").value();
    sandbox().web().replace(route, WebResponse{.body = picture, .cutAfter = kCutPictureBytes});
    sandbox().web().stallOnce(route, kCutPictureBytes / 2);
    launchAt("2020");
    ASSERT_TRUE(await("MsgBoxCombatLoading"));
    wait(1);
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    sandbox().web().resume();
    wait(2);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_FALSE(isShown("MsgBoxCombatLoading"));
}

// A neighbour's picture that arrives after a restart builds no page of the last game's campaign.
TEST_F(CampaignJourney, ANeighbourArrivingAfterARestartBuildsNoPage) {
    sandbox().web().stallOnce("/android/en/maps/maps/map_002.jpg", 1);
    launchAt("1010");
    wait(1);
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    const IWindow& scroll = *PanelWorld::getInstance()->find("m_ScrollContainer");
    const size_t numChildren = scroll.getChildren().size();
    sandbox().web().resume();
    wait(2);
    EXPECT_EQ(scroll.getChildren().size(), numChildren);
}

// A doubling event marks what a fight doubled for that fight's notices; a gain told of once the player has left the
// fight, from elsewhere, shows no such mark.
TEST_F(CampaignJourney, AFightsDoubledCashMarksNoGainToldOfAfterIt) {
    progress().doubleMarks[MAP_AREA_FIGHT_RESULT_tag::DoubleCash] = 1;
    forceOutcome(sandbox(), true);
    launchAt("1050");
    startFight();
    finishBattle();
    ASSERT_FALSE(isShown("MsgBoxReward")) << "the level has no prize to tell of";

    MsgMoneyTreeShakeRes shaken;
    shaken.coins = 500;
    server().push(shaken);
    ASSERT_TRUE(await("MsgBoxReward/m_PanelCash"));
    wait(0.5f); // Until it has slid in.
    EXPECT_FALSE(isShown("MsgBoxReward/m_PanelCash/m_DoubleCash")) << "the money tree's coins were not doubled";
}

// A gain told of while the fight's result stands, without marks of its own, waits behind the result and carries the
// fight's doubling.
TEST_F(CampaignJourney, AGainToldOfWhileTheFightsResultStandsShowsTheFightsDoubledCash) {
    progress().doubleMarks[MAP_AREA_FIGHT_RESULT_tag::DoubleCash] = 1;
    forceOutcome(sandbox(), true);
    launchAt("1050");
    startFight();
    combat.setView(nullptr);
    await("MsgBoxCombatLoading");
    driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
    awaitGone("MsgBoxCombatLoading");
    wait(1);
    ASSERT_TRUE(combat.getCombatData()) << "the result stands";

    MsgMoneyTreeShakeRes shaken;
    shaken.coins = 500;
    server().push(shaken);
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxReward")) << "the notice covers the result";
    back();
    ASSERT_TRUE(await("MsgBoxReward/m_PanelCash"));
    wait(0.5f); // Until it has slid in.
    shot("doubledAfterTheResult");
    EXPECT_TRUE(isShown("MsgBoxReward/m_PanelCash/m_DoubleCash"));
}

// A fight whose start is lost to a break in the connection leaves the campaign free for the next one: the request
// times out behind the spinner, the game starts again, and the reset frees the fight request.
TEST_F(CampaignJourney, AFightLostToABreakBlocksNothing) {
    launchAt("1050");
    sandbox().messages().once([](Session&, const MsgMapAreaStartFight&) {});
    startFight();
    wait(1);
    server().cut();
    ASSERT_TRUE(driver().awaitThat("the question about the break", [this] {
        return isShown("m_LblMessage") && driver().text("m_LblMessage").find("Reconnect?") != std::string::npos;
    }));
    wait(0.1f);
    for (; isShown("MsgBoxCommon/m_BtnYes"); wait(0.2f))
        tap("MsgBoxCommon/m_BtnYes");
    // Longer than the battle's own patience, in case the break left it waiting: no restart comes, and nothing holds
    // the next fight.
    {
        const ToleratedError given("no battle script has come");
        wait(BattleATL::kSecondsToAnswer + 1);
    }
    dismissBoxes();
    ASSERT_TRUE(goTo("1050"));
    awaitScreen(ScreenId::Map);
    startFight();
    EXPECT_EQ(numSent<MsgMapAreaStartFight>(), 2);
}

} // namespace
} // namespace qf
