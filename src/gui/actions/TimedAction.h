#pragma once

#include "gui/actions/IAction.h"

namespace qf {

/// The stepping that all tweens share: an eased progress from 0 to 1 over a duration in seconds.
class TimedAction : public IAction {
protected:
    TimedAction(IWindow* window, float duration, ActionId id) : IAction(window, id), m_duration(duration) {}

    /// Some curves overshoot, so the progress may leave 0 to 1.
    virtual void apply(float progress) = 0;
    bool isLastStep() const { return m_elapsed >= m_duration; }

    void reset() override { m_elapsed = 0; }
    void update(float dt) override;

private:
    float m_duration;
    float m_elapsed = 0;
};

} // namespace qf
