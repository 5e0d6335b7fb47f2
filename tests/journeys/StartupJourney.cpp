#include "app/Quillfen.h"
#include "base/StringBuilder.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/common/view/ScreenMgr.h"
#include "game/loading/view/LoadingMgr.h"
#include "gui/controls/Picture.h"
#include "gui/core/UiSystem.h"
#include "gui/render/IRenderSystem.h"
#include "gui/style/BitmapStyle.h"
#include "gui/style/ImageInfo.h"
#include "gui/style/PieceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"
#include "tests/support/SlowFileLayer.h"
#include "timeline/RootTimeLine.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

namespace qf {
namespace {

using testing::ElementsAre;

/// The path of the image that a picture on the current screen shows.
std::string imageOf(Driver& driver, std::string_view picture) {
    const auto* shown = dynamic_cast<const Picture*>(driver.find(picture));
    const PieceInfo* piece = shown ? shown->getPieceInfo() : nullptr;
    return piece && piece->getImageInfo() ? piece->getImageInfo()->getPath() : std::string();
}

/// Whether a shown window in the tree of `window` draws a piece of the image file at `path` as its picture or its
/// background.
bool drawsImage(const IWindow& window, const std::string& path) {
    if (!window.isVisible())
        return false;
    const auto isOfImage = [&path](const PieceInfo* piece) {
        return piece && piece->getImageInfo() && piece->getImageInfo()->getPath() == path;
    };
    const auto* picture = dynamic_cast<const Picture*>(&window);
    const auto* background = dynamic_cast<const BitmapStyle*>(window.getBgStyle());
    if ((picture && isOfImage(picture->getPieceInfo())) ||
        (background && isOfImage(background->getPieceInfo(IStyle::STATE::Normal))))
        return true;
    return std::ranges::any_of(window.getChildren(), [&](const IWindow* child) { return drawsImage(*child, path); });
}

bool holdsTexture(const std::string& path) {
    const ITexture* texture = IRenderSystem::getInstance()->findTexture(path);
    return texture && texture->hasTexState(TextureState::Created);
}

class StartupJourney : public JourneyTest {
protected:
    ScreenMgr& screens = *ScreenMgr::getInstance();
    Quillfen& application = *Quillfen::getInstance();
};

TEST_F(StartupJourney, TheLaunchImageGivesWayToTheLoadingScreen) {
    ASSERT_TRUE(start());
    const IWindow& sidePicture = *UiSystem::getInstance()->getForegroundWindow()->find("m_PicRight");
    const float place = sidePicture.getPosition().x;
    wait(1.9f);
    EXPECT_FLOAT_EQ(sidePicture.getPosition().x, place + sidePicture.getWidth());
    back();
    EXPECT_TRUE(isShown("ScreenLaunchImage"));
    wait(0.2f);
    EXPECT_EQ(screens.getCurScreenId(), ScreenId::Loading);

    expect("m_LblLoading", "Loading... ");
    EXPECT_THAT(driver().text("m_LblTips"), testing::EndsWith("."));
    EXPECT_FALSE(driver().find("m_BtnReset")->isEnabled());
    driver().awaitThat("the assets", [&] { return application.areResourcesLoaded(); });
    EXPECT_TRUE(driver().find("m_BtnReset")->isEnabled());
    EXPECT_TRUE(awaitGame());
    wait(0.2f);
    EXPECT_FLOAT_EQ(sidePicture.getPosition().x, place);
}

TEST_F(StartupJourney, ALaunchScreenThatFailsToStartIsLeftOutAndTheGameGoesOn) {
    // A download in the data folder stands in for the packaged layout.
    const std::filesystem::path layout = folder().path("data") + "/ui/huds/loading3.ui";
    std::filesystem::create_directories(layout.parent_path());
    std::ofstream(layout) << "<Panel";
    const ToleratedError broken("");
    ASSERT_TRUE(start());
    EXPECT_TRUE(awaitGame());
    EXPECT_EQ(screens.getCurScreenId(), ScreenId::Lobby);
}

// Unlike the image, a notice has no time of its own: its step would wait on a screen that cannot finish.
TEST_F(StartupJourney, ANoticeThatFailsToStartIsLeftOutAndTheGameGoesOn) {
    edition.language = LANGUAGES::Japanese;
    const std::filesystem::path layout = folder().path("data") + "/ui/huds/japan_publisher.ui";
    std::filesystem::create_directories(layout.parent_path());
    std::ofstream(layout) << "<Panel";
    const ToleratedError broken("");
    ASSERT_TRUE(start());
    EXPECT_EQ(screens.getScreenById(ScreenId::LaunchPublisher), nullptr);
    EXPECT_TRUE(awaitGame());
    EXPECT_EQ(screens.getCurScreenId(), ScreenId::Lobby);
}

// With nothing to play, a notice has nothing to wait for.
TEST_F(StartupJourney, ANoticeWhoseLayoutNamesNoActionIsDoneAtOnce) {
    edition.language = LANGUAGES::Japanese;
    const std::filesystem::path layout = folder().path("data") + "/ui/huds/japan_publisher.ui";
    std::filesystem::create_directories(layout.parent_path());
    std::ofstream(layout) << R"(<Panel id="publisher" width="960" height="640"><Panel id="m_Panel"/></Panel>)";
    ASSERT_TRUE(start());
    EXPECT_TRUE(awaitScreen(ScreenId::LaunchMinor));
}

TEST_F(StartupJourney, TheLoadingScreensPicturesLeaveOnceTheLobbyIsDrawn) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(
        driver().awaitThat("the loading screen", [&] { return screens.getCurScreenId() == ScreenId::Loading; }));
    driver().awaitThat("the assets", [&] { return application.areResourcesLoaded(); });
    const std::set loadingImages{imageOf(driver(), "m_PicBg"), imageOf(driver(), "m_PicLogo")};
    ASSERT_EQ(loadingImages.size(), 2U);
    ASSERT_FALSE(loadingImages.contains(""));
    ASSERT_TRUE(holdsTexture(*loadingImages.begin()));

