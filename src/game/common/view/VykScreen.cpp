/*
 * Connects the enter and exit events of a screen to its overridable handlers, and gives the back
 * key its meaning. The key first tries ScreenMgr's stack and falls back to the exit question,
 * whose answer arrives through a callback.
 */
#include "game/common/view/VykScreen.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/IApplication.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/ScreenMgr.h"

namespace qf {

VykScreen::VykScreen(ScreenId id) : m_screenId(id) {
    setId("m_vykScreen");
    // These pointers name virtual members, so the override of a derived screen runs, although they
    // are registered before that part of the object is constructed.
    registerEvent(WindowEvent::PRE_ENTER_SCREEN, this, &VykScreen::onPreEnterScreen);
    registerEvent(WindowEvent::POST_ENTER_SCREEN, this, &VykScreen::onPostEnterScreen);
    registerEvent(WindowEvent::PRE_EXIT_SCREEN, this, &VykScreen::onPreExitScreen);
    registerEvent(WindowEvent::POST_EXIT_SCREEN, this, &VykScreen::onPostExitScreen);
}

VykScreen::~VykScreen() {
    logDebug("release screen %d", static_cast<int>(m_screenId));
}

bool VykScreen::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return false;
    // A false answer means that nothing was popped, as on the bottom screen.
    if (!ScreenMgr::getInstance()->popScreen())
        showExitDialog();
    return true;
}

void VykScreen::showExitDialog() {
    const auto onAnswer = [](const MsgBoxEvent& answer) {
        if (answer.button == MsgBoxEvent::Yes)
            IApplication::getInstance()->endGame();
        else if (answer.button == MsgBoxEvent::Link)
            HandlerCommon::getInstance()->hooks.openExitPage();
    };
    // Link is offered but left out of closeMask, so opening the exit page is not among the answers
    // that close the box.
    MsgBoxCommon::getInstance()->ask({.message = tr("Do you want to leave the game?"),
                                      .title = tr("Exit"),
                                      .buttons = MsgBoxEvent::Yes | MsgBoxEvent::Close | MsgBoxEvent::Link,
                                      .closeMask = MsgBoxEvent::Yes | MsgBoxEvent::Close},
                                     {this, onAnswer});
}

} // namespace qf
