/*
 * Implements actions that play a sprite or sound, set a window value, or change something over
 * time. The one-step actions do their work in their update and stop at once. The timed ones get a
 * progress value and compute the state for it from a start and an end, so no error builds up
 * between steps. Most of them look up their target window again at each step and do nothing when
 * it is gone.
 */
#include "game/common/view/GameActions.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "game/common/model/SoundMgr.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Mesh.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteData.h"
#include "gui/controls/Label.h"
#include "gui/core/CoordinateUtil.h"
#include "loader/TextureProviderMgr.h"

namespace qf {

ActionPlaySprite::ActionPlaySprite(IWindow* window, std::string file, const Options& options, ActionId id)
    : IAction(window, id), m_file(std::move(file)), m_options(options) {}

void ActionPlaySprite::update(float) {
    // Once made, a sprite that has been destroyed ends the effect rather than having it played again.
    const bool hasMadeSprite = m_sprite.getId() != kNoDispatcher;
    // The sprite is made at the first update, not in the constructor, so an action that waits its
    // turn shows nothing.
    if (IWindow* window = getTargetWindow(); window && !hasMadeSprite)
        createSprite(*window);
    // Also ends the action in its first step when there is no window or the sprite did not start.
    if (!m_sprite || !m_sprite->isPlaying())
        stop();
}

void ActionPlaySprite::createSprite(IWindow& window) {
    auto* sprite = window.createChild<Sprite>();
    m_sprite = sprite;
    sprite->setSpriteState(Sprite::HiddenWhenStopped, true);
    sprite->setSpriteState(Sprite::PlainColor, m_options.isUntinted);
    sprite->setWindowState(WINDOW_STATE_DRAW_LAST, m_options.isOnTop);
    sprite->setTouchable(false);
    const std::string group(SpriteData::kTextureGroup);
    if (!sprite->setSpriteData(m_file, TextureProviderMgr::getTextureProviderBySpriteDataFile(m_file, group)))
        logError("play sprite file failed %s", m_file.c_str());

    // The action may be dropped while an event is on its way. With the manager as receiver, that is no error.
    const Callback<const SpriteEvent&> relay(this, &ActionPlaySprite::onSpriteEvent);
    // Registered before the start, so that events raised while the sprite starts are heard too.
    sprite->registerEvent(SpriteEvent::ANIMATION_KEY, ActionMgr::getInstance(), relay);
    sprite->registerEvent(SpriteEvent::STOP, ActionMgr::getInstance(), relay);
    CoordinateUtil::centerToTarget(sprite, &window);
    sprite->start(m_options.loops);
}

// True only while the sprite plays without an end of its own, as an endless loop does. Before the
// sprite is made, and after it is gone, the answer is false.
bool ActionPlaySprite::isSteady() const {
    const Sprite* sprite = m_sprite.get();
    return sprite && sprite->isPlaying() && !sprite->isPlayingToAnEnd();
}

// Serves both the destructor and a rewind. The handle is emptied as well, because the update makes
// a new sprite only while the handle has no id.
void ActionPlaySprite::removeSprite() {
    if (Sprite* sprite = m_sprite.get(); sprite && sprite->getParent())
        sprite->getParent()->removeChild(sprite);
    m_sprite.reset();
}

// A stop goes to its own hook and raises no ACTION_KEY. For a key, the listeners of the action
// hear it before the hook of the subclass runs.
void ActionPlaySprite::onSpriteEvent(const SpriteEvent& event) {
    if (event.is(SpriteEvent::STOP))
        return doSpriteStop(event);
    raise(ActionEvent::ACTION_KEY, event.key);
    doSpriteKey(event);
}

void ActionPlaySound::update(float) {
    SoundMgr::getInstance()->playEffect(m_file);
    stop();
}

// The tween takes a start and a change, not an end: from 0.25 to 1 it is given 0.75.
ActionMeshUvMoveTo::ActionMeshUvMoveTo(Mesh* mesh, const Vector2& start, const Vector2& end, float duration,
                                       ActionId id)
    : Tween(mesh, start, end - start, duration, id) {}

void ActionMeshUvMoveTo::apply(float progress) {
    if (auto* mesh = dynamic_cast<Mesh*>(getTargetWindow()))
        mesh->setTexOffset(valueAt(progress));
}

void ActionSetWindowParameter::update(float) {
    if (IWindow* window = getTargetWindow()) {
        switch (m_type) {
        case PARAM_TYPE::Position: window->setPosition(m_value); break;
        case PARAM_TYPE::Rotation: window->setRotation(m_value); break;
        case PARAM_TYPE::Scale: window->setScale(m_value); break;
        case PARAM_TYPE::Size: window->setSize(m_value); break;
        }
    }
    stop();
}

// Only clears the flag. The start is read at the first step, so scrolling done between the rewind
// and that step is taken into account.
void ActionScrollTo::reset() {
    TimedAction::reset();
    m_hasStarted = false;
}

void ActionScrollTo::apply(float progress) {
    IWindow* window = getTargetWindow();
    if (!window)
        return;
    if (!std::exchange(m_hasStarted, true))
        m_start = window->getScrollPosition();
    // From 100 to 300, a progress of 0.25 gives 150.
    window->setScrollPosition(m_start + (m_destination - m_start) * progress);
}

void ActionMoveCurrToDest::reset() {
    TimedAction::reset();
    // Here the start is read at the rewind, unlike in ActionScrollTo. A move of the window between
    // the rewind and the first step is therefore not seen.
    if (const IWindow* window = getTargetWindow())
        m_start = window->getPosition();
}

void ActionMoveCurrToDest::apply(float progress) {
    if (IWindow* window = getTargetWindow())
        window->setPosition(m_start + (m_destination - m_start) * progress);
}

// The base runs only from 0 to 1 and supplies the eased progress; the numbers themselves are
// worked out in apply. Easing out makes the count fast at first and slow towards the end.
ActionNumberChange::ActionNumberChange(Label* label, int from, int to, float duration, ActionId id)
    : ActionLerp(0, 1, duration, id), m_fromNumber(from), m_toNumber(to) {
    setTargetWindow(label);
    setTween(TWEEN_TYPE::Quintic, EASE_TYPE::Out);
}

void ActionNumberChange::reset() {
    ActionLerp::reset();
    // Only its own start shows the first number: a sequence rewinds it long before its turn.
    if (isRunning())
        showNumber(look.countingColor, m_fromNumber);
}

void ActionNumberChange::apply(float progress) {
    // The difference is taken in double, as two distant ints could overflow. The added half makes
    // the later cast round positive counts: from 10 to 20, progress 0.37 gives 14.2 and shows 14.
    const double counted = m_fromNumber + (static_cast<double>(m_toNumber) - m_fromNumber) * progress + 0.5;
    // The last step shows the target itself, so rounding cannot leave the label one off.
    if (isLastStep())
        showNumber(look.finalColor, m_toNumber);
    else
        showNumber(look.countingColor, static_cast<int>(counted));
}

void ActionNumberChange::showNumber(const std::string& color, int number) {
    auto* label = dynamic_cast<Label*>(getTargetWindow());
    if (!label)
        return;
    const std::string text = formatText("<font color=\"#0\">#1</font>", color, number);
    // The number is coloured first and then put into the format, so the rest of the format keeps
    // the colour of the label.
    label->setText(look.format.empty() ? text : formatText(look.format, text));
}

ActionPtr act::sound(std::string_view file) {
    return std::make_unique<ActionPlaySound>(file);
}

} // namespace qf
