#pragma once

#include "game/login/model/GoogleSignIn.h"
#include "game/login/model/IPlatformLoginHandler.h"

namespace qf {

struct PanelAccountItemEvent;

/// Signs in to the account that is tied to this device.
class GuestPlatformLoginHandler final : public IPlatformLoginHandler {
public:
    QF_RTTI(GuestPlatformLoginHandler, IPlatformLoginHandler);

    GuestPlatformLoginHandler() : IPlatformLoginHandler(LOGIN_PLATFORM_GUEST) {}
    bool startLogin(uint32_t flags) override;

private:
    void onLoginAccepted(const AccountAnswer& answer, AccountInfo& account) override;
};

/// Lets the player choose one of the device's Google accounts, or go back to the guest account.
class GooglePlatformLoginHandler final : public IPlatformLoginHandler {
public:
    QF_RTTI(GooglePlatformLoginHandler, IPlatformLoginHandler);

    GooglePlatformLoginHandler() : IPlatformLoginHandler(LOGIN_PLATFORM_GOOGLE) {}
    bool reset() override;
    bool startLogin(uint32_t flags) override;
    /// Signs in as the choice, under the timer of an account switch.
    void switchAccount(LOGIN_PLATFORM platform, const std::string& accountName);

private:
    void onAuthRes();
    void onAccountBtnClicked(const PanelAccountItemEvent& choice);
    void onPlatformLoginResult(const GoogleSignIn::Outcome& outcome);

    GoogleSignIn m_host;
};

class GameCenterPlatformLoginHandler final : public IPlatformLoginHandler {
public:
    QF_RTTI(GameCenterPlatformLoginHandler, IPlatformLoginHandler);

    GameCenterPlatformLoginHandler() : IPlatformLoginHandler(LOGIN_PLATFORM_GAME_CENTER) {}
    bool startLogin(uint32_t flags) override;
};

} // namespace qf
