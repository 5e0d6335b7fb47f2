#pragma once

#include "game/common/view/PanelScreen.h"
#include "game/lobby/model/PlayerSettings.h"

namespace qf {

class ToggleButton;

/// The player's switches, the ways to support, and the account.
class PanelSetting final : public ScreenPanel, public PlayerSettings {
public:
    QF_RTTI(PanelSetting, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/setting.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

private:
    struct Switch {
        ToggleButton* toggle;
        bool (*isOn)();
    };

    void bindSwitch(std::string_view id, bool (*isOn)(), void (*set)(bool));
    void bindSupport();
    void onBtnSwitchAccountClicked();
    void onBtnBindClicked();
    void showAccount();

    std::vector<Switch> m_switches;
};

/// The row of the settings that names the language and leads to the choice of another.
class PanelLangeItem final : public Panel {
public:
    QF_RTTI(PanelLangeItem, Panel);

    bool postAttachedFromXml() override;
};

struct ScreenGameMenu final : PanelScreen<PanelSetting, ScreenId::GameMenu> {
    QF_RTTI(ScreenGameMenu, VykScreen);
};

} // namespace qf
