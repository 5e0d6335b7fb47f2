#include "platform/engine/GlWindow.h"

#include "base/Log.h"
#include "platform/engine/GlTexture.h"
#include "platform/gl/Gl.h"

#include <SDL.h>

namespace qf {
namespace {

constexpr char kOffscreenDriver[] = "offscreen";
constexpr int kGlesVersion = 2;
constexpr int kColorBits = 8;
constexpr int kDepthBits = 16;

void chooseSurfaceFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
}

/// Video stays up until the process ends, because GL drivers leak when they are unloaded.
bool startVideo(bool headless) {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that SDL makes of Ctrl-C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    if (!headless && SDL_strcmp(SDL_GetCurrentVideoDriver(), kOffscreenDriver) == 0)
        logInfo("there is no display: drawing off screen, where nothing is seen; set DISPLAY to show a window");
    chooseSurfaceFormat();
    return SDL_GL_LoadLibrary(nullptr) == 0;
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::open(const GlWindowOptions& options) {
    if (!startVideo(options.headless)) {
        logError("cannot start video: %s", SDL_GetError());
        return nullptr;
    }

    std::unique_ptr<GlWindow> window(new GlWindow);
    window->m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                         options.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window->m_window) {
        logError("cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    window->m_offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), kOffscreenDriver) == 0;
    return window->createContext() ? std::move(window) : nullptr;
}

GlWindow::~GlWindow() {
    deleteContext();
    if (m_window)
        SDL_DestroyWindow(m_window);
}

PixelSize GlWindow::size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

void GlWindow::present() {
    // A swap to a display waits for it, so the driver never runs more than a frame or two ahead of its drawing. Off
    // screen the surface is a pixel buffer whose swap does nothing: the driver would queue frame after frame for its
    // drawing threads, each holding its commands and their memory, the more the busier the machine. So off screen
    // each frame is drawn before the next begins.
    if (m_offscreen)
        gl.Finish();
    SDL_GL_SwapWindow(m_window);
}

bool GlWindow::recreateContext() {
    deleteContext();
    return createContext();
}

bool GlWindow::createContext() {
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
        logError("cannot create an OpenGL ES 2 context: %s", SDL_GetError());
    return m_context != nullptr;
}

void GlWindow::deleteContext() {
    if (!m_context)
        return;
    GlTexture::forgetAll();
    SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
}

} // namespace qf
