#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class ToggleButton;

/// A switch for each kind of notification.
class MsgboxPushSetting final : public MsgBox<MsgboxPushSetting> {
public:
    QF_RTTI(MsgboxPushSetting, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_push_setting.ui";
    /// The attribute by which a toggle of the layout names its kind.
    static constexpr const char* NOTIFICATION_ID = "NOTIFICATION_ID";

    bool postAttachedFromXml() override;

private:
    void onShow() override;

    std::vector<ToggleButton*> m_toggles;
};

} // namespace qf
