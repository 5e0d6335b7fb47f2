#pragma once

#include "timeline/TimeLine.h"

namespace qf {

class ScrollAction;

/// Turns a carousel to a page, and waits until it stands still.
class ScrollXATL : public TimeLine {
public:
    static constexpr int kNoPage = -1;

    struct Info {
        /// Jumped to at the start.
        int fromPage = kNoPage;
        int toPage = kNoPage;
        float duration = 0;
        Handle<ScrollAction> scroll;
    };

    ScrollXATL(const Info& info, std::string name) : TimeLine(std::move(name)), m_info(info) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;

private:
    void onScrollStop() { m_scrolling = false; }

    Info m_info;
    bool m_scrolling = false;
};

} // namespace qf
