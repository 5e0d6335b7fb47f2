/*
 * Asks the host to ready or sign in an account and hands its answer to a callback, one request at
 * a time: starting another drops the callback of the one before.
 */
#include "game/login/model/GoogleSignIn.h"

#include "net/local/AccountMessages.h"
#include "net/local/ApplicationMessages.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

AccountResult resultOf(MsgLocPlatformLoginResponse::RESULT result) {
    switch (result) {
    case MsgLocPlatformLoginResponse::RESULT::SignedIn: return AccountResult::Success;
    case MsgLocPlatformLoginResponse::RESULT::Cancelled: return AccountResult::Cancelled;
    // Any other host result counts as a failure; its number still reaches the caller in
    // hostResult.
    default: return AccountResult::Failed;
    }
}

} // namespace

bool GoogleSignIn::reset() {
    unsubscribeAll();
    return true;
}

void GoogleSignIn::prepareAccounts(Callback<> onReady) {
    unsubscribeAll();
    subscribe([this, onReady](const MsgLocActionRes&) {
        // Unsubscribes before the callback, which may start signIn at once: done afterwards, it
        // would remove that new subscription.
        unsubscribeAll();
        onReady();
    });
    MsgLocAction action;
    action.type = MsgLocAction::ACTION_TYPE::AccountsNeeded;
    ISystemUtil::getInstance()->sendLocalMessage(action);
}

void GoogleSignIn::signIn(std::string_view accountName, Callback<const Outcome&> onOutcome) {
    unsubscribeAll();
    subscribe([this, onOutcome](const MsgLocPlatformLoginResponse& response) {
        unsubscribeAll();
        onOutcome({resultOf(response.result), response.account, response.token, static_cast<int32_t>(response.result),
                   response.error});
    });
    // Sent after subscribing, so that even an immediate answer finds its handler.
    MsgLocPlatformLoginRequest request;
    request.account = accountName;
    ISystemUtil::getInstance()->sendLocalMessage(request);
}

} // namespace qf
