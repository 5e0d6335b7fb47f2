/*
 * Moves a window along a curve through the first and last of its points, the ones between only
 * pulling it towards them.
 */
#include "gui/actions/ActionBeizer.h"

#include "gui/core/IWindow.h"

#include <numeric>

namespace qf {

void ActionBeizer::apply(float progress) {
    IWindow* window = getTargetWindow();
    if (window && !m_points.empty())
        window->setPosition(pointAt(isLastStep() ? 1 : progress));
}

Vector3 ActionBeizer::pointAt(float t) {
    if (t <= 0)
        return m_points.front();
    // Beyond giving the exact end, this keeps t = 1 from calculateCoEffs, which divides by 1 - t.
    if (t >= 1)
        return m_points.back();
    calculateCoEffs(t, static_cast<int>(m_points.size()) - 1);
    return std::inner_product(m_points.begin(), m_points.end(), m_weights.begin(), Vector3{});
}

float ActionBeizer::power(float x, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= x;
    return result;
}

// Each weight follows from the one before: degree 2 at t = 0.5 gives 0.25, 0.5 and 0.25.
void ActionBeizer::calculateCoEffs(float t, int degree) {
    m_weights.assign(1, power(1 - t, degree));
    for (int i = 0; i < degree; ++i)
        m_weights.push_back(m_weights.back() * static_cast<float>(degree - i) * t /
                            ((1 - t) * static_cast<float>(i + 1)));
}

} // namespace qf
