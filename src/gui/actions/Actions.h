#pragma once

// Short words for building trees of actions:
//
//     m_hintActionId = act::run(act::sequence(act::delay(2), act::alphaTo(m_LblHint, 1, 0, 0.3f),
//                                             act::call(this, &PanelMap::onHintFaded)));

#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/actions/CompositeActions.h"
#include "gui/actions/ControlActions.h"
#include "gui/actions/Tweens.h"

namespace qf {
class Particle;
class Sprite;
} // namespace qf

namespace qf::act {

/// Runs the action under the id, or else under its own or a fresh one, and returns that. Null gives kNoAction.
ActionId run(ActionPtr action, ActionId id = kNoAction);
ActionPtr eased(ActionPtr action, TWEEN_TYPE family, EASE_TYPE ease);

/// The action file of that name, or the one that the window's layout names. Null if there is none.
ActionPtr load(IWindow* window, std::string_view name);
ActionPtr load(IWindow* window);

ActionPtr moveTo(IWindow* window, const Vector3& start, const Vector3& end, float duration);
ActionPtr moveBy(IWindow* window, const Vector3& offset, float duration);
/// Alike on every axis.
ActionPtr scaleTo(IWindow* window, float begin, float end, float duration);
ActionPtr alphaTo(IWindow* window, float from, float to, float duration);
ActionPtr show(IWindow* window, bool visible = true);
/// Shows the sprite and plays it that many times, until it stops.
ActionPtr play(Sprite* sprite, int loops);
/// Starts the particle effect, and takes no time.
ActionPtr play(Particle* particle);
ActionPtr delay(float seconds);
ActionPtr loop(ActionPtr child, int repeat = ActionLoop::kForever);

template <class Receiver, HandlerOf<Receiver, ActionEvent> Function>
ActionPtr call(Receiver* receiver, Function function) {
    return std::make_unique<ActionCallback>(receiver, std::move(function));
}

/// Null children are left out.
template <class... Children>
std::unique_ptr<ActionSequeue> sequence(Children&&... children) {
    auto group = std::make_unique<ActionSequeue>();
    (group->addAction(std::forward<Children>(children)), ...);
    return group;
}

template <class... Children>
std::unique_ptr<ActionCombine> combine(Children&&... children) {
    auto group = std::make_unique<ActionCombine>();
    (group->addAction(std::forward<Children>(children)), ...);
    return group;
}

} // namespace qf::act
