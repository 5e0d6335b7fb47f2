#pragma once

#include "game/common/model/ScreenId.h"
#include "gui/core/Screen.h"

namespace qf {

/// A page of the game. ScreenMgr makes each once, and keeps it. Most are a PanelScreen.
class VykScreen : public Screen {
public:
    QF_RTTI(VykScreen, Screen);

    explicit VykScreen(ScreenId id);
    ~VykScreen() override;

    ScreenId getScreenId() const { return m_screenId; }

    /// Builds the content, during loading.
    virtual bool initialize() = 0;
    /// Called when the program ends, also on a screen that was never initialised.
    virtual void terminate() = 0;
    /// Forgets the session. Called for a restart, and again before the lobby is entered.
    virtual void reset() {}

    /// Asks whether to leave the game.
    void showExitDialog();

protected:
    // The first of each pair runs as the transition begins, and the second when it has ended.
    virtual void onPreEnterScreen() {}
    virtual void onPostEnterScreen() {}
    virtual void onPreExitScreen() {}
    virtual void onPostExitScreen() {}

    /// The back key goes back one screen, or offers to leave the game.
    bool onKeyPressed(KEY_CODE key) override;

private:
    const ScreenId m_screenId;
};

} // namespace qf
