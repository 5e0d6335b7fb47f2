#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"

namespace qf {

class ToggleButton;

/// The arena battle's settings, in place of the auto button: automatic or manual play from now on, or surrender.
class MsgBoxPvpSetting final : public MsgBox<MsgBoxPvpSetting> {
public:
    QF_RTTI(MsgBoxPvpSetting, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/pvp_fighting_function.ui";

    bool postAttachedFromXml() override;
    void updateUi();

private:
    void onShow() override;
    void onClose() override;
    void onButtonChecked(bool isAuto);
    void onBtnModeClicked();
    void onBtnSurrendClicked();
    void surrender();

    ToggleButton* m_TabAT = nullptr;
    ToggleButton* m_TabMT = nullptr;
    Subscriptions m_battleEnd{*this};
};

} // namespace qf
