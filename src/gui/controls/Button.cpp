/*
 * Sets a button's default look, and turns touches into global announcements and a click event.
 */
#include "gui/controls/Button.h"

#include "gui/core/SystemEvent.h"
#include "gui/core/UiSystem.h"

namespace qf {

Button::Button() {
    setBgStyle("bs_btn_default");
    setTextAlignH(TEXT_ALIGN_H::Center);
}

void Button::onTouchBegin(const Vector3& /*point*/) {
    UiSystem::getInstance()->dispatchGlobalEvent(SystemEvent::GLOBAL_BUTTON_TOUCH_BEGIN, *this);
}

void Button::onTouchEnd(const Vector3& /*point*/) {
    UiSystem* ui = UiSystem::getInstance();
    ui->dispatchGlobalEvent(SystemEvent::GLOBAL_BUTTON_TOUCH_END, *this);
    // A touch that began on another window and lifts here announces its end but clicks nothing.
    if (ui->getTouchBeginWindow() == this) {
        ui->dispatchGlobalEvent(SystemEvent::GLOBAL_BUTTON_CLICKED, *this);
        dispatchEvent(ButtonEvent::BUTTON_CLICKED);
    }
}

} // namespace qf
