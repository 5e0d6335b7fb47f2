#pragma once

#include "game/login/model/GoogleSignIn.h"
#include "game/login/model/IPlatformBindHandler.h"

namespace qf {

struct PanelAccountItemEvent;

/// Binds one of the device's Google accounts. What that means for the current account is the caller's to store.
class GooglePlatformBindHandler final : public IPlatformBindHandler {
public:
    QF_RTTI(GooglePlatformBindHandler, IPlatformBindHandler);

    GooglePlatformBindHandler() : IPlatformBindHandler(LOGIN_PLATFORM_GOOGLE) {}
    bool reset() override { return m_host.reset(); }
    bool startBind() override;

private:
    void onAuthRes();
    void onAccountBtnClicked(const PanelAccountItemEvent& choice);
    void onPlatformLoginResult(const GoogleSignIn::Outcome& outcome);
    void onGoogleBindResult(const HttpLoaderEvent& transfer);

    GoogleSignIn m_host;
};

class GameCenterPlatformBindHandler final : public IPlatformBindHandler {
public:
    QF_RTTI(GameCenterPlatformBindHandler, IPlatformBindHandler);

    static constexpr const char* BIND_S_TYPE_APPLE = "applegamecenter";

    GameCenterPlatformBindHandler() : IPlatformBindHandler(LOGIN_PLATFORM_GAME_CENTER) {}
    bool startBind() override;

private:
    void onBindResult(const HttpLoaderEvent& transfer, const std::string& playerId);
};

/// Keeps the identifiers that are bound to the guest account up to date. It reports no result.
class GuestPlatformBindHandler final : public IPlatformBindHandler {
public:
    QF_RTTI(GuestPlatformBindHandler, IPlatformBindHandler);

    static constexpr const char* BIND_S_TYPE_GUEST = "guest";

    GuestPlatformBindHandler() : IPlatformBindHandler(LOGIN_PLATFORM_GUEST) {}
    bool startBind() override;

private:
    void bindIfChanged(const std::string& bound, const std::string& current,
                       void (AccountMgr::*remember)(std::string_view), std::string_view time);
};

} // namespace qf
