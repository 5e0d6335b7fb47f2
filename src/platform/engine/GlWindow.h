#pragma once

#include "platform/engine/PixelSize.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace qf {

struct GlWindowOptions {
    PixelSize size{960, 640};
    /// Draws off screen, so that no display is needed. The first window of a process decides for all.
    bool headless = true;
    std::string title = "Quillfen";
};

/// A window, real or off screen, with an OpenGL ES 2 context that is current on the opening thread.
/// A host that brings its own context needs none.
class GlWindow {
public:
    /// Null, with the reason logged, when no context can be had.
    static std::unique_ptr<GlWindow> open(const GlWindowOptions& options = {});

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    /// The size of the drawing surface.
    PixelSize size() const;
    /// Shows the frame that was drawn.
    void present();
    /// Replaces the context with an empty one, as a phone does to an application in the background.
    /// Engine::contextRecreated must follow.
    bool recreateContext();

private:
    GlWindow() = default;
    bool createContext();
    void deleteContext();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    /// Drawn into a pixel buffer that no display shows.
    bool m_offscreen = false;
};

} // namespace qf
