/*
 * Launches the game on the engine's singletons with a stubbed GL and one small layout held in
 * memory, then drives it by hand: frames, background switches, typed text, keyboard notices and
 * queued messages. The fixture starts AppLifecycle through the engine and undoes the launch after
 * each test, because engine, configuration and message handlers are singletons that live on into
 * the next one. The table tests skip the launch and work on Quillfen directly, so they initialise
 * Config first and call terminate() themselves.
 */
#include "app/AppLifecycle.h"

#include "app/LayerMain.h"
#include "app/Quillfen.h"
#include "app/lists/Lists.h"
#include "app/startup/AssetsLoadingATL.h"
#include "game/activity/model/MonoPolyConfig.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "net/IMsgMgr.h"
#include "net/local/ApplicationMessages.h"
#include "platform/edition/Config.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil_Engine.h"
#include "platform/gl/GlStub.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "timeline/ProxyTimeLine.h"
#include "timeline/RootTimeLine.h"

namespace qf {
namespace {

class AppTest : public testing::Test {
protected:
    AppTest() {
        FileUtil_Engine::getInstance()->mount(QF_CONTENT_DIR, "");
        m_files.emplace().add("box.ui", R"(<Panel width="960" height="640">
                                               <Panel id="box" y="500" width="200" height="40"/>
                                           </Panel>)");
    }
    // The members go only after this body, so the files in memory and the GL stub are still there
    // while the engine stops.
    ~AppTest() override {
        m_engine.stop();
        Config::getInstance()->clear();
        // The handlers outlive the game's end; the next launch stands for a new process, which holds none of their
        // subscriptions.
        for (IMsgHandler* handler : listHandlers())
            IMsgMgr::getInstance()->unsubscribeMessage(handler);
    }

    // The window is twice the 960 by 640 of box.ui in each direction, which the keyboard test's
    // numbers depend on.
    bool launch() { return m_engine.start(std::make_unique<AppLifecycle>("box.ui"), {1920, 1280}); }
    // Goes through the current screen, so it needs a launch() that succeeded.
    IWindow* box() const { return m_ui.getCurrentScreen()->getChildByIndex(0)->findChildById("box"); }

