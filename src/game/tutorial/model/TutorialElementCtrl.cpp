/*
 * Finds the window named by the path and applies both flags to it within one call of play; without
 * a window the step logs an error and does not run.
 */
#include "game/tutorial/model/TutorialElementCtrl.h"

#include "base/Log.h"
#include "game/tutorial/model/TutorialWindowPath.h"
#include "gui/core/IWindow.h"

namespace qf {

std::unique_ptr<ITutorialElement> TutorialElementCtrl::clone() const {
    return std::make_unique<TutorialElementCtrl>(*this);
}

IWindow* TutorialElementCtrl::getTargetWindow() const {
    // An empty path would name a whole layer.
    return controlPath.empty() ? nullptr : findTutorialWindowModalFirst(controlPath);
}

bool TutorialElementCtrl::internalPlay() {
    IWindow* target = getTargetWindow();
    if (!target) {
        logError("Can not find window, path = %s", controlPath.c_str());
        return false;
    }
    logDebug("target from outside id=%s, class=%s", target->getId().c_str(), target->getRtti()->getClsName());
    target->setVisible(visible);
    target->setWindowState(WINDOW_STATE_ENABLED, enabled);
    // The end is reported before play returns, and comes last because the receiver may drop this
    // element.
    notifyEnd();
    return true;
}

} // namespace qf
