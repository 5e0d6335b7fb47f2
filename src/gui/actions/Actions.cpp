/*
 * Builds single actions as owning pointers, so that calls nest into trees, and hands a finished
 * tree to ActionMgr through run. The factories pass nothing to the manager themselves. Loading by
 * name or by window is left to ActionParser.
 */
#include "gui/actions/Actions.h"

#include "base/math/UiMath.h"
#include "gui/animation/PlayActions.h"

namespace qf::act {

ActionId run(ActionPtr action, ActionId id) {
    if (!action)
        return kNoAction;
    // A fresh id is drawn only if both the argument and the action have none. A tree from load
    // already has one and keeps it.
    if (id == kNoAction)
        id = action->getId() == kNoAction ? ActionMgr::genId() : action->getId();
    // Set before runAction, which records the new run under the id that it finds on the action.
    action->setId(id);
    ActionMgr::getInstance()->runAction(std::move(action));
    return id;
}

ActionPtr eased(ActionPtr action, TWEEN_TYPE family, EASE_TYPE ease) {
    // Null passes through, so the result of a failed load can be wrapped without a check.
    if (action)
        action->setTween(family, ease);
    return action;
}

ActionPtr load(IWindow* window, std::string_view name) {
    return ActionParser::getInstance()->loadFromId(window, name);
}

ActionPtr load(IWindow* window) {
    return ActionParser::getInstance()->loadFromWindow(window);
}

ActionPtr moveTo(IWindow* window, const Vector3& start, const Vector3& end, float duration) {
    return std::make_unique<ActionMoveTo>(window, start, end, duration);
}

ActionPtr moveBy(IWindow* window, const Vector3& offset, float duration) {
    return std::make_unique<ActionMoveBy>(window, offset, duration);
}

ActionPtr scaleTo(IWindow* window, float begin, float end, float duration) {
    return std::make_unique<ActionScaleTo>(window, UiMath::VEC3_ONE * begin, UiMath::VEC3_ONE * end, duration);
}

ActionPtr alphaTo(IWindow* window, float from, float to, float duration) {
    return std::make_unique<ActionAlphaTo>(window, from, to, duration);
}

ActionPtr show(IWindow* window, bool visible) {
    return std::make_unique<ActionVisibleWindow>(window, visible);
}

ActionPtr play(Sprite* sprite, int loops) {
    return std::make_unique<ActionPlaySpriteFromInstance>(sprite, loops);
}

ActionPtr play(Particle* particle) {
    return std::make_unique<ActionPlayParticleFromInstance>(particle);
}

ActionPtr delay(float seconds) {
    return std::make_unique<ActionDelay>(seconds);
}

ActionPtr loop(ActionPtr child, int repeat) {
    // The loop is given its child's window, because ActionMgr compares windows with the root
    // action only. A null child gives a null window.
    IWindow* window = child ? child->getTargetWindow() : nullptr;
    return std::make_unique<ActionLoop>(window, std::move(child), repeat);
}

} // namespace qf::act
