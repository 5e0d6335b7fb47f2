/*
 * Fills the loading screen with a background, a tip, a progress bar with its percentage, and two
 * buttons. postAttachedFromXml binds the controls, and the other methods use them directly, so the
 * layout must be attached before any of them is called. setupUi moves the bar and decides whether
 * the reset button can be used, while the support button stays hidden until HandlerMisc sends
 * UPDATE_WYTSESSION.
 */
#include "game/loading/view/PanelLoading.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "base/math/UiMath.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/RandomTips.h"
#include "game/loading/view/LoadingMgr.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/login/model/AccountMgr.h"
#include "game/login/model/HostSession.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/style/PieceInfo.h"
#include "platform/edition/Config.h"

namespace qf {
namespace {

constexpr std::array kBackgrounds{"loading_bg", "bg17", "bg18", "bg19", "bg20", "bg21"};

/// The bar counts in percent.
constexpr int32_t kAllLoaded = 100;
/// From here on there is a game to restart.
constexpr auto kAssetsLoaded = static_cast<int32_t>(LoadingStatus::EndAssets);

// The time that the bar would take over its whole length.
constexpr float kAssetsBarSeconds = 10;
constexpr float kSignInBarSeconds = 2;

} // namespace

bool PanelLoading::postAttachedFromXml() {
    m_PicBg = bind<Picture>("m_PicBg");
    m_LblTips = bind<RichLabel>("m_LblTips");
    m_ProgressBarH = bind<ProgressBarH>("m_ProgressBarH");
    m_LblLoading = bind<RichLabel>("m_LblLoading");
    m_BtnLiveSupport = bindButton("m_BtnLiveSupport", &PanelLoading::onBtnLiveSupportClicked);
    m_BtnReset = bindButton("m_BtnReset", &PanelLoading::onBtnReset);

    m_ProgressBarH->setAnimate(true);
    m_BtnLiveSupport->setVisible(false);
    m_BtnReset->setEnabled(false);
    m_PicLogo = bind<Picture>("m_PicLogo");
    if (Config::getInstance()->getLanguage() == LANGUAGES::TaiwanPartner)
        m_PicLogo->setVisible(false);
    m_handlerEvents.listen(*HandlerMisc::getInstance(), HandlerMiscEvent::UPDATE_WYTSESSION,
                           &PanelLoading::onUpdateWytSession);
    return true;
}

void PanelLoading::setupUi(int32_t percentage) {
    // EndAssets itself still counts as the slow stretch of 10 seconds, although the reset button
    // is enabled from that same value on.
    m_ProgressBarH->setFullBarTime(percentage <= kAssetsLoaded ? kAssetsBarSeconds : kSignInBarSeconds);
    // The percentage replaces #0 and the sign after it stays, so 40 reads as 40%.
    m_LblLoading->setText(tr("Loading... #0%", percentage));
    m_ProgressBarH->setProgress(percentage, 0, kAllLoaded);
    m_BtnReset->setEnabled(percentage >= kAssetsLoaded);
    // This goes with each progress report, so the same token may be passed on several times during
    // one loading.
    HostSession::sendAccessToken(currentAccount().ulvoAccessToken);
}

bool PanelLoading::isAnimating() const {
    return m_ProgressBarH->isAnimating();
}

void PanelLoading::randomBg() {
    // The last picture is not remembered, so the same one may come up twice running.
    m_PicBg->setPieceInfo(kBackgrounds[UiMath::random(0, static_cast<int>(kBackgrounds.size()))]);
}

void PanelLoading::randomTip() {
    m_LblTips->setText(RandomTips::getInstance()->getRadomTip());
}

void PanelLoading::onBtnLiveSupportClicked() {
    HandlerMisc::OpenFyk();
}

void PanelLoading::onBtnReset() {
    // The click itself restarts nothing: the restart is a callback handed to the prompt.
    confirm(tr("LOADING_RESTART_PROMPT"), {this, [] { IApplication::getInstance()->restartGame({}); }});
}

void PanelLoading::onUpdateWytSession() {
    logInfo("PanelLoading::onUpdateWytSession");
    m_BtnLiveSupport->setVisible(true);
}

} // namespace qf
