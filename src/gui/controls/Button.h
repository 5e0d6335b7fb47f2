#pragma once

#include "gui/controls/RichLabel.h"

namespace qf {

struct ButtonEvent : Event<ButtonEvent> {
    QF_EVENT(BUTTON_CLICKED);
    /// A touch changed the state of a tab button or a toggle button.
    QF_EVENT(BUTTON_CHECKED);
};

/// A caption on a background. A touch that begins and ends on it is a click, however far it strayed in between.
/// Touches and clicks are also announced on the UI system, for the sounds.
class Button : public RichLabel {
public:
    QF_RTTI(Button, RichLabel);
    QF_COPIED_FROM_LAYOUT_STATE(Button);

    Button();

protected:
    void onTouchBegin(const Vector3& point) override;
    /// Links in the caption are not clickable.
    void onTouchEnd(const Vector3& point) override;
};

} // namespace qf
