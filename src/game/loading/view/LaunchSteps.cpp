/*
 * Runs a launch screen as one timeline step: the start pushes it, updates go on until its first
 * child panel is done or missing, and a stop or an abort pops it.
 */
#include "game/loading/view/LaunchSteps.h"

#include "game/common/view/ScreenMgr.h"
#include "game/loading/view/LaunchScreens.h"

namespace qf {

void LaunchScreenATL::onStart() {
    ScreenMgr::getInstance()->showForeground(true);
    ScreenMgr::getInstance()->pushScreen(m_screen);
}

bool LaunchScreenATL::onInternalUpdate(float /*dt*/) {
    const VykScreen* screen = ScreenMgr::getInstance()->getScreenById(m_screen);
    const auto* panel = screen ? dynamic_cast<const PanelLaunch*>(screen->getChildByIndex(0)) : nullptr;
    return panel && !panel->isDone();
}

void LaunchScreenATL::leave() {
    ScreenMgr::getInstance()->popScreen();
    ScreenMgr::getInstance()->showForeground(true);
}

void ScreenLaunchImageATL::onStart() {
    m_elapsed = 0;
    // The base start shows the foreground, so hiding it has to come afterwards.
    LaunchScreenATL::onStart();
    ScreenMgr::getInstance()->showForeground(false);
}

} // namespace qf
