#include "game/login/view/HandlerPlatformLoginATL.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/HandlerPlatformLogin.h"
#include "platform/edition/Config.h"

namespace qf {

void HandlerPlatformLoginATL::onStart() {
    // The step before has had no list to report.
    if (Config::getInstance()->isTest())
        platformLog(LoginLogId::ServerListApplied);
    Prompts::get().showLoadingStatus(LoadingStatus::StartPlatformLogin);
    startLogin(m_flags);
}

void HandlerPlatformLoginATL::onInternalStop() {
    Prompts::get().showLoadingStatus(LoadingStatus::EndPlatformLogin);
}

void HandlerPlatformLoginATL::startLogin(uint32_t flags) {
    HandlerPlatformLogin& login = *HandlerPlatformLogin::getInstance();
    // A stored platform that this client cannot serve would otherwise stop every start.
    if (!login.startLogin(m_platform, {this, &HandlerPlatformLoginATL::onPlatformLoginResult}, flags))
        login.startLogin(LOGIN_PLATFORM_GUEST, flags);
}

void HandlerPlatformLoginATL::onPlatformLoginResult(const HandlerPlatformLoginEvent& event) {
    m_isDone = event.result == AccountResult::Success;
    platformLog(m_isDone ? LoginLogId::PlatformLoginSucceeded : LoginLogId::PlatformLoginFailed);
    if (m_isDone)
        return;

    logError("platform login error result: %d errCode:%d errStr:%s", static_cast<int>(event.result), event.errCode,
             event.errStr.c_str());
    std::string message = tr("network unreachable, retry again ?");
    if (Config::getInstance()->hasDebugTexts())
        message = formatText("#0 \n errCode:#1 errStr:#2", message, event.errCode, formatMarkup("#0", event.errStr));
    // No leaves the step where it stands: the way in goes no further.
    confirm(std::move(message), {this, [this] { startLogin(0); }}, {.title = tr("network error")});
}

} // namespace qf
