#pragma once

#include "game/login/model/AccountAnswer.h"
#include "game/login/model/AccountMgr.h"
#include "net/IMsgHandler.h"

namespace qf {

/// The host's part in a Google login or binding: it readies the device's accounts, and signs one of them in.
class GoogleSignIn final : public IMsgHandler {
public:
    struct Outcome {
        AccountResult result = AccountResult::None;
        std::string accountName;
        std::string token;
        // Of a failure
        int32_t hostResult = 0;
        std::string message;
    };

    bool initialize() override { return true; }
    void terminate() override { reset(); }
    /// An answer that is still to come reaches nobody.
    bool reset() override;

    void prepareAccounts(Callback<> onReady);
    void signIn(std::string_view accountName, Callback<const Outcome&> onOutcome);
};

} // namespace qf
