/*
 * Holds the behaviour of the screens shown before loading. Each panel reports its end through
 * finish(), either when its notice's action has run or when the player agrees to the terms.
 */
#include "game/loading/view/LaunchScreens.h"

#include "game/common/model/IApplication.h"
#include "game/lobby/model/HandlerMisc.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"
#include "gui/render/IRenderSystem.h"
#include "platform/edition/Config.h"

namespace qf {

void PanelLaunch::onPostExitScreen() {
    IRenderSystem::getInstance()->requestRecycling();
}

bool PanelLaunchNotice::postAttachedFromXml() {
    m_Panel = bind<Panel>("m_Panel");
    return true;
}

void PanelLaunchNotice::onPreEnterScreen() {
    // Without an action in the layout, the notice is done at once.
    act::run(act::sequence(act::load(m_Panel), act::call(this, [this] { finish(); })));
}

bool PanelLaunchProvision::postAttachedFromXml() {
    bindButton("m_Btn0", &PanelLaunchProvision::onBtn0Clicked);
    bindButton("m_Btn1", &PanelLaunchProvision::onBtn1Clicked);
    bindButton("m_BtnYes", &PanelLaunchProvision::onBtnYesClicked);
    bindButton("m_BtnNo", &PanelLaunchProvision::clickNoBtn);
    bindButton("m_Panel/m_Picture3/m_BtnOk", &PanelLaunchProvision::onBtnOkClicked);
    m_Panel = bind<Panel>("m_Panel");
    // The explanation stays hidden until the player refuses, and its OK button hides it again.
    m_Panel->setVisible(false);
    return true;
}

void PanelLaunchProvision::onBtn0Clicked() {
    HandlerMisc::openWebPageServiceTerms();
}

void PanelLaunchProvision::onBtn1Clicked() {
    HandlerMisc::openWebPagePrivacyStrategy();
}

void PanelLaunchProvision::onBtnYesClicked() {
    // Agreement is the one answer that finishes this step, and it also clears the setting that
    // asks for it.
    Config::getInstance()->setNeedLaunchProvision(false);
    finish();
}

bool ScreenLaunchProvision::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return false;
    // On Android the back key ends the game; elsewhere it acts as the No button.
    if (Config::getInstance()->isCurrDevicePlatform(DEVICE_PLATFORM::Android))
        IApplication::getInstance()->endGame();
    else
        panel().clickNoBtn();
    return false;
}

} // namespace qf
