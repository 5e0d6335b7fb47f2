#pragma once

#include <cstdint>
#include <string>

namespace qf {

struct HttpLoaderEvent;

/// How a sign-in or a binding has ended.
enum class AccountResult : int32_t {
    None,
    Success,
    Cancelled,
    /// The host's sign-in has failed, or the account service has refused.
    Failed,
    TransferFailed,
    Unreadable,
};

/// An answer of the account service. Each request fills some of the texts; the others are empty.
struct AccountAnswer {
    AccountResult result = AccountResult::Unreadable;
    // Of a refusal
    int32_t errCode = 0;
    std::string errStr;
    // Of a login
    int64_t ulvoId = 0;
    std::string accessKey;
    std::string hasBind;
    // Of the user information
    std::string fullName;
    std::string photo;
    /// Of a binding by key: "1" if it is bound.
    std::string bindReturn;

    /// An answer with a member of the wrong type is unreadable; one without a code is a success.
    static AccountAnswer parse(std::string_view body);
    static AccountAnswer of(const HttpLoaderEvent& transfer);

    bool isSuccess() const { return result == AccountResult::Success; }
    bool hasSession() const { return ulvoId > 0 && !accessKey.empty(); }
};

} // namespace qf
