#pragma once

#include "game/common/model/LoadingStatus.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ScreenId.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qf {

class PanelLoading;
class PanelProgress;

/// Drives the loading screen, and the "please wait" dialog of the whole game.
class LoadingMgr {
public:
    using LOADING_STATUS = LoadingStatus;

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
    /// Makes `next` the only screen, as ScreenMgr::reset does. When that ends the loading screen, its background
    /// and logo leave GL first.
    void leaveLoadingScreen(ScreenId next);
    void setupLoadingStatus(LOADING_STATUS status) { setLoadingProgress(static_cast<int32_t>(status)); }
    void setLoadingProgress(int32_t percentage);
    /// Whether the bar has yet to reach the last percentage.
    bool isProgressAnimating() const;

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

/// Shows the "please wait" dialog for as long as it lives. Keep one in a `std::optional` across a request. Shows do
/// not nest: a dialog that was up already is another wait's, and stays up after the guard until that one ends it.
class ProgressGuard {
public:
    explicit ProgressGuard(const ProgressDialog& options = {})
        : m_isOwn(LoadingMgr::getInstance()->showProgressDialog(options)) {}
    ProgressGuard(const ProgressGuard&) = delete;
    ProgressGuard& operator=(const ProgressGuard&) = delete;
    ~ProgressGuard() {
        if (m_isOwn)
            LoadingMgr::getInstance()->hideProgressDialog();
    }

private:
    bool m_isOwn;
};

} // namespace qf
