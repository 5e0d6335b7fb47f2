#pragma once

#include "game/common/model/Guard.h"
#include "gui/controls/Button.h"

namespace qf {

/// A button that can be disabled for some seconds, and counts them down.
class ButtonCD : public Button {
public:
    QF_RTTI(ButtonCD, Button);

    bool postAttachedFromXml() override;

    /// Does nothing during a cool-down.
    void setupCD(int seconds, bool showLabel = true);

private:
    void onCDTimer();
    void setSecondsLeft(int seconds);

    RichLabel* m_LblCD = nullptr;
    int m_secondsLeft = 0;
    Guard m_timer;
};

} // namespace qf
