/*
 * Finds where windows lie on the screen by adding up positions along their parents, and places
 * them by solving the same sum backwards. Centring on a target and changing parents both build on
 * that pair. Nothing is cached, so each call reads the parents as they are now.
 */
#include "gui/core/CoordinateUtil.h"

#include "gui/core/IWindow.h"
#include "gui/core/UiSystem.h"

namespace qf {

Vector3 CoordinateUtil::getScreenPosition(const IWindow* window) {
    if (!window)
        return {};
    Vector3 position = window->getPosition();
    // A window's scroll shifts its children, not itself, so its own is left out: at 10 in a root
    // at 100 scrolled by 30 it lies at 80.
    for (const IWindow* ancestor = window->getParent(); ancestor; ancestor = ancestor->getParent())
        position += ancestor->getPosition() - ancestor->getScrollPosition();
    return position;
}

Vector3 CoordinateUtil::getScreenPositionCenter(const IWindow* window) {
    return window ? getScreenPosition(window) + window->getSize() / 2 : Vector3{};
}

void CoordinateUtil::setScreenPosition(IWindow* window, const Vector3& position) {
    // The sum above solved for the window's own position: 80 - 100 + 30 gives 10 again.
    if (const IWindow* parent = window ? window->getParent() : nullptr)
        window->setPosition(position - getScreenPosition(parent) + parent->getScrollPosition());
}

bool CoordinateUtil::centerWindow(IWindow* window, bool x, bool y, bool z) {
    if (!window)
        return false;
    const IWindow* parent = window->getParent();
    const Vector3& room = parent ? parent->getSize() : UiSystem::getInstance()->getDesignSize();
    const Vector3 centered = (room - window->getSize()) / 2;
    const Vector3& current = window->getPosition();
    window->setPosition({x ? centered.x : current.x, y ? centered.y : current.y, z ? centered.z : current.z});
    return true;
}

void CoordinateUtil::centerToTarget(IWindow* window, const IWindow* target) {
    if (window && target)
        setScreenPosition(window, getScreenPositionCenter(target) - window->getSize() / 2);
}

void CoordinateUtil::shiftLayer(IWindow* window, IWindow* newParent, int index) {
    // Read before addChild changes the parents the sum runs over. If addChild refuses, the window
    // is not repositioned.
    const Vector3 position = getScreenPosition(window);
    if (newParent && newParent->addChild(window, index))
        setScreenPosition(window, position);
}

IWindow* CoordinateUtil::getTopWindow(IWindow* window) {
    while (window && window->getParent())
        window = window->getParent();
    return window;
}

std::string CoordinateUtil::getWindowPath(const IWindow* window) {
    if (!window)
        return {};
    return window->getParent() ? getWindowPath(window->getParent()) + '.' + window->getId() : window->getId();
}

} // namespace qf
