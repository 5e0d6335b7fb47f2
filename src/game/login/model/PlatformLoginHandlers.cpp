#include "game/login/model/PlatformLoginHandlers.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "game/login/model/AccountRequests.h"
#include "game/login/model/HandlerPlatformLogin.h"
#include "game/login/model/TestIdentities.h"
#include "platform/edition/Config.h"
#include "platform/settings/Cache.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

/// Set once this package has signed a guest in. On Android, the stored session counts only then.
std::string guestSessionKey() {
    return formatText("SESSION_#0", ISystemUtil::getInstance()->getPackageName());
}

} // namespace

bool GuestPlatformLoginHandler::startLogin(uint32_t flags) {
    logInfo("GuestPlatformLoginHandler::startLogin");
    const bool mayUseSession =
        !Config::getInstance()->isCurrDevicePlatform(DEVICE_PLATFORM::Android) || Cache::getBool(guestSessionKey());
    if (!mayUseSession || !loginWithCache(flags))
        requestLogin(AccountRequests::guestLogin());
    return true;
}

void GuestPlatformLoginHandler::onLoginAccepted(const AccountAnswer& answer, AccountInfo& account) {
    account.binded = answer.hasBind == "1";
    Cache::setBool(guestSessionKey(), true);
    Cache::flush();
    if (TestIdentities* tester = HandlerPlatformLogin::getInstance()->hooks.findTestIdentities())
        tester->updateUlvoId(tester->getChosen().deviceId, account.ulvoId);
}

bool GooglePlatformLoginHandler::reset() {
    m_host.reset();
    return IPlatformLoginHandler::reset();
}

bool GooglePlatformLoginHandler::startLogin(uint32_t flags) {
    if (!loginWithCache(flags))
        m_host.prepareAccounts({this, &GooglePlatformLoginHandler::onAuthRes});
    return true;
}

void GooglePlatformLoginHandler::onAuthRes() {
    HandlerPlatformLogin::getInstance()->hooks.chooseAccount({
        .showGuest = currentAccount().eLoginPlatform != LOGIN_PLATFORM_GUEST,
        .currentAccountName = currentAccount().accountName,
        // Closed, the chooser answers nothing: the caller waits on, as after a No to the start's question.
        .onPicked = {this, &GooglePlatformLoginHandler::onAccountBtnClicked},
    });
}

void GooglePlatformLoginHandler::onAccountBtnClicked(const PanelAccountItemEvent& choice) {
    switchAccount(choice.platform, choice.account);
}

void GooglePlatformLoginHandler::switchAccount(LOGIN_PLATFORM platform, const std::string& accountName) {
    HandlerPlatformLogin& login = *HandlerPlatformLogin::getInstance();
    login.startSwitchAccount(platform, accountName);
    if (platform == LOGIN_PLATFORM_GUEST)
        login.startLogin(LOGIN_PLATFORM_GUEST, LOGIN_FLAG_SKIP_SESSION);
    else
        m_host.signIn(accountName, {this, &GooglePlatformLoginHandler::onPlatformLoginResult});
}

void GooglePlatformLoginHandler::onPlatformLoginResult(const GoogleSignIn::Outcome& outcome) {
    if (outcome.result == AccountResult::Success)
        requestLogin(AccountRequests::googleLogin(outcome.token), {.accountName = outcome.accountName},
                     /*carriesToken=*/true);
    else
        fail(outcome.result, outcome.hostResult, outcome.message);
}

bool GameCenterPlatformLoginHandler::startLogin(uint32_t flags) {
    const std::string& playerId = ISystemUtil::getInstance()->getAppleGameCenterId();
    if (!loginWithCache(flags))
        requestLogin(AccountRequests::gameCenterLogin(playerId), {.gameCenterId = playerId});
    return true;
}

} // namespace qf
