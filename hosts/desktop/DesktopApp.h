#pragma once

#include "hosts/desktop/Options.h"
#include "hosts/desktop/services/DesktopHost.h"

#include <memory>

namespace qf {

class Driver;
class Engine;
class GlStub;
class GlWindow;
class ManualClock;
class SharedClockFile;

/// The game in a desktop window, or off screen. There is one at a time, and the game ends with it.
class DesktopApp {
public:
    explicit DesktopApp(Options options);
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;
    ~DesktopApp();

    /// Opens the window and starts the game. False, with the reason logged, on failure.
    bool launch();
    /// Plays the script if there is one, else runs until the game or the player ends it.
    bool run();

    bool isRestartWanted() const { return m_host.isRestartWanted(); }
    DesktopHost& host() { return m_host; }

    /// After a successful launch with real graphics.
    GlWindow& window() { return *m_window; }
    /// Only when headless or scripted, which also puts the game on a manual clock.
    Driver& driver() { return *m_driver; }

private:
    void runInteractively();
    bool runScript();

    Options m_options;
    DesktopHost m_host;
    Engine& m_engine;
    /// Before the clock that keeps its time there.
    std::unique_ptr<SharedClockFile> m_sharedClock;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<Driver> m_driver;
    std::unique_ptr<GlWindow> m_window;
    std::unique_ptr<GlStub> m_glStub;
};

} // namespace qf
