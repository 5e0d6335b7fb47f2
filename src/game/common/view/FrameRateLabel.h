/*
 * Counts its own draws and once a second puts the count in its text and starts again from zero.
 * The guard that drives the tick is a member, so the ticking ends with the label.
 */
#pragma once

#include "base/StringBuilder.h"
#include "game/common/view/Guards.h"
#include "gui/controls/Label.h"

namespace qf {

/// Shows how often it was drawn in the last second.
class FrameRateLabel final : public Label {
public:
    QF_RTTI(FrameRateLabel, Label);

    FrameRateLabel() {
        setPosition(kPlace);
        setSize(kSize);
        setTouchable(false);
    }

private:
    static constexpr Vector3 kPlace{54, 604, 0};
    static constexpr Vector3 kSize{120, 36, 0};

    void render(const RenderData& data) override {
        ++m_frames;
        Label::render(data);
    }

    int m_frames = 0;
    Guard m_ticker = everySecond({this, [this] { setText(formatText("#0 fps", std::exchange(m_frames, 0))); }});
};

} // namespace qf
