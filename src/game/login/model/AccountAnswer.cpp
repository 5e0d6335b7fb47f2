#include "game/login/model/AccountAnswer.h"

#include "base/StringUtil.h"
#include "loader/HttpLoaderEvent.h"
#include "platform/Json.h"

namespace qf {

AccountAnswer AccountAnswer::parse(std::string_view body) {
    const auto root = parseJsonObject(body);
    if (!root || !jsonMember(*root, "errCode").isInt())
        return {};
    if (const int32_t code = jsonMember(*root, "errCode").asInt(); code != 0)
        return {.result = AccountResult::Failed, .errCode = code, .errStr = jsonText(*root, "errStr")};

    const Json::Value& payload = jsonMember(jsonMember(*root, "result"), "0");
    bool isWellTyped = true;
    const auto text = [&](const char* name) {
        const auto found = jsonString(payload, name);
        isWellTyped &= found || jsonMember(payload, name).isNull();
        return found.value_or("");
    };
    const AccountAnswer answer{
        .result = AccountResult::Success,
        .ulvoId = StringUtil::str2int64(text("ulvoid")),
        .accessKey = text("access_key"),
        .hasBind = text("hasbind"),
        .fullName = text("m_fullname"),
        .photo = text("m_photo"),
        .bindReturn = text("return"),
    };
    return isWellTyped ? answer : AccountAnswer{};
}

AccountAnswer AccountAnswer::of(const HttpLoaderEvent& transfer) {
    return transfer.isSuccess() ? parse(transfer.body) : AccountAnswer{.result = AccountResult::TransferFailed};
}

} // namespace qf
