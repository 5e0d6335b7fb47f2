#include "game/common/view/VykScreen.h"

#include "base/Log.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Dialogs.h"
#include "game/common/model/IApplication.h"

namespace qf {

VykScreen::VykScreen(ScreenId id) : m_screenId(id) {
    setId("m_vykScreen");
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
    if (!ScreenMgr::getInstance()->popScreen())
        showExitDialog();
    return true;
}

void VykScreen::showExitDialog() {
    confirm(tr("Do you want to leave the game?"), {this, [] { IApplication::getInstance()->endGame(); }}, {.title = tr("Exit")});
}

} // namespace qf
