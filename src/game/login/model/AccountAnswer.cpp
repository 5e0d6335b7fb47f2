#include "game/login/model/AccountAnswer.h"

#include "base/StringUtil.h"
#include "loader/HttpLoaderEvent.h"
#include "platform/Json.h"

namespace qf {
namespace {

constexpr int32_t kNoError = 0;

} // namespace

AccountAnswer AccountAnswer::parse(std::string_view body) {
    const auto root = parseJsonObject(body);
    if (!root)
        return {};
    JsonFields fields;
    // A code that is left out reads as 0: only a code other than 0 is a refusal.
    const int32_t code = fields.number<int32_t>(*root, "errCode", kNoError);
    if (!fields.isSound())
        return {};
    if (code != kNoError)
        return {.result = AccountResult::Failed, .errCode = code, .errStr = jsonText(*root, "errStr")};

    const Json::Value& payload = jsonMember(jsonMember(*root, "result"), "0");
    bool isWellTyped = true;
    const auto text = [&](const char* name) {
        const auto found = jsonString(payload, name);
        isWellTyped &= found || jsonMember(payload, name).isNull();
        return found.value_or("");
    };
    // The account id is a decimal text: a number in its place is as wrong a type as any other.
    isWellTyped &= jsonMember(payload, "ulvoid").isNull() || jsonMember(payload, "ulvoid").isString();
    const AccountAnswer answer{
        .result = AccountResult::Success,
        .ulvoId = fields.decimal<int64_t>(payload, "ulvoid"),
        .accessKey = text("access_key"),
        .hasBind = text("hasbind"),
        .fullName = text("m_fullname"),
        .photo = text("m_photo"),
        .bindReturn = text("return"),
    };
    return isWellTyped && fields.isSound() ? answer : AccountAnswer{};
}

AccountAnswer AccountAnswer::of(const HttpLoaderEvent& transfer) {
    return transfer.isSuccess() ? parse(transfer.body) : AccountAnswer{.result = AccountResult::TransferFailed};
}

} // namespace qf
