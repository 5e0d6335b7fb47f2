#pragma once

#include "game/login/model/AccountAnswer.h"
#include "game/login/model/AccountMgr.h"
#include "loader/HttpLoaderEvent.h"
#include "net/IMsgHandler.h"

#include <optional>

namespace qf {

enum LoginFlag : uint32_t {
    /// The account service is asked. The stored account stays until it has answered.
    LOGIN_FLAG_SKIP_SESSION = 1,
    /// The stored account is cleared, unless it is skipped.
    LOGIN_FLAG_DISCARD_SESSION = 2,
    LOGIN_FLAG_FRESH = LOGIN_FLAG_SKIP_SESSION | LOGIN_FLAG_DISCARD_SESSION,
};

struct HandlerPlatformLoginEvent : Event<HandlerPlatformLoginEvent> {
    /// Raised by the handler of one platform.
    QF_EVENT(PLATFORM_LOGIN_RESULT);
    /// Raised by HandlerPlatformLogin once it has told its caller. Of the account it names the platform only.
    QF_EVENT(PLATFORM_LOGIN_RESULT_IOS);

    AccountResult result = AccountResult::None;
    /// The new current account; after a failure, only the platform.
    AccountInfo accountInfo;
    uint32_t loginFlag = 0;
    // From the account service or the host
    int32_t errCode = 0;
    std::string errStr;
};

/// Signs in through one platform: from the stored session if that is usable, else with the platform's login request
/// and then the request for the user information.
class IPlatformLoginHandler : public IMsgHandler {
public:
    QF_RTTI(IPlatformLoginHandler, IMsgHandler);

    bool initialize() override { return true; }
    void terminate() override {}
    /// Gives up a login that is under way.
    bool reset() override;

    bool canHandler(LOGIN_PLATFORM platform) const { return platform == m_platform; }
    /// The outcome is one PLATFORM_LOGIN_RESULT.
    virtual bool startLogin(uint32_t flags) = 0;
    void setLastLoginFlag(uint32_t flags) { m_lastLoginFlag = flags; }
    /// The answer to the request under way will not be heard.
    void unloadHttp();

protected:
    explicit IPlatformLoginHandler(LOGIN_PLATFORM platform) : m_platform(platform) {}

    /// Returns whether the stored session will do. One that has become unusable is cleared.
    bool loginWithCache(uint32_t flags);
    /// `account` holds what the platform itself knows about the player. A URL that carries a platform token is not
    /// even named by the spinner.
    void requestLogin(const std::string& url, AccountInfo account = {}, bool carriesToken = false);
    void fail(AccountResult result, int32_t errCode = 0, std::string errStr = {});

    /// The service has accepted the login request. The account is not yet the current one.
    virtual void onLoginAccepted(const AccountAnswer& /*answer*/, AccountInfo& /*account*/) {}

private:
    bool checkSessionValid(uint32_t flags) const;
    void send(const std::string& url, const HttpHandler& onAnswer, std::string waitingMessage);
    /// Nothing for an answer that is no success, which it then reports.
    std::optional<AccountAnswer> parseJson(const HttpLoaderEvent& transfer);
    void onLoginResult(const HttpLoaderEvent& transfer);
    void onGetUserInfoResult(const HttpLoaderEvent& transfer);
    void dispatchLoginSuccessEvent(const AccountInfo& account);

    struct Request {
        std::string url;
        HttpHandler onAnswer;
    };

    const LOGIN_PLATFORM m_platform;
    uint32_t m_lastLoginFlag = 0;
    std::optional<Request> m_pendingRequest;
    /// It grows with each answer.
    AccountInfo m_newAccount;
};

} // namespace qf
