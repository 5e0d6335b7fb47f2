#pragma once

#include "hosts/desktop/Options.h"

#include <memory>

namespace qf {

class Engine;
class GlWindow;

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

    /// After a successful launch.
    GlWindow& window() { return *m_window; }

private:
    void runInteractively();
    void runUnattended();
    bool runScript();
    void forwardWindowEvents();

    Options m_options;
    Engine& m_engine;
    std::unique_ptr<GlWindow> m_window;
};

} // namespace qf
