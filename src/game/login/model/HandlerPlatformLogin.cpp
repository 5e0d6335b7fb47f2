#include "game/login/model/HandlerPlatformLogin.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/PlatformLoginHandlers.h"
#include "gui/core/UiSystem.h"

#include <utility>

namespace qf {
namespace {

constexpr float kSwitchSeconds = 10;

} // namespace

HandlerPlatformLogin* HandlerPlatformLogin::getInstance() {
    static auto* const instance = new HandlerPlatformLogin;
    return instance;
}

template <class Handler>
Handler* HandlerPlatformLogin::addHandler() {
    auto* handler = static_cast<Handler*>(m_handlers.emplace_back(std::make_unique<Handler>()).get());
    handler->registerEvent(HandlerPlatformLoginEvent::PLATFORM_LOGIN_RESULT, this,
                           &HandlerPlatformLogin::onPlatformLoginResult);
    handler->initialize();
    return handler;
}

bool HandlerPlatformLogin::initialize() {
    addHandler<GuestPlatformLoginHandler>();
    m_google = addHandler<GooglePlatformLoginHandler>();
    addHandler<GameCenterPlatformLoginHandler>();
    return true;
}

void HandlerPlatformLogin::terminate() {
    endSwitchAccount();
    m_receiver = {};
    m_google = nullptr;
    m_handlers.clear();
}

bool HandlerPlatformLogin::reset() {
    endSwitchAccount();
    m_receiver = {};
    for (const auto& handler : m_handlers)
        handler->reset();
    return true;
}

bool HandlerPlatformLogin::startLogin(LOGIN_PLATFORM platform, Receiver receiver, uint32_t flags) {
    m_receiver = std::move(receiver);
    return startLogin(platform, flags);
}

bool HandlerPlatformLogin::startLogin(LOGIN_PLATFORM platform, uint32_t flags) {
    if (platform == LOGIN_PLATFORM_LAST_USED) {
        platform = currentAccount().eLoginPlatform;
        logDebug("use last login platform %d", platform);
    }
    for (const auto& handler : m_handlers) {
        if (handler->canHandler(platform)) {
            handler->setLastLoginFlag(flags);
            return handler->startLogin(flags);
        }
    }
    logError("can not handle platform %d", platform);
    return false;
}

void HandlerPlatformLogin::onPlatformLoginResult(const HandlerPlatformLoginEvent& event) {
    // Also after a failure, or the timer's question would replace the caller's own. A failure that comes after the
    // timer has asked whether to try again ends the switch, as the caller has been told: a yes would sign in an account
    // that nobody waits for. After a success the question stays, and a yes signs the same account in again.
    endSwitchAccount();
    if (event.result != AccountResult::Success)
        hooks.withdrawQuestion(getDispatcherId());
    if (!std::exchange(m_receiver, {})(event))
        return;
    HandlerPlatformLoginEvent summary = event;
    summary.accountInfo = {.eLoginPlatform = event.accountInfo.eLoginPlatform};
    dispatchEvent(HandlerPlatformLoginEvent::PLATFORM_LOGIN_RESULT_IOS, summary);
}

bool HandlerPlatformLogin::startSwitchAccount(LOGIN_PLATFORM platform, const std::string& accountName) {
    endSwitchAccount();
    m_isSwitching = true;
    m_switchPlatform = platform;
    m_switchAccountName = accountName;
    UiSystem::getInstance()->scheduleUpdate(kSwitchSeconds, this, &HandlerPlatformLogin::onSwitchAccountTimeout, 1);
    return Prompts::get().showWaiting({.dimBackground = true});
}

void HandlerPlatformLogin::endSwitchAccount() {
    if (!std::exchange(m_isSwitching, false))
        return;
    UiSystem::getInstance()->unscheduleUpdate(this, &HandlerPlatformLogin::onSwitchAccountTimeout);
    Prompts::get().hideWaiting();
}

void HandlerPlatformLogin::onSwitchAccountTimeout() {
    endSwitchAccount();
    for (const auto& handler : m_handlers)
        handler->unloadHttp();
    confirm(tr("SWITCH_ACCOUNT_RETRY"), {this, [this] { retrySwitchAccount(true); }},
            {.closeButton = true, .onNo = {this, [this] { retrySwitchAccount(false); }}});
}

void HandlerPlatformLogin::retrySwitchAccount(bool isWanted) {
    if (isWanted)
        return m_google->switchAccount(m_switchPlatform, m_switchAccountName);
    // The switch ends here, and a late answer of the host must not change the account behind the player's back.
    for (const auto& handler : m_handlers)
        handler->reset();
}

} // namespace qf
