#include "hosts/desktop/DesktopApp.h"

#include "app/AppLifecycle.h"
#include "hosts/desktop/WindowEvents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil_Engine.h"
#include "platform/engine/GlWindow.h"
#include "platform/engine/ImageCache.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace qf {
namespace {

constexpr double kUnattendedSeconds = 1;

void showErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace

DesktopApp::DesktopApp(Options options) : m_options(std::move(options)), m_engine(*Engine::getInstance()) {}

DesktopApp::~DesktopApp() {
    m_engine.stop();
}

bool DesktopApp::launch() {
    FileUtil_Engine::getInstance()->mount(m_options.assetsFolder, m_options.dataFolder);
    m_window = GlWindow::open({.size = m_options.size, .headless = m_options.headless});
    return m_window && m_engine.start(std::make_unique<AppLifecycle>(m_options.layoutFile), m_window->size());
}

bool DesktopApp::run() {
    // TODO(driver): play the script
    if (m_options.headless)
        runUnattended();
    else
        runInteractively();
    return true;
}

void DesktopApp::runInteractively() {
    using Clock = std::chrono::steady_clock;

    m_engine.setMessageBoxHandler(showErrorBox);
    while (!m_engine.isEnding()) {
        const auto nextFrame = Clock::now() + std::chrono::duration<double>(m_engine.frameInterval());
        forwardWindowEvents();
        if (!m_engine.isPaused()) {
            m_engine.runFrame();
            m_window->present();
        }
        std::this_thread::sleep_until(nextFrame);
    }
}

void DesktopApp::runUnattended() {
    for (double time = 0; time < kUnattendedSeconds && !m_engine.isEnding(); time += m_engine.frameInterval()) {
        m_engine.images().waitUntilIdle();
        m_engine.runFrame(static_cast<float>(m_engine.frameInterval()));
    }
}

void DesktopApp::forwardWindowEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        forwardWindowEvent(event, m_engine);
}

} // namespace qf
