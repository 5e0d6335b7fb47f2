/*
 * Links each switch of the layout to one kind of notification through HandlerPushService. The
 * switches hold no setting of their own: onShow loads the state and a toggle writes it back.
 */
#include "game/lobby/view/MsgboxPushSetting.h"

#include "game/lobby/model/HandlerPushService.h"
#include "gui/controls/Button.h"
#include "gui/controls/ToggleButton.h"

namespace qf {
namespace {

// The number in the layout must match a value of NotificationKind, as the cast does not check it.
NotificationKind kindOf(const ToggleButton& toggle) {
    return NotificationKind{toggle.getAttributes().getInt(MsgboxPushSetting::NOTIFICATION_ID)};
}

} // namespace

bool MsgboxPushSetting::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgboxPushSetting::closeModal);
    for (IWindow* entry : bind("m_Entries")->getChildren()) {
        auto* toggle = m_toggles.emplace_back(entry->bind<ToggleButton>("m_BtnSwitch"));
        // The pointer is captured by value, because the loop variable is gone when the switch is
        // used.
        toggle->registerEvent(ButtonEvent::BUTTON_CHECKED, this, [toggle] {
            HandlerPushService::setNotificatinEnable(kindOf(*toggle), toggle->isChecked());
            HandlerPushService::synchronizeSetting(kindOf(*toggle), toggle->isChecked());
        });
    }
    return true;
}

void MsgboxPushSetting::onShow() {
    for (ToggleButton* toggle : m_toggles)
        toggle->setChecked(HandlerPushService::isNotificationEnabled(kindOf(*toggle)));
}

} // namespace qf
