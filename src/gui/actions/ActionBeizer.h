#pragma once

#include "base/math/Vector3.h"
#include "gui/actions/TimedAction.h"

namespace qf {

/// Carries a window along a Bézier curve, from the first control point to the last. Without any, it only waits.
class ActionBeizer : public TimedAction {
public:
    QF_RTTI(ActionBeizer, IAction);

    ActionBeizer(IWindow* window, std::vector<Vector3> controlPoints, float duration, ActionId id = kNoAction)
        : TimedAction(window, duration, id), m_points(std::move(controlPoints)) {}

protected:
    void apply(float progress) override;

private:
    static float power(float x, int exponent);
    /// The Bernstein weights of the control points, for a `t` strictly between 0 and 1.
    void calculateCoEffs(float t, int degree);
    Vector3 pointAt(float t);

    std::vector<Vector3> m_points;
    std::vector<float> m_weights;
};

} // namespace qf
