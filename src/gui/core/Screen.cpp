#include "gui/core/Screen.h"

#include "base/math/UiMath.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {

Screen::Screen() : m_deviceSize(CoordinateUtil::getDeviceSizeInDesignSpace()), m_transitionId(ActionMgr::genId()) {
    setSize(m_deviceSize);
    CoordinateUtil::centerWindow(this);
    // Entry and exit are heard at the next update: a screen that is left in the frame it was entered hears of its
    // entry after it has been left, and what it subscribes to then must end too.
    registerEvent(WindowEvent::PRE_EXIT_SCREEN, this, &Screen::onExitHeard);
    // Registered first, so heard first: the listeners after it hear the same event in the same update.
    registerEvent(WindowEvent::POST_ENTER_SCREEN, this, &Screen::onEntryHeard);
}

void Screen::onEntryHeard() {
    m_entering = false;
}

void Screen::onExitHeard() {
    endWhileShown();
}

void Screen::startEnter(std::string_view action, const DynamicAttribute& arguments) {
    m_arguments = arguments;
    fitToDevice();
    endPlayedTransition();
    resetAnimation();
    dispatchEvent(WindowEvent::PRE_ENTER_SCREEN);
    m_entering = true;
    playTransition(action, &Screen::onEnterAnimEnd);
}

void Screen::startExit(std::string_view action) {
    endPlayedTransition();
    endWhileShown();
    resetAnimation();
    dispatchEvent(WindowEvent::PRE_EXIT_SCREEN);
    playTransition(action, &Screen::onExitAnimEnd);
}

ActionPtr Screen::createAction(std::string_view name, ActionId id) {
    return ActionParser::getInstance()->loadFromId(this, name, id);
}

void Screen::playTransition(std::string_view name, void (Screen::*onEnd)()) {
    if (ActionPtr action = createAction(name, m_transitionId)) {
        m_transitionEnd = onEnd;
        action->registerEvent(ActionEvent::ACTION_STOPPED, this, &Screen::onTransitionStopped);
        ActionMgr::getInstance()->runAction(std::move(action));
    } else {
        m_transitionEnd = nullptr;
        (this->*onEnd)();
    }
}

void Screen::onTransitionStopped(const ActionEvent& event) {
    // The stop is heard at the next update, when another transition may have begun: each hears only its own.
    if (!ActionMgr::getInstance()->isLatest(event))
        return;
    if (const auto onEnd = std::exchange(m_transitionEnd, nullptr))
        (this->*onEnd)();
}

void Screen::endPlayedTransition() {
    // A transition that has played out, though its stop is not heard yet, ends before the next one begins.
    if (m_transitionEnd && !isAnimate())
        (this->*std::exchange(m_transitionEnd, nullptr))();
}

void Screen::endTransition() {
    const auto onEnd = std::exchange(m_transitionEnd, nullptr);
    resetAnimation();
    if (onEnd)
        (this->*onEnd)();
}

bool Screen::isAnimate() const {
    return ActionMgr::getInstance()->isActionRunning(m_transitionId);
}

void Screen::resetAnimation() {
    // A transition cut short never ends, so no end of an entry is to be heard.
    if (ActionMgr::getInstance()->removeActionById(m_transitionId)) {
        m_transitionEnd = nullptr;
        m_entering = false;
    }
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
