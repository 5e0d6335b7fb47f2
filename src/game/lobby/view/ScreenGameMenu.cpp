/*
 * Runs the settings screen: switches, support links, and switching or binding the account.
 * Attaching the layout wires the controls once, while each entry to the screen reads the switches
 * and the account again. Account actions finish in callbacks, which restart the game or redraw the
 * account part. The language row is a separate panel that sets itself up on attaching.
 */
#include "game/lobby/view/ScreenGameMenu.h"

#include "base/Translate.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/lobby/view/MsgBoxChooseLanguage.h"
#include "game/lobby/view/MsgboxPushSetting.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/login/model/HandlerPlatformBind.h"
#include "game/login/model/HandlerPlatformLogin.h"
#include "game/login/view/MsgBoxAccountBindingInfo.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelTitleBar.h"
#include "gui/controls/Button.h"
#include "gui/controls/ToggleButton.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

SoundMgr& sound() {
    return *SoundMgr::getInstance();
}

// Switching and binding both ask here, so they use the same platform: Game Center on iOS, Google
// on any other device.
LOGIN_PLATFORM devicePlatformAccount() {
    return Config::getInstance()->isCurrDevicePlatform(DEVICE_PLATFORM::Ios) ? LOGIN_PLATFORM_GAME_CENTER
                                                                             : LOGIN_PLATFORM_GOOGLE;
}

} // namespace

bool PanelSetting::postAttachedFromXml() {
    bind<PanelTitleBar>("m_TitleBar")->setTitle("LOBBY_SETTINGS");
    // The getters and setters must be plain functions or lambdas without captures, since
    // bindSwitch takes function pointers.
    bindSwitch("m_BtnMusic", [] { return sound().isBgmEnabled(); }, setMusic);
    bindSwitch("m_BtnEffects", [] { return sound().isEffectEnabled(); }, setSoundEffects);
    bindSwitch("m_BtnAutoCombat", getAutoCombat, setAutoCombat);
    bindSwitch("m_BtnChargeWarn", getChargeWarn, setChargeWarn);
    bindSwitch("m_BtnBuffWarn", getPveBuffChargeWarn, setPveBuffChargeWarn);
    bindButton("m_BtnPush", [] { MsgboxPushSetting::getInstance()->showModal(); });
    bindButton("m_BtnSwitchAccount", &PanelSetting::onBtnSwitchAccountClicked);
    bindButton("m_BtnBind", &PanelSetting::onBtnBindClicked);
    bindButton("m_BtnViewMore", [] { MsgBoxAccountBindingInfo::getInstance()->showModal(); });
    bindSupport();

    auto* version = bind<RichLabel>("m_LblVersion");
    version->setText(
        trMarkup("SETTING_VERSION_#0_#1", ISystemUtil::getInstance()->getVersionName(), Config::SVN_VERSION));
    // The label has room for the short version; the full string is in its tip.
    version->setTip(Config::FULL_VERSION_STRING);
    return true;
}

// Joins a toggle to a setting in both directions. The setter runs on the toggle's event with its
// new state, and the getter is kept in m_switches for onPreEnterScreen to read.
void PanelSetting::bindSwitch(std::string_view id, bool (*isOn)(), void (*set)(bool)) {
    auto* toggle = bind<ToggleButton>(id);
    // Both pointers are captured by value because the handler outlives this call.
    toggle->registerEvent(ButtonEvent::BUTTON_CHECKED, this, [toggle, set] { set(toggle->isChecked()); });
    m_switches.push_back({toggle, isOn});
}

void PanelSetting::bindSupport() {
    bindButton("m_BtnFaq", [] { HandlerMisc::openWebPageFaq(); });
    bindButton("m_BtnSupport", [] { HandlerMisc::OpenFyk(); });
    bindButton("m_BtnBugReport", [] { HandlerMisc::openWebPageBugReport(); });
    bindButton("m_BtnFeedback", [] { HandlerMisc::openWebFeedback(); });
    bindButton("m_BtnTerms", [] { HandlerMisc::openWebPageServiceTerms(); });
    bindButton("m_BtnPrivacy", [] { HandlerMisc::openWebPagePrivacyStrategy(); });
    bindButton("m_BtnForum", [] { HandlerMisc::openWebPageForum(true); });
    bindButton("m_BtnRefund", [] { HandlerMisc::openJpRefund(); });
}

void PanelSetting::onPreEnterScreen() {
    // Reading the getters on each entry picks up settings that changed while the screen was away.
    for (const auto& [toggle, isOn] : m_switches)
        toggle->setChecked(isOn());
    showAccount();
}

void PanelSetting::showAccount() {
    // An account that is already bound cannot start another binding from here.
    bind("m_BtnBind")->setEnabled(!currentAccount().binded);
    bind<RichLabel>("m_LblPlayerId")->setText(tr("SETTING_PLAYER_ID_#0", HandlerRole::getInstance()->getPlayerId()));
    // Both conditions must hold: with the feature on but another language chosen, the button stays
    // hidden.
    bind("m_BtnRefund")
        ->setVisible(Config::getInstance()->getLanguage() == LANGUAGES::Japanese && isFeatureOn(Feature::JpRefund));
}

void PanelSetting::onBtnSwitchAccountClicked() {
    // The id is taken before the login starts, because by the time of the callback the current
    // account may be a different one.
    const int64_t present = currentAccount().ulvoId;
    // Only a successful login to another account restarts the game. With 5 as the present id,
    // signing in as 5 again changes nothing, while signing in as 8 restarts. A failure or a
    // cancellation leaves the game running.
    const auto onSignedIn = [present](const HandlerPlatformLoginEvent& event) {
        if (event.result == AccountResult::Success && currentAccount().ulvoId != present)
            IApplication::getInstance()->restartGame({});
    };
    HandlerPlatformLogin::getInstance()->startLogin(devicePlatformAccount(), {this, onSignedIn},
                                                    LOGIN_FLAG_SKIP_SESSION);
}

void PanelSetting::onBtnBindClicked() {
    const auto onBound = [this](const HandlerPlatformBindEvent& event) {
        if (event.result == AccountResult::Success) {
            // The account is now reached through the platform just bound, as the next start signs in.
            AccountInfo bound = currentAccount();
            // The platform comes from the event. Only these two fields of the copy change, so the
            // rest of the account is stored back as it was.
            bound.eLoginPlatform = event.eLoginPlatform;
            bound.binded = true;
            AccountMgr::getInstance()->setCurrentAccount(bound);
        }
        // A cancelled binding gets no message, as the player ended it; success and failure each
        // have their own.
        if (event.result != AccountResult::Cancelled)
            alert(tr(event.result == AccountResult::Success ? "SETTING_BIND_DONE" : "SETTING_BIND_FAILED"));
        // This comes after the account is stored, since showAccount reads the bound flag from
        // there and disables the button on success.
        showAccount();
    };
    HandlerPlatformBind::getInstance()->startBind(devicePlatformAccount(), {this, onBound});
}

bool PanelLangeItem::postAttachedFromXml() {
    const Config& config = *Config::getInstance();
    Button* choose = bindButton("m_BtnLanguage", [] { MsgBoxChooseLanguage::getInstance()->showModal(); });
    choose->setText(Config::getLanguageTagDisplay(config.getLanguage()));
    // An edition installed for a single language still shows its name, but the button does not
    // open the choice.
    choose->setEnabled(config.getInstalledEdition().language == LANGUAGES::MultiLanguage);
    return true;
}

} // namespace qf
