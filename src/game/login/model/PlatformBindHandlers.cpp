#include "game/login/model/PlatformBindHandlers.h"

#include "base/Log.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/AccountRequests.h"
#include "game/login/model/HandlerPlatformLogin.h"
#include "loader/HttpLoaderMgr.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

constexpr std::string_view kBound = "1";

} // namespace

bool GooglePlatformBindHandler::startBind() {
    m_host.prepareAccounts({this, &GooglePlatformBindHandler::onAuthRes});
    return true;
}

void GooglePlatformBindHandler::onAuthRes() {
    HandlerPlatformLogin::getInstance()->hooks.chooseAccount({
        .bindingMode = true,
        // Closed, the chooser answers nothing: the caller is told only of a pick's outcome.
        .onPicked = {this, &GooglePlatformBindHandler::onAccountBtnClicked},
    });
}

void GooglePlatformBindHandler::onAccountBtnClicked(const PanelAccountItemEvent& choice) {
    m_host.signIn(choice.account, {this, &GooglePlatformBindHandler::onPlatformLoginResult});
}

void GooglePlatformBindHandler::onPlatformLoginResult(const GoogleSignIn::Outcome& outcome) {
    if (outcome.result != AccountResult::Success)
        report(outcome.result, 0, outcome.message);
    else if (HttpLoaderMgr::getInstance()->loadHttp(AccountRequests::googleBind(outcome.token),
                                                    {this, &GooglePlatformBindHandler::onGoogleBindResult}))
        Prompts::get().showWaiting({});
    else
        report(AccountResult::TransferFailed);
}

void GooglePlatformBindHandler::onGoogleBindResult(const HttpLoaderEvent& transfer) {
    Prompts::get().hideWaiting();
    const AccountAnswer answer = AccountAnswer::of(transfer);
    if (answer.result != AccountResult::Failed)
        return report(answer.result);
    logDebug("IPlatformBindHandler::parseJson: ulvoErrorString is %s, errorCode = %d", answer.errStr.c_str(),
             answer.errCode);
    report(AccountResult::Unreadable, answer.errCode, answer.errStr);
}

bool GameCenterPlatformBindHandler::startBind() {
    const std::string time = AccountRequests::timeStamp();
    const std::string playerId = ISystemUtil::getInstance()->getAppleGameCenterId();
    // Started, the bind answers through its result, a transfer that cannot even begin as well.
    if (!HttpLoaderMgr::getInstance()->loadHttp(
            AccountRequests::bindByKey(playerId, BIND_S_TYPE_APPLE, time),
            {this, [this, playerId](const HttpLoaderEvent& transfer) { onBindResult(transfer, playerId); }}))
        report(AccountResult::TransferFailed);
    return true;
}

void GameCenterPlatformBindHandler::onBindResult(const HttpLoaderEvent& transfer, const std::string& playerId) {
    if (!transfer.isSuccess())
        return report(AccountResult::TransferFailed);
    if (AccountAnswer::of(transfer).bindReturn != kBound)
        return report(AccountResult::Failed);
    AccountMgr::getInstance()->gameCenterIdBind = playerId;
    AccountMgr::getInstance()->flush();
    report(AccountResult::Success);
}

bool GuestPlatformBindHandler::startBind() {
    const AccountMgr& accounts = *AccountMgr::getInstance();
    const ISystemUtil& device = *ISystemUtil::getInstance();
    const std::string time = AccountRequests::timeStamp();
    bindIfChanged(accounts.getBindAdId(), device.getGoogleAdvertisingId(), &AccountMgr::setBindAdId, time);
    bindIfChanged(accounts.getBindAndroidId(), device.getAndroidId(), &AccountMgr::setBindAndroidId, time);
    bindIfChanged(accounts.getBindDeviceId(), device.getDeviceId(), &AccountMgr::setBindDeviceId, time);
    return true;
}

void GuestPlatformBindHandler::bindIfChanged(const std::string& bound, const std::string& current,
                                             void (AccountMgr::*remember)(std::string_view), std::string_view time) {
    if (bound == current)
        return;
    // The next guest login names what is remembered, so an identifier that was not bound would lose the account.
    const auto onAnswer = [current, remember](const HttpLoaderEvent& transfer) {
        const AccountAnswer answer = AccountAnswer::of(transfer);
        if (answer.isSuccess() && (answer.bindReturn.empty() || answer.bindReturn == kBound))
            (AccountMgr::getInstance()->*remember)(current);
    };
    HttpLoaderMgr::getInstance()->loadHttp(AccountRequests::bindByKey(current, BIND_S_TYPE_GUEST, time),
                                           {this, onAnswer});
}

} // namespace qf
