/*
 * Tests the desktop game from its options to its window. The fixture launches a headless
 * DesktopApp on a temporary data folder, feeds it SDL events through forwardWindowEvent, and reads
 * the effect from the driver's frames, from files or from a Probe window. The engine and the
 * message handlers are shared by the whole process, so each test has to take its own game down
 * before the next one launches.
 */
#include "hosts/desktop/DesktopApp.h"

#include "app/lists/Lists.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "hosts/desktop/WindowEvents.h"
#include "hosts/desktop/driver/Driver.h"
#include "net/IMsgMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GlWindow.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/TempFolder.h"

#include <SDL_events.h>

#include <csignal>
#include <filesystem>

namespace qf {
namespace {

/// Takes all input, and notes it.
class Probe : public IWindow {
public:
    std::vector<Vector3> touches;
    std::string typed;

private:
    void onTouchBegin(const Vector3& point) override { touches.push_back(point); }
    void onTouchEnd(const Vector3& point) override { touches.push_back(point); }
    void onChar(std::string_view text) override { typed += text; }
    // Returning true claims the key, so it goes no further than the probe.
    bool onKeyPressed(KEY_CODE key) override {
        typed += key == KEY_CODE::Back ? "<back>" : "<menu>";
        return true;
    }
};

class DesktopAppTest : public testing::Test {
protected:
    ~DesktopAppTest() override {
        // The game must end before its handlers lose their subscriptions, and while m_folder,
        // which holds its data, still exists.
        m_app.reset();
        // The handlers outlive the game's end; the next launch stands for a new process, which holds none of their
        // subscriptions.
        for (IMsgHandler* handler : listHandlers())
            IMsgMgr::getInstance()->unsubscribeMessage(handler);
    }

    // Overrides the caller's headless flag and both folders, so a test sets only what it is about.
    // A false result means that the launch failed.
    bool launch(Options options) {
        options.headless = true;
        options.assetsFolder = QF_CONTENT_DIR;
        options.dataFolder = m_folder.path("data");
        return m_app.emplace(options).launch();
    }

    void send(const SDL_Event& event) { forwardWindowEvent(event, m_engine); }

    TempFolder m_folder;
    Engine& m_engine = *Engine::getInstance();
    std::optional<DesktopApp> m_app;
};

TEST(Options, ReadsASizeAndRefusesNonsense) {
    const auto parse = [](const char* size) { return parseOptions(3, std::array{"quillfen", "--size", size}.data()); };
    EXPECT_EQ(std::get<Options>(parse("1280x720")).size, (PixelSize{1280, 720}));
    // In turn: no height, zero, negative, not a number, and too large. Each must give a nonzero
    // int in place of Options.
    for (const char* size : {"1280", "0x0", "-5x10", "axb", "99999x10"})
        EXPECT_THAT(parse(size), testing::VariantWith<int>(testing::Ne(0))) << size;
}

TEST(Options, KeepsTheDataFolderAbsolute) {
    const auto dataFolder = [](const char* folder) {
        return std::get<Options>(parseOptions(3, std::array{"quillfen", "--data", folder}.data())).dataFolder;
    };
    EXPECT_EQ(dataFolder("saves"), (std::filesystem::current_path() / "saves").string());
    EXPECT_EQ(dataFolder("/tmp/saves"), "/tmp/saves");
}

TEST_F(DesktopAppTest, TheSampleLooksTheSameAfterALostContext) {
    ASSERT_TRUE(launch({.size = {1024, 768}, .layoutFile = "ui/Sample.ui"}));
    const Image before = m_app->driver().frame();
    // A frame of a single colour would equal another blank one, and the comparison below would
    // then prove nothing.
    EXPECT_FALSE(before == Image(before.size(), before.pixel(0, 0)));

    // The new context comes first and the engine is told afterwards, since what it rebuilds has to
    // go into the new context.
    ASSERT_TRUE(m_app->window().recreateContext());
    m_engine.contextRecreated();
    EXPECT_TRUE(m_app->driver().frame() == before);
}

TEST_F(DesktopAppTest, AScriptPlaysUpToItsFirstFailure) {
    const std::string script =
        "shot " + m_folder.path("first.png") + "\ntap absent\nshot " + m_folder.path("second.png");
    ASSERT_TRUE(
        launch({.size = {96, 64}, .scriptFile = m_folder.write("play.txt", script), .layoutFile = "ui/Sample.ui"}));
    // The one failure is expected to log both the window that was not found and the script that
    // asked for it. The run stops there, so the second shot is never taken.
    const ExpectedError window("absent"), line("play.txt");
    EXPECT_FALSE(m_app->run());
    EXPECT_NE(m_folder.read("first.png"), "");
    EXPECT_EQ(m_folder.read("second.png"), "");
}

TEST_F(DesktopAppTest, AHeadlessGameWithoutPicturesStillEndsOnSigterm) {
    ASSERT_TRUE(launch({.size = {96, 64}, .layoutFile = "ui/Sample.ui", .stubGraphics = true}));
    struct sigaction action{};
    // With a null new action, sigaction changes nothing and only reports the current handler.
    // SIG_DFL means that the signal ends the process by itself.
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

TEST_F(DesktopAppTest, AMissingLayoutFailsTheLaunch) {
    const ExpectedError error("absent.ui");
    EXPECT_FALSE(launch({.layoutFile = "absent.ui"}));
}

TEST_F(DesktopAppTest, MouseAndKeyboardReachAWindowAfterAResize) {
    ASSERT_TRUE(launch({.layoutFile = m_folder.write("empty.ui", R"(<Panel width="960" height="640"/>)")}));
    auto* probe = UiSystem::getInstance()->getCurrentScreen()->getChildByIndex(0)->createChild<Probe>();
    probe->setSize({960, 640, 0});

    // At half the scale, with 60 spare pixels on either side.
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED, .data1 = 600, .data2 = 320}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 99, .y = 99}});
    // The 960x640 layout fits 600x320 at a scale of 0.5 and is 480 wide, which leaves 60 on the
    // left. So x = (70 - 60) / 0.5 = 20 and y = 20 / 0.5 = 40. The right button before it leaves
    // no touch.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 70, .y = 20}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 80, .y = 30}});
    EXPECT_THAT(probe->touches, testing::ElementsAre(Vector3{20, 40, 0}, Vector3{40, 60, 0}));

    send({.text = {.type = SDL_TEXTINPUT, .text = "ñ"}});
    // Backspace reaches the window as the character \b through onChar, while Escape arrives as the
    // Back key.
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    // A held key repeats; the repeat must not count as a second Back.
    send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_EQ(probe->typed, "ñ\b<back>");
}

} // namespace
} // namespace qf
