#pragma once

#include "base/math/Vector3.h"
#include "timeline/TimeLine.h"

namespace qf {

class IWindow;

/// Scrolls a window evenly from one position to another.
class ScrollPosATL : public TimeLine {
public:
    struct Info {
        Vector3 from;
        Vector3 to;
        /// Where the window is left if the step is cut short.
        Vector3 abortPos;
        Handle<IWindow> window;
        float duration = 0;
    };

    ScrollPosATL(const Info& info, std::string name) : TimeLine(std::move(name)), m_info(info) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override { scrollTo(m_info.to); }
    void onInternalAbort() override { scrollTo(m_info.abortPos); }

private:
    void scrollTo(const Vector3& position) const;

    Info m_info;
    float m_elapsed = 0;
};

} // namespace qf
