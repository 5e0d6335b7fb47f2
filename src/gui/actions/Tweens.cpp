/*
 * Writes one property of a window at each step. TimedAction calls apply with the eased progress,
 * valueAt turns it into the start plus the change times that progress, and the result goes to the
 * setter. The "To" tweens fix both values in the constructor, while the "By" tweens override reset
 * to read the start from the window. The window is looked up at each use, as it may be gone while
 * the time still runs.
 */
#include "gui/actions/Tweens.h"

#include "base/math/UiMath.h"
#include "gui/core/IWindow.h"

namespace qf {
namespace {

/// So that even an instant tween waits while time stands still.
float nonZero(float duration) {
    // With a duration of 0, a step of 0 would already count as the last one. TOL makes the tween
    // wait for a step that brings some time.
    return std::abs(duration) < UiMath::TOL ? UiMath::TOL : duration;
}

} // namespace

// Tween wants a change, not an end value, hence the subtraction.
ActionMoveTo::ActionMoveTo(IWindow* window, const Vector3& start, const Vector3& end, float duration, ActionId id)
    : Tween(window, start, end - start, nonZero(duration), id) {}

void ActionMoveTo::apply(float progress) {
    if (IWindow* window = getTargetWindow())
        window->setPosition(valueAt(progress));
}

// The empty start is only a placeholder until reset fills it in.
ActionMoveBy::ActionMoveBy(IWindow* window, const Vector3& offset, float duration, ActionId id)
    : Tween(window, {}, offset, nonZero(duration), id) {}

void ActionMoveBy::reset() {
    const IWindow* window = getTargetWindow();
    // rewindTo also clears the elapsed time, which this override would otherwise leave standing.
    // An offset of 20 on a window at 100 ends at 120, and a second play goes on to 140. Without a
    // window the start does not matter, as apply then does nothing.
    rewindTo(window ? window->getPosition() : UiMath::VEC3_ZERO);
}

void ActionMoveBy::apply(float progress) {
    if (IWindow* window = getTargetWindow())
        window->setPosition(valueAt(progress));
}

ActionRotateTo::ActionRotateTo(IWindow* window, const Vector3& begin, const Vector3& end, float duration, ActionId id)
    : Tween(window, begin, end - begin, nonZero(duration), id) {}

void ActionRotateTo::apply(float progress) {
    // The last step uses exactly 1, so the window lands on the end angle whatever the curve
    // returns there.
    if (IWindow* window = getTargetWindow())
        window->setRotation(valueAt(isLastStep() ? 1 : progress));
}

ActionRotateBy::ActionRotateBy(IWindow* window, const Vector3& rotation, float duration, ActionId id)
    : Tween(window, {}, rotation, nonZero(duration), id) {}

void ActionRotateBy::reset() {
    const IWindow* window = getTargetWindow();
    rewindTo(window ? window->getRotation() : UiMath::VEC3_ZERO);
}

void ActionRotateBy::apply(float progress) {
    if (IWindow* window = getTargetWindow())
        window->setRotation(valueAt(progress));
}

ActionScaleTo::ActionScaleTo(IWindow* window, const Vector3& begin, const Vector3& end, float duration, ActionId id)
    : Tween(window, begin, end - begin, nonZero(duration), id) {}

void ActionScaleTo::apply(float progress) {
    if (IWindow* window = getTargetWindow())
        window->setScale(valueAt(progress));
}

ActionScaleBy::ActionScaleBy(IWindow* window, const Vector3& scale, float duration, ActionId id)
    : Tween(window, {}, scale, nonZero(duration), id) {}

void ActionScaleBy::reset() {
    const IWindow* window = getTargetWindow();
    // The change is added: a scale of 1.5 with a change of 0.5 ends at 2.
    rewindTo(window ? window->getScale() : UiMath::VEC3_ONE);
}

void ActionScaleBy::apply(float progress) {
    if (IWindow* window = getTargetWindow())
        window->setScale(valueAt(progress));
}

// Zero and negative durations are both replaced here, whereas nonZero replaces only those close to
// zero.
ActionAlphaTo::ActionAlphaTo(IWindow* window, float from, float to, float duration, ActionId id)
    : Tween(window, from, to - from, duration > 0 ? duration : UiMath::FLOAT_MIN, id) {}

// With a curve that overshoots, the alpha can pass the end value on its way.
void ActionAlphaTo::apply(float progress) {
    if (IWindow* window = getTargetWindow())
        window->setAlpha(valueAt(progress));
}

// The four components share one progress, so they arrive together.
ActionTintTo::ActionTintTo(IWindow* window, const Vector4& from, const Vector4& to, float duration, ActionId id)
    : Tween(window, from, to - from, nonZero(duration), id) {}

void ActionTintTo::apply(float progress) {
    if (IWindow* window = getTargetWindow())
        window->setColorScale(valueAt(progress));
}

} // namespace qf
