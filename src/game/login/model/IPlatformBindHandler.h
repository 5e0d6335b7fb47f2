#pragma once

#include "game/login/model/AccountAnswer.h"
#include "game/login/model/AccountMgr.h"
#include "net/IMsgHandler.h"

namespace qf {

struct HandlerPlatformBindEvent : Event<HandlerPlatformBindEvent> {
    QF_EVENT(PLATFORM_BIND_RESULT);

    LOGIN_PLATFORM eLoginPlatform = LOGIN_PLATFORM_LAST_USED;
    AccountResult result = AccountResult::None;
    /// The account service's. When it refuses a Google binding, `result` is Unreadable.
    int32_t errCode = 0;
    /// From the account service or the host.
    std::string errStr;
};

/// Attaches an identity of one platform to the current account.
class IPlatformBindHandler : public IMsgHandler {
public:
    QF_RTTI(IPlatformBindHandler, IMsgHandler);

    bool initialize() override { return true; }
    void terminate() override {}
    bool reset() override { return true; }

    bool canHandler(LOGIN_PLATFORM platform) const { return platform == m_platform; }
    virtual bool startBind() = 0;

protected:
    explicit IPlatformBindHandler(LOGIN_PLATFORM platform) : m_platform(platform) {}

    void report(AccountResult result, int32_t errCode = 0, std::string errStr = {}) {
        dispatchEvent(
            HandlerPlatformBindEvent::PLATFORM_BIND_RESULT,
            {.eLoginPlatform = m_platform, .result = result, .errCode = errCode, .errStr = std::move(errStr)});
    }

private:
    const LOGIN_PLATFORM m_platform;
};

} // namespace qf