    ASSERT_TRUE(awaitGame());
    wait(0.2f);
    // Once the lobby is drawn, only a picture that the lobby shows too is still held.
    const IWindow& lobby = *screens.getScreenById(ScreenId::Lobby);
    for (const std::string& image : loadingImages) {
        if (!drawsImage(lobby, image))
            EXPECT_FALSE(holdsTexture(image)) << image;
    }
    // Drawn again, the loading screen loads its pictures again.
    LoadingMgr::getInstance()->showLoadingScreen();
    ASSERT_TRUE(driver().awaitThat("the loading pictures", [&] {
        return holdsTexture(imageOf(driver(), "m_PicBg")) && holdsTexture(imageOf(driver(), "m_PicLogo"));
    }));
}

TEST_F(StartupJourney, TheJapaneseEditionAsksForConsentOnlyUntilItIsGiven) {
    edition.language = LANGUAGES::Japanese;
    ASSERT_TRUE(start());
    await("ScreenLaunchPublisher");
    await("ScreenLaunchMinor");
    await("ScreenLaunchProvision");
    tap("m_BtnNo");
    tap("m_BtnOk");
    back();
    EXPECT_TRUE(hasAskedToEnd());

    quit();
    ASSERT_TRUE(start());
    await("ScreenLaunchProvision");
    tap("m_BtnYes");
    EXPECT_TRUE(awaitGame());

    EXPECT_TRUE(relaunch());
    EXPECT_EQ(screens.getScreenById(ScreenId::LaunchProvision), nullptr);
}

TEST_F(StartupJourney, ARestartClosesEverythingAndLoadsNoAssetsAgain) {
    ASSERT_TRUE(launch());
    const std::vector<ScreenId> made = screens.getScreenIds();
    open(ScreenId::LaunchImage);
    LoadingMgr::getInstance()->showProgressDialog();
    const Handle<TimeLine> flow =
        RootTimeLine::getInstance()->addSubTimeLine(std::make_unique<TimeLine>(), {.delay = 99});

    application.restartGame({});
    driver().runFrame();
    EXPECT_FALSE(flow);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_THAT(screens.getStack(), ElementsAre(ScreenId::Loading));
    EXPECT_TRUE(awaitGame());
    EXPECT_EQ(screens.getScreenIds(), made);
}

TEST_F(StartupJourney, ARestartDuringLoadingWaitsForTheAssets) {
    ASSERT_TRUE(start());
    const auto chain = [] { return RootTimeLine::getInstance()->getSubTimeLinesByName("StartGameATL").at(0); };
    const Handle<TimeLine> firstChain = chain();
    application.restartGame({.relogin = true});
    wait(1);
    EXPECT_TRUE(firstChain);

    driver().awaitThat("the first chain to be dropped", [&] { return !firstChain; });
    EXPECT_TRUE(application.areResourcesLoaded());
    EXPECT_NE(chain(), nullptr);
    EXPECT_TRUE(awaitGame());
}

// The tables after it are left unloaded, and the game comes up without them.
TEST_F(StartupJourney, ABrokenTableIsNamedAndLoadingGoesOn) {
    folder().write("data/configs/FilterChar.xml", "<broken");
    const ExpectedError error("initialize config failed FilterCharConfig");
    ASSERT_TRUE(launch());
    EXPECT_TRUE(application.areResourcesLoaded());
    EXPECT_EQ(screens.getCurScreenId(), ScreenId::Lobby);
    EXPECT_EQ(error.count(), 1);
}

TEST_F(StartupJourney, WithoutADeploymentThereIsNoGame) {
    sandbox();
    folder().write("deployment.json", "{}");
    const ExpectedError error("The deployment file is bad");
    EXPECT_FALSE(start());
}

TEST_F(StartupJourney, ABusyDiskHoldsUpNoFrameOnTheWayToTheLobby) {
    // The first launch stores the session that the second signs in with, and stores again.
    ASSERT_TRUE(launch());
    quit();
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // Long enough that a frame which waited for it stands apart from the slowest frame of a machine loaded many
    // times over (1.5 s, seen under the sanitizers at a load of three per core).
    constexpr Milliseconds kSync{3000};
    const SlowFileLayer device({.sync = std::chrono::duration_cast<std::chrono::microseconds>(kSync)});
    ASSERT_TRUE(start());
    // A frame is timed from after the driver has waited for the pictures loading in the background, which is the
    // driver's own wait, to the next.
    auto frameStart = std::chrono::steady_clock::now();
    Milliseconds longest{0};
    driver().setBeforeFrame([&] {
        longest = std::max<Milliseconds>(longest, std::chrono::steady_clock::now() - frameStart);
        sandbox().settle();
        Engine::getInstance()->images().waitUntilIdle();
        frameStart = std::chrono::steady_clock::now();
    });
    ASSERT_TRUE(awaitGame());
    EXPECT_GT(device.syncs(), 0);
    EXPECT_EQ(device.syncsOnOwnThread(), 0);
    // A frame that waited for the device would take a whole sync at the least.
    EXPECT_LT(longest, kSync);
    quit(); // Its loaders write through the slow device too.
}

TEST_F(StartupJourney, TheProgressDialogBlocksAtOnceButShowsOnlyAfterItsDelay) {
    edition.environment = ENVIRONMENT::PreAlpha;
    ASSERT_TRUE(launch());
    LoadingMgr& loading = *LoadingMgr::getInstance();
    EXPECT_TRUE(loading.showProgressDialog({.delay = 1}));
    wait(0.9f);
    EXPECT_TRUE(isShown("PanelProgress"));
    EXPECT_FALSE(isShown("m_PicCircle"));

    EXPECT_FALSE(loading.showProgressDialog({.delay = 1, .message = "<1001>"}));
    wait(0.2f);
    expect("PanelProgress", "<1001>");
    EXPECT_TRUE(loading.hideProgressDialog());
    EXPECT_FALSE(isShown("PanelProgress"));
}

TEST_F(StartupJourney, TheRestartButtonServesOnceTheAssetsHaveLoaded) {
    ASSERT_TRUE(launch());
    LoadingMgr& loading = *LoadingMgr::getInstance();
    loading.showLoadingScreen();
    const struct {
        int32_t percentage;
        bool canRestart;
    } cases[] = {{0, false}, {48, false}, {49, true}, {96, true}, {30, false}, {60, true}};
    for (const auto& [percentage, canRestart] : cases) {
        loading.setLoadingProgress(percentage);
        expect("m_LblLoading", formatText("Loading... #0%", percentage));
        EXPECT_EQ(driver().find("m_BtnReset")->isEnabled(), canRestart) << percentage;
    }
}

TEST_F(StartupJourney, TheBattleLoadingBoxLightsATenthAStepAndKeepsTheBackKey) {
    ASSERT_TRUE(launch());
    MsgBoxCombatLoading& box = *MsgBoxCombatLoading::getInstance();
    box.loadingBegin();
    wait(1);
    constexpr int32_t kStepsPerGate = MsgBoxCombatLoading::kNumSteps / 2;
    const auto numLit = [this] {
        int32_t lit = 0;
        for (int32_t light = 1; light <= MsgBoxCombatLoading::kNumSteps; ++light)
            lit +=
                isShown(formatText("MsgBoxCombatLoading/m_Panel#0/m_Picture#1", light <= kStepsPerGate ? 1 : 2, light));
        return lit;
    };
    const struct {
        int32_t step;
        int32_t lit;
    } cases[] = {// A new box stands on the first step: it lights once the step moves.
                 {0, 0}, {9, 10}, {-1, 1}, {0, 1}, {5, 6}, {10, 10}, {12, 10}, {3, 4}};
    for (const auto& [step, lit] : cases) {
        box.loadingProgress(step);
        EXPECT_EQ(numLit(), lit) << step;
    }

    back();
    wait(1);
    EXPECT_TRUE(isShown("MsgBoxCombatLoading")) << "a device's back key does not break off a battle that loads";
    box.loadingEnd();
    driver().awaitThat("the gates to open", [this] { return !isShown("MsgBoxCombatLoading"); });
}

} // namespace

} // namespace qf
