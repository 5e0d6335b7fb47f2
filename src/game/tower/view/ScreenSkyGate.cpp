/*
 * Shows one of two panels on a single screen: the gates, which the base class provides, or the
 * ranking, which initialize adds as a hidden, centred child. Both stay loaded, and showPanel
 * switches between them by visibility. On entry the argument "tab" decides which comes first.
 */
#include "game/tower/view/ScreenSkyGate.h"

#include "base/Translate.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/Tutorials.h"
#include "game/tower/view/PanelSkyGateRanking.h"
#include "game/tower/view/SkyGateViews.h"
#include "gui/controls/Button.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/layout/UiParser.h"

namespace qf {

bool ScreenSkyGate::initialize() {
    if (!PanelScreen::initialize())
        return false;
    m_panelRanking = createChild<PanelSkyGateRanking>();
    if (!UiParser::getInstance()->attachFromFile(PanelSkyGateRanking::kLayout, m_panelRanking))
        return false;
    m_panelRanking->setVisible(false);
    CoordinateUtil::centerWindow(m_panelRanking);
    connectSkyGateResults();
    return true;
}

// The ranking pointer stays null when the base's initialize fails, hence the check before it is
// ended too.
void ScreenSkyGate::terminate() {
    PanelScreen::terminate();
    if (m_panelRanking)
        m_panelRanking->terminate();
}

void ScreenSkyGate::showPanel(PANELS panel) {
    // Both are hidden first, so the two can't show at once whichever was up before.
    this->panel().setVisible(false);
    m_panelRanking->setVisible(false);
    if (panel == PANELS::Gate) {
        this->panel().setVisible(true);
        triggerTutorial("skygate_enter");
    } else if (panel == PANELS::Ranking) {
        m_panelRanking->setVisible(true);
    }
}

bool ScreenSkyGate::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return PanelScreen::onKeyPressed(key);
    // From either panel, as the gates' return button: a fight or sweep under way must not go on over the screen that
    // comes back.
    panel().leaveScreen();
    return true;
}

void ScreenSkyGate::onPostEnterScreen() {
    PanelScreen::onPostEnterScreen();
    triggerTutorial("miracle_enter");
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::SecretPortals);
    // A tab other than "rank", or none, leads to the gates, and with them to the second tutorial
    // trigger in showPanel.
    showPanel(getArguments().getString("tab") == "rank" ? PANELS::Ranking : PANELS::Gate);
}

} // namespace qf
