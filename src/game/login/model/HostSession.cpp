/*
 * Each call builds one local message and sends it through ISystemUtil, keeping no state here.
 * UpdateWytSession and sendRoleInfo read the account at the moment of the call, so it must already
 * be the current one.
 */
#include "game/login/model/HostSession.h"

#include "base/StringUtil.h"
#include "game/login/model/AccountMgr.h"
#include "net/local/AccountMessages.h"
#include "net/local/ApplicationMessages.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

namespace qf::HostSession {

void sendAccessToken(std::string_view token) {
    if (token.empty())
        return;
    MsgLocAction action;
    action.type = MsgLocAction::ACTION_TYPE::SignedIn;
    action.text = token;
    ISystemUtil::getInstance()->sendLocalMessage(action);
}

void UpdateWytSession() {
    MsgLocUpdateWytSessionRes session;
    session.accountId = std::to_string(currentAccount().ulvoId);
    session.sessionKey = currentAccount().ulvoAccessToken;
    ISystemUtil::getInstance()->sendLocalMessage(session);
}

void sendRoleInfo() {
    const Config& config = *Config::getInstance();
    MsgLocRoleInfo role;
    role.accountId = std::to_string(currentAccount().ulvoId);
    // If the configured key cannot be decoded, the message still goes out, with an empty
    // paymentKey.
    role.paymentKey =
        StringUtil::xorBase64String(config.getAndroidEncryptPaymentKey(), config.getAndroidEncryptSecretKey())
            .value_or("");
    ISystemUtil::getInstance()->sendLocalMessage(role);
}

} // namespace qf::HostSession
