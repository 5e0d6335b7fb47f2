#pragma once

#include "game/common/view/PanelScreen.h"

#include <optional>
#include <utility>

namespace qf {

/// Whether the screen stands anywhere on the stack of screens, as an editor below another screen does.
bool isScreenOnStack(ScreenId screen);
/// Goes back from the current screen.
void leaveCurrentScreen();

/// The way out of a deck editor that a mode opens on a screen of its own. The editor leaves with a reason, and its
/// caller hears it once the screen is gone: a screen pushed over the editor leaves it waiting below.
template <class Reason>
class EditorExit {
public:
    explicit EditorExit(ScreenId screen) : m_screen(screen) {}

    /// For a new caller.
    void begin() { m_reason = Reason::None; }
    void leave(Reason reason) {
        m_reason = reason;
        leaveCurrentScreen();
    }
    /// In onPostExitScreen: the reason, once the editor has left the stack (None if it went without one); nothing
    /// while it waits below another screen.
    std::optional<Reason> takeReason() {
        if (isScreenOnStack(m_screen))
            return std::nullopt;
        return std::exchange(m_reason, Reason::None);
    }

private:
    ScreenId m_screen;
    Reason m_reason = Reason::None;
};

/// The screen of an editor that a mode opens: the back key goes to the editor, which asks before it lets the player
/// go.
template <class Panel, ScreenId Id>
struct EditorScreen : PanelScreen<Panel, Id> {
protected:
    bool onKeyPressed(KEY_CODE key) override { return key != KEY_CODE::Back && VykScreen::onKeyPressed(key); }
};

} // namespace qf
