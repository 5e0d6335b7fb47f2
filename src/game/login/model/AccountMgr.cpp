/*
 * Keeps the signed-in account in memory and mirrors it, field by field, in the settings store. The
 * access token goes through the host's protection on its way out and back on its way in, so the
 * stored text differs from the one in memory. The guest identifiers live beside the record and are
 * written in the same pass, so one changed by its setter reaches the store only with the next
 * flushCurrentAccount. Loading has to come before the first write: otherwise that write would
 * replace the stored guest identifiers with the empty ones in memory.
 */
#include "game/login/model/AccountMgr.h"

#include "base/Log.h"
#include "platform/settings/Cache.h"
#include "platform/system/IHost.h"

namespace qf {
namespace {

/// Tells a protected token from one that an earlier version stored as it was.
constexpr std::string_view kProtectedMark = "protected:";

/// A token that cannot be protected is not stored: the next start signs in again.
std::string protectToken(const std::string& token) {
    // An empty token never reaches the host: it is stored as an empty text without the mark, which
    // unprotectToken returns unchanged.
    const auto sealed = token.empty() ? std::nullopt : IHost::getInstance()->protect(token);
    return sealed ? std::string(kProtectedMark) + *sealed : "";
}

std::string unprotectToken(const std::string& stored) {
    // A text without the mark is the token itself; the next flushCurrentAccount stores it in the
    // protected form. Of "protected:abc" only "abc" goes to the host, and if the host cannot read
    // it, the token is empty.
    if (!stored.starts_with(kProtectedMark))
        return stored;
    return IHost::getInstance()->unprotect(stored.substr(kProtectedMark.size())).value_or("");
}

// Lets the log show whether a credential is set, but not its text.
const char* masked(const std::string& credential) {
    return credential.empty() ? "" : "(hidden)";
}

} // namespace

AccountMgr* AccountMgr::getInstance() {
    static auto* const instance = new AccountMgr;
    return instance;
}

bool AccountMgr::initialize() {
    // With nothing stored, the platform falls back to guest and binded to true. A stored number
    // that the enum does not list is kept as it is.
    m_current = {
        .eLoginPlatform = LOGIN_PLATFORM{Cache::getInt(LAST_LOGIN_PLATFORM, LOGIN_PLATFORM_GUEST)},
        .loginTime = Cache::getInt64(LAST_LOGIN_TIME),
        .ulvoAccessToken = unprotectToken(Cache::getString(LAST_LOGIN_ACCESS_TOKEN)),
        .ulvoId = Cache::getInt64(LAST_LOGIN_ULVO_ID),
        .name = Cache::getString(LAST_LOGIN_NAME),
        .picUrl = Cache::getString(LAST_LOGIN_PIC_URL),
        .accountName = Cache::getString(LAST_LOGIN_ACCOUNT),
        .gameCenterId = Cache::getString(LAST_LOGIN_GAME_CENTER_ID),
        .binded = Cache::getBool(LAST_LOGIN_BINDED, true),
    };
    ulvoIdGuest = Cache::getInt64(GUEST_ULVO_ID);
    gameCenterIdBind = Cache::getString(BIND_GAME_CENTER_ID);
    m_deviceIdBind = Cache::getString(BIND_DEVICE_ID);
    m_androidIdBind = Cache::getString(BIND_ANDROID_ID);
    m_adIdBind = Cache::getString(BIND_AD_ID);
    return true;
}

void AccountMgr::flush() {
    Cache::flush();
}

bool AccountMgr::setCurrentAccount(const AccountInfo& account) {
    m_current = account;
    logDebug("AccountMgr::setCurrentAccount");
    return flushCurrentAccount(m_current);
}

bool AccountMgr::clearCurrentAccount() {
    // The defaults of the struct apply here, so binded becomes true, not false as in m_current
    // before loading. The guest identifiers are left alone and written again with the empty
    // record.
    m_current = {};
    logDebug("AccountMgr::clearCurrentAccount");
    return flushCurrentAccount(m_current);
}

// Takes the record from the argument but the guest identifiers from the members. It does not touch
// m_current, so a different record passed in is stored without becoming the current one.
bool AccountMgr::flushCurrentAccount(const AccountInfo& account) {
    Cache::setInt(LAST_LOGIN_PLATFORM, account.eLoginPlatform);
    Cache::setInt64(LAST_LOGIN_TIME, account.loginTime);
    Cache::setString(LAST_LOGIN_ACCESS_TOKEN, protectToken(account.ulvoAccessToken));
    Cache::setInt64(LAST_LOGIN_ULVO_ID, account.ulvoId);
    Cache::setString(LAST_LOGIN_NAME, account.name);
    Cache::setString(LAST_LOGIN_PIC_URL, account.picUrl);
    Cache::setString(LAST_LOGIN_ACCOUNT, account.accountName);
    Cache::setString(LAST_LOGIN_GAME_CENTER_ID, account.gameCenterId);
    Cache::setBool(LAST_LOGIN_BINDED, account.binded);
    Cache::setInt64(GUEST_ULVO_ID, ulvoIdGuest);
    Cache::setString(BIND_GAME_CENTER_ID, gameCenterIdBind);
    Cache::setString(BIND_DEVICE_ID, m_deviceIdBind);
    Cache::setString(BIND_ANDROID_ID, m_androidIdBind);
    Cache::setString(BIND_AD_ID, m_adIdBind);
    flush();
    logAccount(account);
    return true;
}

// The access token is the one field of the record left out here; the other credentials appear only
// through masked.
void AccountMgr::logAccount(const AccountInfo& account) const {
    logDebug("AccountMgr::flushCurrentAccount eLoginPlatform=%d", account.eLoginPlatform);
    logDebug("AccountMgr::flushCurrentAccount loginTime=%lld", static_cast<long long>(account.loginTime));
    logDebug("AccountMgr::flushCurrentAccount ulvoId=%lld", static_cast<long long>(account.ulvoId));
    logDebug("AccountMgr::flushCurrentAccount ulvoIdGuest=%lld", static_cast<long long>(ulvoIdGuest));
    logDebug("AccountMgr::flushCurrentAccount name=%s", account.name.c_str());
    logDebug("AccountMgr::flushCurrentAccount picUrl=%s", account.picUrl.c_str());
    logDebug("AccountMgr::flushCurrentAccount accountName=%s", account.accountName.c_str());
    logDebug("AccountMgr::flushCurrentAccount gameCenterId=%s", masked(account.gameCenterId));
    logDebug("AccountMgr::flushCurrentAccount gameCenterIdBind=%s", masked(gameCenterIdBind));
    logDebug("AccountMgr::flushCurrentAccount deviceIdBind=%s", masked(m_deviceIdBind));
    logDebug("AccountMgr::flushCurrentAccount androidIdBind=%s", masked(m_androidIdBind));
    logDebug("AccountMgr::flushCurrentAccount adIdBind=%s", masked(m_adIdBind));
    logDebug("AccountMgr::flushCurrentAccount binded=%d", account.binded);
}

} // namespace qf
