#pragma once

#include "base/events/Hook.h"
#include "game/login/model/AccountChoice.h"
#include "game/login/model/IPlatformLoginHandler.h"

#include <functional>
#include <memory>

namespace qf {

class GooglePlatformLoginHandler;
class TestIdentities;

/// Turns the player on this device into a signed-in account of the account service.
///
///     startLogin(LOGIN_PLATFORM_GOOGLE, {this, &PanelSetting::onSwitched}, LOGIN_FLAG_SKIP_SESSION);
class HandlerPlatformLogin final : public IMsgHandler {
public:
    QF_RTTI(HandlerPlatformLogin, IMsgHandler);

    using Receiver = Callback<const HandlerPlatformLoginEvent&>;

    /// What the login's boxes supply.
    struct Hooks {
        /// Shows the account chooser.
        Hook<void(AccountChoiceRequest)> chooseAccount{"HandlerPlatformLogin.chooseAccount"};
        /// The identities that the tester's server chooser offers, in a test environment; null elsewhere.
        Hook<TestIdentities*()> findTestIdentities{"HandlerPlatformLogin.findTestIdentities"};
        /// Takes the asker's question away unanswered, if it is the one shown.
        Hook<void(DispatcherId asker)> withdrawQuestion{"HandlerPlatformLogin.withdrawQuestion"};
    } hooks;

    static HandlerPlatformLogin* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    /// The receiver replaces any earlier one, and hears one result. On success the current account is the new one.
    /// False, and no result, for a platform that has no handler.
    bool startLogin(LOGIN_PLATFORM platform, Receiver receiver, uint32_t flags);
    /// For the receiver that already waits.
    bool startLogin(LOGIN_PLATFORM platform, uint32_t flags);

    /// Shows the spinner. If no result has come in time, the player may try again.
    bool startSwitchAccount(LOGIN_PLATFORM platform, const std::string& accountName);
    void endSwitchAccount();

private:
    template <class Handler>
    Handler* addHandler();
    void onPlatformLoginResult(const HandlerPlatformLoginEvent& event);
    void onSwitchAccountTimeout();
    void retrySwitchAccount(bool isWanted);

    std::vector<std::unique_ptr<IPlatformLoginHandler>> m_handlers;
    GooglePlatformLoginHandler* m_google = nullptr;
    Receiver m_receiver;
    bool m_isSwitching = false;
    LOGIN_PLATFORM m_switchPlatform = LOGIN_PLATFORM_LAST_USED;
    std::string m_switchAccountName;
};

} // namespace qf
