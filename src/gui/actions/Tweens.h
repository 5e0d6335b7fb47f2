#pragma once

// Actions that take one property of a window from one value to another. A "To" begins at the value it is given, a
// "By" at the one the window has when it starts. Rotations go to setRotation as they are, so they are in radians.

#include "base/math/Vector3.h"
#include "base/math/Vector4.h"
#include "gui/actions/TimedAction.h"

namespace qf {

/// The base of the tweens: a straight line from a start value.
template <class Value>
class Tween : public TimedAction {
protected:
    Tween(IWindow* window, const Value& start, const Value& change, float duration, ActionId id)
        : TimedAction(window, duration, id), m_start(start), m_change(change) {}

    Value valueAt(float progress) const { return m_start + m_change * progress; }
    void rewindTo(const Value& start) {
        TimedAction::reset();
        m_start = start;
    }

private:
    Value m_start;
    Value m_change;
};

class ActionMoveTo : public Tween<Vector3> {
public:
    QF_RTTI(ActionMoveTo, IAction);
    ActionMoveTo(IWindow* window, const Vector3& start, const Vector3& end, float duration, ActionId id = kNoAction);

protected:
    void apply(float progress) override;
};

class ActionMoveBy : public Tween<Vector3> {
public:
    QF_RTTI(ActionMoveBy, IAction);
    ActionMoveBy(IWindow* window, const Vector3& offset, float duration, ActionId id = kNoAction);

protected:
    void reset() override;
    void apply(float progress) override;
};

class ActionRotateTo : public Tween<Vector3> {
public:
    QF_RTTI(ActionRotateTo, IAction);
    ActionRotateTo(IWindow* window, const Vector3& begin, const Vector3& end, float duration, ActionId id = kNoAction);

protected:
    void apply(float progress) override;
};

class ActionRotateBy : public Tween<Vector3> {
public:
    QF_RTTI(ActionRotateBy, IAction);
    ActionRotateBy(IWindow* window, const Vector3& rotation, float duration, ActionId id = kNoAction);

protected:
    void reset() override;
    void apply(float progress) override;
};

class ActionScaleTo : public Tween<Vector3> {
public:
    QF_RTTI(ActionScaleTo, IAction);
    ActionScaleTo(IWindow* window, const Vector3& begin, const Vector3& end, float duration, ActionId id = kNoAction);

protected:
    void apply(float progress) override;
};

/// Adds to the scale; it does not multiply it.
class ActionScaleBy : public Tween<Vector3> {
public:
    QF_RTTI(ActionScaleBy, IAction);
    ActionScaleBy(IWindow* window, const Vector3& scale, float duration, ActionId id = kNoAction);

protected:
    void reset() override;
    void apply(float progress) override;
};

class ActionAlphaTo : public Tween<float> {
public:
    QF_RTTI(ActionAlphaTo, IAction);
    ActionAlphaTo(IWindow* window, float from, float to, float duration, ActionId id = kNoAction);

protected:
    void apply(float progress) override;
};

class ActionTintTo : public Tween<Vector4> {
public:
    QF_RTTI(ActionTintTo, IAction);
    ActionTintTo(IWindow* window, const Vector4& from, const Vector4& to, float duration, ActionId id = kNoAction);

protected:
    void apply(float progress) override;
};

} // namespace qf