    GlStub m_gl;
    std::optional<MemoryFiles> m_files;
    Engine& m_engine = *Engine::getInstance();
    UiSystem& m_ui = *UiSystem::getInstance();
};

TEST_F(AppTest, ABadStyleListStopsTheLaunch) {
    m_files->add("ui/styles/ColorStyleList.style", "<broken");
    const ExpectedError error("ColorStyleList.style"), detail("malformed XML");
    EXPECT_FALSE(launch());
    EXPECT_FALSE(m_engine.layer());
    EXPECT_THAT(LogGuard::lines(), testing::Contains("VYK initialize failed"));
}

TEST_F(AppTest, TimeIsCappedAndStandsStillInTheBackground) {
    ASSERT_TRUE(launch());
    std::vector<float> steps;
    m_ui.scheduleUpdate(0, box(), [&](const SystemEvent& event) { steps.push_back(event.elapsed); });

    m_engine.runFrame(0.1f);
    m_engine.enterBackground();
    m_engine.runFrame(0.1f);
    m_engine.enterForeground();
    m_engine.runFrame(0.5f);
    // The frame run in the background adds no step, and the 0.5 seconds after it come out as the
    // cap: three frames, two entries.
    EXPECT_THAT(steps, testing::ElementsAre(0.1f, LayerMain::kMaxFrameSeconds));
}

TEST_F(AppTest, TheReturnKeyEndsTextEntry) {
    ASSERT_TRUE(launch());
    EXPECT_EQ(m_engine.layer()->getEditBoxHeight(), 0);
    m_ui.setInputWindow(box());
    m_engine.insertText("a");
    EXPECT_EQ(m_ui.getInputWindow(), box());
    m_engine.insertText("\n");
    EXPECT_EQ(m_ui.getInputWindow(), nullptr);
}

// The loading step starts the tables a slice at a time: with no time to spare, one a call, in their order, until all
// have started; a second pass has nothing left to do.
TEST_F(AppTest, TheTablesStartInSlicesOfTheLoadingFrames) {
    Config::getInstance()->initialize({}, {.language = LANGUAGES::English});
    Quillfen& application = *Quillfen::getInstance();
    const size_t tables = listTables().size();
    // Starts at 1 because the call that answers Done starts the last table but is not counted in
    // the loop: three tables would give two Pending and one Done.
    size_t calls = 1;
    while (application.initializeSomeConfigs(0) == Quillfen::Progress::Pending)
        ++calls;
    EXPECT_EQ(calls, tables);
    EXPECT_EQ(application.initializeSomeConfigs(0), Quillfen::Progress::Done);
    application.terminate();
}

// The loading step starts every table on its first frame.
TEST_F(AppTest, TheTablesStepStartsThemAllOnItsFirstFrame) {
    Config::getInstance()->initialize({}, {.language = LANGUAGES::English});
    Quillfen& application = *Quillfen::getInstance();
    AssetsLoadingATL loading(LoadingStatus::LoadTables);
    loading.begin();
    loading.update(0);
    EXPECT_TRUE(loading.isEnded());
    EXPECT_EQ(application.initializeSomeConfigs(0), Quillfen::Progress::Done);
    application.terminate();
}

// A table that fails leaves those after it unstarted, and the end still reaches them all.
TEST_F(AppTest, AFailedTableStopsTheStartsButNotTheEnd) {
    Config::getInstance()->initialize({}, {.language = LANGUAGES::English});
    m_files->add("configs/FilterChar.xml", "<broken");
    MonoPolyConfig& last = *MonoPolyConfig::getInstance();
    constexpr int kNotTheTables = 99;
    // A value that starting the table would overwrite, so finding it intact shows that the starts
    // did not get this far.
    last.FreeTickets = kNotTheTables;
    Quillfen& application = *Quillfen::getInstance();
    {
        const ExpectedError error("initialize config failed FilterCharConfig");
        EXPECT_FALSE(application.initializeConfigs());
        // After the failure nothing is left pending, and the error count of 1 shows that this call
        // does not try the broken table again.
        EXPECT_EQ(application.initializeSomeConfigs(0), Quillfen::Progress::Done);
        EXPECT_EQ(error.count(), 1);
    }
    EXPECT_EQ(last.FreeTickets, kNotTheTables) << "started";
    application.terminate();
    // terminate() puts back the value of a fresh MonoPolyConfig even though this table was not
    // started.
    EXPECT_EQ(last.FreeTickets, MonoPolyConfig().FreeTickets);
}

TEST_F(AppTest, OnlyOnIosTheUiMakesWayForTheKeyboard) {
    ASSERT_TRUE(launch());
    m_ui.setInputWindow(box());
    m_engine.layer()->keyboardWillShow({600, 600});
    EXPECT_EQ(m_ui.getOffsetPos().y, 0);

    Config::getInstance()->clear();
    Config::getInstance()->initialize({}, {.platform = DEVICE_PLATFORM::Ios});
    m_engine.layer()->keyboardWillShow({600, 600});
    // At scale 2 the keyboard's 600 pixels cover 300 of the layout's 640 units, so its top is at
    // 340. The box ends at 500 + 40 = 540, and 340 - 540 gives -200.
    EXPECT_EQ(m_ui.getOffsetPos().y, -200);
    m_engine.layer()->keyboardWillHide();
    EXPECT_EQ(m_ui.getOffsetPos().y, 0);
}

// A step sees what the frame's messages changed, and the windows see what the step did, in that same frame.
TEST_F(AppTest, AFrameDeliversTheMessagesThenRunsTheTimelinesThenTheUi) {
    ASSERT_TRUE(launch());
    std::vector<std::string> order;
    IEventDispatcher listener;
    IMsgMgr& messages = *IMsgMgr::getInstance();
    messages.subscribeMessage(MsgLocRestartGame::ID, {&listener, [&](const IMsg&) { order.emplace_back("message"); }});
    messages.addDispatchMessage(std::make_unique<MsgLocRestartGame>());
    RootTimeLine::getInstance()->addSubTimeLine(proxyStep("step", &listener, [&] { order.emplace_back("timeline"); }));
    m_ui.scheduleUpdate(0, box(), [&](const SystemEvent&) { order.emplace_back("ui"); });

    m_engine.runFrame(0.1f);
    EXPECT_THAT(order, testing::ElementsAre("message", "timeline", "ui"));
    // The subscription holds the address of a local and a lambda that refers to order, so it must
    // go before both do.
    messages.unsubscribeMessage(&listener);
}

} // namespace
} // namespace qf
