#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qf {

class PanelLoading;
class PanelProgress;

/// How the "please wait" dialog shows.
struct ProgressDialog {
    bool dimBackground = false;
    /// Seconds until the indicator shows. Touches are blocked at once.
    float delay = 0;
    /// Shown outside production only. Never a URL with a query, nor a credential.
    std::string message;
};

/// Drives the loading screen, and the "please wait" dialog of the whole game.
class LoadingMgr {
public:
    /// The milestones of start-up. Each is also the percentage that is shown.
    enum class LOADING_STATUS : int32_t {
        Launched = 0,
        StartAssets = 1,
        LoadTables = 5,
        StartHandlers = 9,
        ListBoxes = 10,
        BuildBoxes = 29,
        MakeScreens = 30,
        BuildScreens = 48,
        EndAssets = 49,
        StartServerList = 50,
        EndServerList = 59,
        StartPlatformLogin = 60,
        EndPlatformLogin = 69,
        StartLoginServer = 70,
        LoginServerStateError = 75,
        LoginServerThreadError = 76,
        LoginServerLoggingIn = 77,
        LoginServerConnectionFailed = 78,
        EndLoginServer = 79,
        StartGameServer = 80,
        GameServerStateError = 85,
        GameServerThreadError = 86,
        GameServerLoggingIn = 87,
        GameServerConnectionFailed = 88,
        EndGameServer = 89,
        StartRoleInfo = 90,
        EndRoleInfo = 95,
        StartTutorial = 96,
        EndTutorial = 99,
        Complete = 100,
    };

    /// Never destroyed.
    static LoadingMgr* getInstance();
    static std::string getDescFromStatus(LOADING_STATUS status);

    bool initialize();
    void terminate();
    void reset() { hideProgressDialog(); }

    /// Finds the loading screen's panel. Until then, what follows shows nothing.
    void setupLoadingPanel();
    /// With a new picture and a new tip.
    void showLoadingScreen();
    void closeLoadingScreen();
    void setupLoadingStatus(LOADING_STATUS status) { setLoadingProgress(static_cast<int32_t>(status)); }
    void setLoadingProgress(int32_t percentage);
    /// Whether the bar has yet to reach the last percentage.
    bool isProgressAnimating() const;
    /// Says, in place of the tip, that loading cannot go on because of `culprit`.
    void showLoadingFailure(std::string_view culprit);

    /// Shows do not nest: a second one only replaces the message, and answers false.
    bool showProgressDialog(const ProgressDialog& options = {});
    bool hideProgressDialog();
    void setProgressDialogMsg(std::string_view message);

private:
    LoadingMgr();
    ~LoadingMgr();

    PanelLoading* m_loadingPanel = nullptr;
    std::unique_ptr<PanelProgress> m_progressPanel;
};

using LoadingStatus = LoadingMgr::LOADING_STATUS;

/// Shows the "please wait" dialog for as long as it lives. Keep one in a `std::optional` across a request.
class ProgressGuard {
public:
    explicit ProgressGuard(const ProgressDialog& options = {}) {
        LoadingMgr::getInstance()->showProgressDialog(options);
    }
    ProgressGuard(const ProgressGuard&) = delete;
    ProgressGuard& operator=(const ProgressGuard&) = delete;
    ~ProgressGuard() { LoadingMgr::getInstance()->hideProgressDialog(); }
};

} // namespace qf
