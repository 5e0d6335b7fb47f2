/*
 * Journeys through the ways out of the game: the back key on the last screen, the loading screen's
 * reset button and a package list that fails to download. Each launches the game, brings up a
 * question in MsgBoxCommon, answers it or puts another in its place, and checks whether the game
 * has asked to end or a running time line has survived. The short waits let the answer take effect
 * before the checks read it.
 */
#include "app/startup/LoadRemotePackageATL.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/VykScreen.h"
#include "game/loading/view/LoadingMgr.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/JourneyTest.h"
#include "timeline/RootTimeLine.h"

namespace qf {
namespace {

using LeavingJourney = JourneyTest;

struct BareScreen final : VykScreen {
    BareScreen() : VykScreen(ScreenId::LaunchMinor) {}
    bool initialize() override { return true; }
    void terminate() override {}
};

TEST_F(LeavingJourney, TheBackKeyOnTheLastScreenAsksBeforeLeaving) {
    ASSERT_TRUE(launch());
    // Added before the reset, which names the screen by its id alone.
    ScreenMgr::getInstance()->addScreen(makeScreen<BareScreen>());
    ScreenMgr::getInstance()->reset(ScreenId::LaunchMinor);
    awaitScreen(ScreenId::LaunchMinor);

    // Its link opens the edition's page on leaving and leaves the question up; its close button is the way to stay.
    back();
    tap("MsgBoxCommon/m_BtnUrl");
    wait(0.1f);
    expect("MsgBoxCommon", "Do you want to leave the game?");
    EXPECT_THAT(LogGuard::lines(), testing::Contains(testing::HasSubstr("not opened in this run: " +
                                                                        sandbox().web().getUrl(Sandbox::kExitPage))));
    shot("asked");
    tap("MsgBoxCommon/m_BtnClose");
    wait(0.1f);
    EXPECT_FALSE(isShown("MsgBoxCommon") || hasAskedToEnd());
    // The first press brings the question up and the second dismisses it, so neither a box nor a
    // request to end may remain.
    back();
    back();
    wait(0.1f);
    EXPECT_FALSE(isShown("MsgBoxCommon") || hasAskedToEnd()) << "and so is the back key";

    back();
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.1f);
    EXPECT_TRUE(hasAskedToEnd());
}

TEST_F(LeavingJourney, TheLoadingScreenRestartsOnlyOnYes) {
    ASSERT_TRUE(launch());
    LoadingMgr::getInstance()->showLoadingScreen();
    // A delay of 99 far outlasts the waits of 0.1, so the handle can turn false only because the
    // restart dropped the time line, not because it ran out.
    const Handle<TimeLine> flow =
        RootTimeLine::getInstance()->addSubTimeLine(std::make_unique<TimeLine>(), {.delay = 99});

    tap("m_BtnReset");
    tap("MsgBoxCommon/m_BtnNo");
    wait(0.1f);
    EXPECT_TRUE(flow);

    tap("m_BtnReset");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.1f);
    EXPECT_FALSE(flow);
    EXPECT_TRUE(awaitGame());
}

TEST_F(LeavingJourney, APackageListThatCannotBeDownloadedOffersARetryOrTheExit) {
    // Written before the launch, which reads it and must come up without a package list for the
    // step below to fetch.
    folder().write("data/remote_package.xml", "<broken");
    const ToleratedError list("remote_package.xml");
    ASSERT_TRUE(launch());
    ASSERT_FALSE(GameResMgr::getInstance()->isRemotePackageLoaded());
    sandbox().web().replace("/android/*", WebResponse{"<broken"});
    const Handle<TimeLine> step = RootTimeLine::getInstance()->addSubTimeLine(
        std::make_unique<LoadRemotePackageATL>(LoadRemotePackageATL::Source::ContentServer));

    await("MsgBoxCommon");
    expect("MsgBoxCommon", "Downloading patch file failed");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.1f);
    // The server's reply is still broken, so the retry fails too and the question returns: one
    // request from the step's start and one from Yes make 2.
    await("MsgBoxCommon");
    EXPECT_EQ(sandbox().web().received("/android/*").size(), 2);
    EXPECT_TRUE(step && !hasAskedToEnd());
    tap("MsgBoxCommon/m_BtnNo");
    wait(0.1f);
    EXPECT_TRUE(hasAskedToEnd());
}

// Another question taking the retry question's place is no Yes: the game ends rather than wait for ever.
TEST_F(LeavingJourney, AnotherQuestionInPlaceOfThePackageListRetryEndsTheGame) {
    folder().write("data/remote_package.xml", "<broken");
    const ToleratedError list("remote_package.xml");
    ASSERT_TRUE(launch());
    sandbox().web().replace("/android/*", WebResponse{"<broken"});
    RootTimeLine::getInstance()->addSubTimeLine(
        std::make_unique<LoadRemotePackageATL>(LoadRemotePackageATL::Source::ContentServer));
    await("MsgBoxCommon");
    expect("MsgBoxCommon", "Downloading patch file failed");
    // No button of the retry question is tapped, so the end can come only from its being
    // displaced.
    confirm("Another question", {});
    wait(0.1f);
    EXPECT_TRUE(hasAskedToEnd());
}

} // namespace
} // namespace qf
