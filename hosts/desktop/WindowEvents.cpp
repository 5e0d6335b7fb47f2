/*
 * Translates SDL events into engine calls, with the left mouse button as the one finger.
 * forwardWindowEvent picks a helper or a direct call by event type and ignores other types. No
 * state is kept between events, so press, motion and release are tied together only by the shared
 * finger id.
 */
#include "hosts/desktop/WindowEvents.h"

#include "platform/engine/Engine.h"

#include <SDL_events.h>

namespace qf {
namespace {

constexpr int kMouseFinger = 0;

void forwardButton(const SDL_MouseButtonEvent& button, Engine& engine) {
    if (button.button != SDL_BUTTON_LEFT)
        return;
    const auto x = static_cast<float>(button.x);
    const auto y = static_cast<float>(button.y);
    if (button.type == SDL_MOUSEBUTTONDOWN)
        engine.touchBegan(kMouseFinger, x, y);
    else
        engine.touchEnded(kMouseFinger, x, y);
}

void forwardKey(const SDL_KeyboardEvent& key, Engine& engine) {
    // Ahead of the repeat check, so that holding Backspace goes on deleting.
    if (key.keysym.sym == SDLK_BACKSPACE)
        engine.deleteBackward();
    if (key.repeat) // holding Esc must not close box after box
        return;
    switch (key.keysym.sym) {
    case SDLK_ESCAPE: engine.keyPressed(Key::Back); break;
    case SDLK_F1: engine.keyPressed(Key::Menu); break;
    // Enter brings no SDL_TEXTINPUT event, so the line break is inserted here.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: engine.insertText("\n"); break;
    default: break;
    }
}

void forwardWindowChange(const SDL_WindowEvent& window, Engine& engine) {
    switch (window.event) {
    // SDL sends this for size changes by the program as well as by the user, unlike
    // SDL_WINDOWEVENT_RESIZED.
    case SDL_WINDOWEVENT_SIZE_CHANGED: engine.resize({window.data1, window.data2}); break;
    case SDL_WINDOWEVENT_MINIMIZED: engine.enterBackground(); break;
    // A minimised window may come back straight to its maximised state, so either event ends the
    // background.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: engine.enterForeground(); break;
    default: break;
    }
}

} // namespace

void forwardWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: forwardButton(event.button, engine); break;
    case SDL_MOUSEMOTION:
        engine.touchMoved(kMouseFinger, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
    case SDL_KEYDOWN: forwardKey(event.key, engine); break;
    case SDL_TEXTINPUT: engine.insertText(event.text.text); break;
    case SDL_WINDOWEVENT: forwardWindowChange(event.window, engine); break;
    case SDL_QUIT: engine.end(); break;
    default: break;
    }
}

} // namespace qf
