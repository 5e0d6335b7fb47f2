/*
 * Plays music while the loading screen is up, asks the renderer to recycle after the screen has
 * gone, and takes the Back key for itself while passing over other keys.
 */
#include "game/loading/view/ScreenLoading.h"

#include "base/Log.h"
#include "game/common/model/SoundMgr.h"
#include "gui/render/IRenderSystem.h"

namespace qf {

void ScreenLoading::onPreEnterScreen() {
    SoundMgr::getInstance()->playBgm("sound/lobby/main_theme_2.mp3");
}

void ScreenLoading::onPreExitScreen() {
    SoundMgr::getInstance()->stopBgm();
}

void ScreenLoading::onPostExitScreen() {
    IRenderSystem::getInstance()->requestRecycling();
}

bool ScreenLoading::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return false;
    logDebug("Loading KEY_CODE_BACK is pressed.");
    return true;
}

} // namespace qf
