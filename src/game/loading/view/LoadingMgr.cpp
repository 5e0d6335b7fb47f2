/*
 * Passes progress and messages from the game to two panels: the loading screen's, which is
 * borrowed from the screen that ScreenMgr holds, and the wait dialog, which is owned here.
 * initialize creates the dialog and setupLoadingPanel finds the other panel. Until then, calls
 * that need a panel do nothing or answer false. terminate lets go of both, so both steps are
 * needed again before further use.
 */
#include "game/loading/view/LoadingMgr.h"

#include "base/Translate.h"
#include "game/common/view/ScreenMgr.h"
#include "game/loading/view/PanelProgress.h"
#include "game/loading/view/ScreenLoading.h"

namespace qf {
namespace {

constexpr std::pair<LoadingStatus, const char*> kDescriptions[] = {
    {LoadingStatus::StartAssets, "start assets initialize"},
    {LoadingStatus::LoadTables, "start initialize configs"},
    {LoadingStatus::StartHandlers, "start initialize handlers"},
    {LoadingStatus::ListBoxes, "start initialize message box"},
    {LoadingStatus::MakeScreens, "start initialize screens"},
    {LoadingStatus::EndAssets, "end initialize assets"},
    {LoadingStatus::StartServerList, "start downloading server list"},
    {LoadingStatus::EndServerList, "end downloading server list"},
    {LoadingStatus::StartPlatformLogin, "start platform login"},
    {LoadingStatus::EndPlatformLogin, "end platform login"},
    {LoadingStatus::StartLoginServer, "start login to LS"},
    {LoadingStatus::LoginServerStateError, "login to LS error, login state error"},
    {LoadingStatus::LoginServerThreadError, "login to LS error, can't not create socket thread"},
    {LoadingStatus::LoginServerLoggingIn, "logining to LS..."},
    {LoadingStatus::LoginServerConnectionFailed, "login to LS error, connection failed"},
    {LoadingStatus::EndLoginServer, "end login to LS"},
    {LoadingStatus::StartGameServer, "start login to GS"},
    {LoadingStatus::GameServerStateError, "login to GS error, login state error"},
    {LoadingStatus::GameServerThreadError, "login to GS error, can't not create socket thread"},
    {LoadingStatus::GameServerLoggingIn, "logining to GS..."},
    {LoadingStatus::GameServerConnectionFailed, "login to GS error, connection failed"},
    {LoadingStatus::EndGameServer, "end login to GS"},
    {LoadingStatus::StartRoleInfo, "start receiving role info"},
    {LoadingStatus::EndRoleInfo, "end receiving role info"},
    {LoadingStatus::Complete, "loading complete, entered to lobby"},
};

} // namespace

// Defined here, where PanelProgress is a complete type. The header only declares it, and the
// unique_ptr needs the whole type to destroy it.
LoadingMgr::LoadingMgr() = default;
LoadingMgr::~LoadingMgr() = default;

LoadingMgr* LoadingMgr::getInstance() {
    static auto* const instance = new LoadingMgr;
    return instance;
}

std::string LoadingMgr::getDescFromStatus(LOADING_STATUS status) {
    // These texts are returned as they stand; only the fallback for a status without a row goes
    // through tr.
    for (const auto& [each, description] : kDescriptions) {
        if (each == status)
            return description;
    }
    return tr("unknown loading status");
}

bool LoadingMgr::initialize() {
    // The panel is kept whether or not its layout attaches, so that the dialog always blocks the screen.
    m_progressPanel = std::make_unique<PanelProgress>();
    return m_progressPanel->initialize();
}

void LoadingMgr::terminate() {
    if (m_progressPanel)
        m_progressPanel->terminate();
    m_progressPanel.reset();
    // The panel belongs to its screen, so the pointer is only forgotten.
    m_loadingPanel = nullptr;
}

void LoadingMgr::setupLoadingPanel() {
    // If there is no such screen, the pointer keeps its earlier value.
    if (const auto* screen = ScreenMgr::getInstance()->getScreen<ScreenLoading>())
        m_loadingPanel = &screen->panel();
}

void LoadingMgr::showLoadingScreen() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::Loading);
    // The screen is pushed in either case; without a panel only the new picture and tip are left
    // out.
    if (m_loadingPanel) {
        m_loadingPanel->randomBg();
        m_loadingPanel->randomTip();
    }
}

void LoadingMgr::closeLoadingScreen() {
    // Pops only if the loading screen is the current one, since popScreen would otherwise take
    // away another screen.
    if (ScreenMgr::getInstance()->getCurScreenId() == ScreenId::Loading)
        ScreenMgr::getInstance()->popScreen();
}

void LoadingMgr::leaveLoadingScreen(ScreenId next) {
    ScreenMgr::getInstance()->reset(next);
}

// setupLoadingStatus ends here too, with the number of the status as the percentage.
void LoadingMgr::setLoadingProgress(int32_t percentage) {
    if (m_loadingPanel)
        m_loadingPanel->setupUi(percentage);
}

bool LoadingMgr::isProgressAnimating() const {
    // Without a panel the answer is false, so that nobody waits for a bar that is not there.
    return m_loadingPanel && m_loadingPanel->isAnimating();
}

bool LoadingMgr::showProgressDialog(const ProgressDialog& options) {
    // False if there is no dialog or if it was up already. ProgressGuard relies on this to hide
    // only a dialog that it opened itself.
    return m_progressPanel && m_progressPanel->showLoading(options);
}

bool LoadingMgr::hideProgressDialog() {
    return m_progressPanel && m_progressPanel->hideLoading();
}

void LoadingMgr::setProgressDialogMsg(std::string_view message) {
    if (m_progressPanel)
        m_progressPanel->setMsg(message);
}

} // namespace qf
