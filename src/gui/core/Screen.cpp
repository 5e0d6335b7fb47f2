#include "gui/core/Screen.h"

#include "base/math/UiMath.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {

Screen::Screen() : m_deviceSize(CoordinateUtil::getDeviceSizeInDesignSpace()) {
    // TODO(actions): take an id for the enter and exit actions from ActionMgr::genId
    setSize(m_deviceSize);
    CoordinateUtil::centerWindow(this);
}

void Screen::startEnter(std::string_view /*action*/, const DynamicAttribute& arguments) {
    m_arguments = arguments;
    fitToDevice();
    resetAnimation();
    dispatchEvent(WindowEvent::PRE_ENTER_SCREEN);
    // TODO(actions): if createAction(action, id) gives one, run it and call this on its ACTION_STOPPED instead
    onEnterAnimEnd();
}

void Screen::startExit(std::string_view /*action*/) {
    endWhileShown();
    resetAnimation();
    dispatchEvent(WindowEvent::PRE_EXIT_SCREEN);
    // TODO(actions): if createAction(action, id) gives one, run it and call this on its ACTION_STOPPED instead
    onExitAnimEnd();
}

bool Screen::isAnimate() const {
    // TODO(actions): ask ActionMgr::isActionRunning
    return false;
}

void Screen::resetAnimation() {
    // TODO(actions): ActionMgr::removeActionById
    setScale(UiMath::VEC3_ONE);
    setColorScale(UiMath::VEC4_ONE);
    CoordinateUtil::centerWindow(this);
}

void Screen::fitToDevice() {
    const Vector3 before = std::exchange(m_deviceSize, CoordinateUtil::getDeviceSizeInDesignSpace());
    // A screen that was given a size of its own keeps it.
    if (m_deviceSize == before || getSize() != before)
        return;
    for (IWindow* child : getChildren())
        child->setPosition(child->getPosition() + (m_deviceSize - before) / 2);
    setSize(m_deviceSize);
    CoordinateUtil::centerWindow(this);
}

void Screen::onEnterAnimEnd() {
    dispatchEvent(WindowEvent::POST_ENTER_SCREEN);
}

void Screen::onExitAnimEnd() {
    dispatchEvent(WindowEvent::POST_EXIT_SCREEN);
}

} // namespace qf
