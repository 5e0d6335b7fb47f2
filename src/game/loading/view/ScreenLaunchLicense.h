/*
 * Puts the license texts into the launch sequence. The panel holds the texts and boxes, a screen
 * wraps the panel, and a timeline step pushes that screen by the same ScreenId and waits for the
 * panel to be done.
 */
#pragma once

#include "game/loading/view/LaunchScreens.h"
#include "game/loading/view/LaunchSteps.h"

namespace qf {

class RichLabel;
class ScrollContainer;
class ToggleButton;

/// The Korean edition's privacy policy and terms of use. Both must be accepted, once on each device.
class PanelLaunchLicense final : public PanelLaunch {
public:
    QF_RTTI(PanelLaunchLicense, PanelLaunch);
    static constexpr char kLayout[] = "ui/huds/msgbox_launch_license.ui";

    bool postAttachedFromXml() override;
    // The texts are loaded on entering, not while binding, because updateLicense needs the labels
    // to be bound already.
    void onPreEnterScreen() override { updateLicense(); }

private:
    // Has to match the number of terms in LicenseTexts, which updateLicense reads with the same
    // index.
    static constexpr size_t kTermsParts = 3;

    bool isAllTicked() const;
    void updateUi();
    void updateLicense();
    void onBtnOkClicked();

    std::array<ToggleButton*, 2> m_checkBoxes{};
    ScrollContainer* m_privacyList = nullptr;
    RichLabel* m_LicenseTitle0 = nullptr;
    RichLabel* m_LicenseRule0 = nullptr;
    ScrollContainer* m_termsList = nullptr;
    RichLabel* m_LicenseTitle1 = nullptr;
    std::array<RichLabel*, kTermsParts> m_termsParts{};
    Button* m_BtnOk = nullptr;
};

struct ScreenLaunchLicense final : LaunchScreen<PanelLaunchLicense, ScreenId::LaunchLicense> {
    QF_RTTI(ScreenLaunchLicense, VykScreen);
};

struct ScreenLaunchLicenseATL final : LaunchScreenATL {
    ScreenLaunchLicenseATL() : LaunchScreenATL(ScreenId::LaunchLicense, "ScreenLaunchLicenseATL") {}
};

} // namespace qf
