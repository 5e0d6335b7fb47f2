#include "game/loading/view/ScreenLoading.h"

#include "base/Log.h"
#include "gui/render/IRenderSystem.h"

namespace qf {

void ScreenLoading::onPreEnterScreen() {
    // TODO(sound): loop "sound/lobby/main_theme_2.mp3" on music layer 0
}

void ScreenLoading::onPreExitScreen() {
    // TODO(sound): stop music layer 0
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
