#pragma once

#include "game/common/view/PanelScreen.h"

namespace qf {

/// The content of a screen that shows before loading. Its step (LaunchSteps.h) lasts until it is done.
class PanelLaunch : public ScreenPanel {
public:
    QF_RTTI(PanelLaunch, ScreenPanel);

    bool isDone() const { return m_isDone; }
    /// A launch screen never shows again: once it has gone, the pictures that nothing else draws are given back.
    void onPostExitScreen() override;

protected:
    void finish() { m_isDone = true; }

private:
    bool m_isDone = false;
};

/// A launch screen that the back key does not leave.
template <class Content, ScreenId Id>
class LaunchScreen : public PanelScreen<Content, Id> {
protected:
    bool onKeyPressed(KEY_CODE key) override { return key == KEY_CODE::Back; }
};

struct PanelLaunchImage final : PanelLaunch {
    QF_RTTI(PanelLaunchImage, PanelLaunch);
    static constexpr char kLayout[] = "ui/huds/loading3.ui";
};

struct ScreenLaunchImage final : LaunchScreen<PanelLaunchImage, ScreenId::LaunchImage> {
    QF_RTTI(ScreenLaunchImage, VykScreen);
};

/// A notice that shows for as long as the action of its `m_Panel` runs.
class PanelLaunchNotice : public PanelLaunch {
public:
    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

private:
    Panel* m_Panel = nullptr;
};

struct PanelLaunchPublisher final : PanelLaunchNotice {
    QF_RTTI(PanelLaunchPublisher, PanelLaunch);
    static constexpr char kLayout[] = "ui/huds/japan_publisher.ui";
};

struct ScreenLaunchPublisher final : LaunchScreen<PanelLaunchPublisher, ScreenId::LaunchPublisher> {
    QF_RTTI(ScreenLaunchPublisher, VykScreen);
};

struct PanelLaunchMinor final : PanelLaunchNotice {
    QF_RTTI(PanelLaunchMinor, PanelLaunch);
    static constexpr char kLayout[] = "ui/huds/japan_minor.ui";
};

struct ScreenLaunchMinor final : LaunchScreen<PanelLaunchMinor, ScreenId::LaunchMinor> {
    QF_RTTI(ScreenLaunchMinor, VykScreen);
};

/// Asks for the player's consent to the terms, and takes no other answer.
class PanelLaunchProvision final : public PanelLaunch {
public:
    QF_RTTI(PanelLaunchProvision, PanelLaunch);
    static constexpr char kLayout[] = "ui/huds/japan_provision.ui";

    bool postAttachedFromXml() override;
    /// Explains that the game cannot be played without consent.
    void clickNoBtn() { m_Panel->setVisible(true); }

private:
    void onBtn0Clicked();
    void onBtn1Clicked();
    void onBtnYesClicked();
    void onBtnOkClicked() { m_Panel->setVisible(false); }

    Panel* m_Panel = nullptr;
};

class ScreenLaunchProvision final : public PanelScreen<PanelLaunchProvision, ScreenId::LaunchProvision> {
public:
    QF_RTTI(ScreenLaunchProvision, VykScreen);

protected:
    bool onKeyPressed(KEY_CODE key) override;
};

} // namespace qf
