/*
 * Brings a login to a PLATFORM_LOGIN_RESULT, either from the stored session or through two
 * requests in a row. loginWithCache answers from the current account; requestLogin sends the login
 * URL, onLoginResult takes the id and token and asks for the user info, and onGetUserInfoResult
 * completes the account, which then becomes the current one. Both steps share m_pendingRequest,
 * which holds at most one request, and m_newAccount, which gathers the data in between. A failed
 * answer at either step is reported through fail.
 */
#include "game/login/model/IPlatformLoginHandler.h"

#include "base/Log.h"
#include "base/TimeUtil.h"
#include "base/UrlBuilder.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/login/model/AccountRequests.h"
#include "game/login/model/HostSession.h"
#include "loader/HttpLoaderMgr.h"

#include <utility>

namespace qf {
namespace {

/// The "keep_time" of the login requests.
constexpr int64_t kSessionSeconds = 30 * kSecondsPerDay;

} // namespace

bool IPlatformLoginHandler::reset() {
    unloadHttp();
    m_lastLoginFlag = 0;
    m_newAccount = {};
    return true;
}

void IPlatformLoginHandler::unloadHttp() {
    // The loader is given both the url and the callback to find the request, which is why send
    // records the pair.
    if (const auto request = std::exchange(m_pendingRequest, std::nullopt))
        HttpLoaderMgr::getInstance()->unloadHttp(request->url, request->onAnswer);
}

bool IPlatformLoginHandler::checkSessionValid(uint32_t flags) const {
    const AccountInfo& account = currentAccount();
    if ((flags & LOGIN_FLAG_DISCARD_SESSION) || account.eLoginPlatform != m_platform)
        return false;
    // The age counts from the loginTime that onGetUserInfoResult sets, and exactly 30 days still
    // passes. With now at 10,000,000 the bound is 10,000,000 - 2,592,000 = 7,408,000: a login at
    // 7,408,000 is accepted, one at 7,407,999 is not.
    if (const int64_t now = TimeUtil::getNowTimeStamp(); account.loginTime < now - kSessionSeconds) {
        logDebug("#IPlatformLoginHandler::checkSessionValid current time %lld, last login time %lld",
                 static_cast<long long>(now), static_cast<long long>(account.loginTime));
        return false;
    }
    if (account.ulvoAccessToken.empty()) {
        logDebug("#IPlatformLoginHandler::checkSessionValid  accountInfo.ulvoAccessToken is empty!");
        return false;
    }
    return account.ulvoId != 0;
}

bool IPlatformLoginHandler::loginWithCache(uint32_t flags) {
    // Skipping leaves the current account as it is, whereas LOGIN_FLAG_DISCARD_SESSION makes
    // checkSessionValid fail and so clears it below.
    if (flags & LOGIN_FLAG_SKIP_SESSION)
        return false;
    AccountMgr& accounts = *AccountMgr::getInstance();
    if (!checkSessionValid(flags)) {
        accounts.clearCurrentAccount();
        return false;
    }

    const AccountInfo& account = accounts.getCurrentAccount();
    if (m_platform == LOGIN_PLATFORM_GUEST)
        accounts.ulvoIdGuest = account.ulvoId;
    // This also protects a token that an earlier version stored as it was.
    accounts.flushCurrentAccount(account);
    logDebug("IPlatformLoginHandler::loginWithCache(),ulvoid = %lld", static_cast<long long>(account.ulvoId));
    return dispatchEvent(HandlerPlatformLoginEvent::PLATFORM_LOGIN_RESULT,
                         {.result = AccountResult::Success, .accountInfo = account, .loginFlag = flags});
}

void IPlatformLoginHandler::requestLogin(const std::string& url, AccountInfo account, bool carriesToken) {
    m_newAccount = std::move(account);
    m_newAccount.eLoginPlatform = m_platform;
    // A signed login URL signs in whoever holds it, so the spinner names it without its query.
    send(url, {this, &IPlatformLoginHandler::onLoginResult}, carriesToken ? std::string() : redactUrl(url));
}

void IPlatformLoginHandler::send(const std::string& url, const HttpHandler& onAnswer, std::string waitingMessage) {
    unloadHttp();
    if (!HttpLoaderMgr::getInstance()->loadHttp(url, onAnswer))
        return fail(AccountResult::TransferFailed);
    // Recorded only once the loader has taken the request, so a refused one leaves nothing pending
    // and shows no spinner.
    m_pendingRequest = {url, onAnswer};
    Prompts::get().showWaiting({.dimBackground = true, .message = std::move(waitingMessage)});
}

void IPlatformLoginHandler::fail(AccountResult result, int32_t errCode, std::string errStr) {
    dispatchEvent(HandlerPlatformLoginEvent::PLATFORM_LOGIN_RESULT, {.result = result,
                                                                     .accountInfo = {.eLoginPlatform = m_platform},
                                                                     .loginFlag = m_lastLoginFlag,
                                                                     .errCode = errCode,
                                                                     .errStr = std::move(errStr)});
}

// Null means either an answer nobody waits for, dropped silently, or a failure that fail has
// already reported; callers just return and must not report it again.
std::optional<AccountAnswer> IPlatformLoginHandler::parseJson(const HttpLoaderEvent& transfer) {
    // The answer may have been queued already when its request was given up.
    if (!std::exchange(m_pendingRequest, std::nullopt))
        return std::nullopt;
    Prompts::get().hideWaiting();

    const AccountAnswer answer = AccountAnswer::of(transfer);
    if (answer.isSuccess())
        return answer;
    if (answer.result == AccountResult::Failed)
        logError("IPlatformLoginHandler::parseJson: ulvoErrorString is %s, errorCode = %d", answer.errStr.c_str(),
                 answer.errCode);
    fail(answer.result, answer.errCode, answer.errStr);
    return std::nullopt;
}

void IPlatformLoginHandler::onLoginResult(const HttpLoaderEvent& transfer) {
    const auto answer = parseJson(transfer);
    if (!answer)
        return;
    if (!answer->hasSession())
        return fail(AccountResult::Unreadable);

    // The id and token have to be in place before onLoginAccepted receives the account.
    m_newAccount.ulvoId = answer->ulvoId;
    m_newAccount.ulvoAccessToken = answer->accessKey;
    onLoginAccepted(*answer, m_newAccount);
    HostSession::sendAccessToken(answer->accessKey);
    const std::string userInfo = AccountRequests::userInfo(answer->ulvoId);
    send(userInfo, {this, &IPlatformLoginHandler::onGetUserInfoResult}, userInfo);
}

void IPlatformLoginHandler::onGetUserInfoResult(const HttpLoaderEvent& transfer) {
    const auto answer = parseJson(transfer);
    if (!answer)
        return;
    m_newAccount.name = answer->fullName;
    m_newAccount.picUrl = StringUtilEx::formatHeadePicUrl(answer->photo);
    m_newAccount.loginTime = TimeUtil::getNowTimeStamp();
    // m_newAccount is emptied before the result goes out, so a login started by a receiver does
    // not have its own data wiped afterwards.
    dispatchLoginSuccessEvent(std::exchange(m_newAccount, {}));
}

void IPlatformLoginHandler::dispatchLoginSuccessEvent(const AccountInfo& account) {
    AccountMgr& accounts = *AccountMgr::getInstance();
    // A Game Center login that yields the guest's id shows that both lead to one account. With
    // ulvoIdGuest 42, an answer of 42 records gameCenterIdBind, and 43 leaves it alone.
    if (m_platform == LOGIN_PLATFORM_GUEST)
        accounts.ulvoIdGuest = account.ulvoId;
    else if (m_platform == LOGIN_PLATFORM_GAME_CENTER && accounts.ulvoIdGuest == account.ulvoId)
        accounts.gameCenterIdBind = account.gameCenterId;
    // Must come before UpdateWytSession, which reads the current account, and before the event, so
    // that its receivers find the new account in place.
    accounts.setCurrentAccount(account);

    HostSession::UpdateWytSession();
    HostSession::sendAccessToken(account.ulvoAccessToken);
    dispatchEvent(HandlerPlatformLoginEvent::PLATFORM_LOGIN_RESULT,
                  {.result = AccountResult::Success, .accountInfo = account, .loginFlag = m_lastLoginFlag});
}

} // namespace qf
