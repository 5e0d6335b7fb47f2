#pragma once

#include "gui/controls/Button.h"
#include "gui/controls/TabButton.h"
#include "gui/controls/ToggleButton.h"

namespace qf {

/// Starts or stops listening for the tap that a tutorial waits for on its target: a button's click, the change of a
/// tab or a toggle, or else the window's own click. The receiver has `onButtonClicked`, `onButtonChecked` and
/// `onWindowClicked`.
template <class Receiver>
void watchTargetClick(IWindow* target, Receiver* receiver, bool watch) {
    const auto follow = [&](const auto& name, auto handler) {
        if (!watch)
            target->unregisterEvent(name, receiver, handler);
        else if (!target->findRegisterEvent(name, receiver, handler))
            target->registerEvent(name, receiver, handler);
    };
    if (!target)
        return;
    if (dynamic_cast<Button*>(target))
        follow(ButtonEvent::BUTTON_CLICKED, &Receiver::onButtonClicked);
    else if (dynamic_cast<TabButton*>(target) || dynamic_cast<ToggleButton*>(target))
        follow(ButtonEvent::BUTTON_CHECKED, &Receiver::onButtonChecked);
    else
        follow(WindowEvent::WINDOW_CLICKED, &Receiver::onWindowClicked);
}

} // namespace qf
