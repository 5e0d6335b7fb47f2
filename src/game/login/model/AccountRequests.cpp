/*
 * Builds the addresses by filling the configured patterns with values of the device, the current
 * account and the time. Logins and the bind by key also carry a digest over some of these values
 * and a public key. The order in which the values are signed is not the order in which they stand
 * in the address, so the two lists must be kept apart when one is changed. The account is read at
 * the moment of the call, so a bind carries the token of whoever is signed in then.
 */
#include "game/login/model/AccountRequests.h"

#include "base/Digest.h"
#include "base/TimeUtil.h"
#include "base/UrlBuilder.h"
#include "game/login/model/AccountMgr.h"
#include "game/login/model/HandlerPlatformLogin.h"
#include "game/login/model/TestIdentities.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

namespace qf::AccountRequests {
namespace {

const Config& config() {
    return *Config::getInstance();
}

const ISystemUtil& device() {
    return *ISystemUtil::getInstance();
}

template <class... Texts>
std::string sign(const Texts&... texts) {
    // The texts are joined in the order given, with nothing between them, so the order of the
    // arguments is part of the signature.
    std::string input;
    (input.append(texts), ...);
    return md5(input);
}

std::string firstKnown(const std::string& preferred, const std::string& other) {
    return preferred.empty() ? other : preferred;
}

/// The "m_guest" of a login: the identifiers that are known, unless a tester plays as another device.
std::string deviceList(std::vector<std::string> ids) {
    if (const TestIdentities* tester = HandlerPlatformLogin::getInstance()->hooks.findTestIdentities())
        return tester->getChosen().deviceId;
    // Unknown identifiers are dropped before joining, so they leave no stray commas: "a", "" and
    // "b" give "a,b".
    std::erase(ids, "");
    return StringUtil::joinString(ids, ",");
}

std::string guestDeviceList() {
    const AccountMgr& accounts = *AccountMgr::getInstance();
    const std::string& adId = device().getGoogleAdvertisingId();
    // An identifier bound earlier goes before what the device reports now, so the guest account is
    // still found if the device's own has changed. Without one, the advertising id is preferred to
    // the device id.
    std::string mainId = firstKnown(accounts.getBindAdId(), firstKnown(adId, device().getDeviceId()));
    // Only Android marks the kind of the first identifier. This happens before deviceList, so a
    // tester's chosen id is sent without a mark.
    if (config().isCurrDevicePlatform(DEVICE_PLATFORM::Android))
        mainId.insert(0, mainId == adId ? "adid=" : "guid=");
    // The empty text that stands for the address on Wp is removed by deviceList.
    return deviceList({mainId, firstKnown(accounts.getBindAndroidId(), device().getAndroidId()),
                       config().isCurrDevicePlatform(DEVICE_PLATFORM::Wp) ? "" : device().getMacAddress()});
}

} // namespace

std::string timeStamp() {
    return std::to_string(TimeUtil::getNowTimeStamp());
}

std::string guestLogin() {
    const std::string devices = guestDeviceList();
    // Taken once, because the signed time and the sent one must be the same.
    const std::string time = timeStamp();
    return formatUrl(config().endpoints().getGuestLoginUlvoUrl(), devices, time,
                     sign(devices, config().getLoginPublicKey(), time), config().getGameId());
}

std::string googleLogin(std::string_view platformToken) {
    const std::string devices =
        deviceList({device().getDeviceId(), firstKnown(device().getMacAddress(), device().getIMEI())});
    const std::string time = timeStamp();
    const std::string gameId = config().getGameId();
    return formatUrl(config().endpoints().get(Endpoints::GOOGLE_LOGIN_URL), platformToken, devices, time,
                     sign(devices, config().getLoginPublicKey(), time, gameId), device().getDeviceModel(), gameId);
}

std::string gameCenterLogin(std::string_view playerId) {
    const std::string devices = deviceList({device().getDeviceId()});
    const std::string time = timeStamp();
    const std::string gameId = config().getGameId();
    return formatUrl(config().endpoints().get(Endpoints::APPLE_LOGIN_ULVO_URL), playerId, devices, time,
                     sign(playerId, devices, config().getLoginPublicKey(), time, gameId), gameId);
}

std::string userInfo(int64_t ulvoId) {
    return formatUrl(config().endpoints().get(Endpoints::GET_USER_INFO_URL), ulvoId);
}

// Uses the bind key, not the login key. The time is signed before the bind type, though the
// address has them the other way round.
std::string bindByKey(std::string_view value, std::string_view bindType, std::string_view time) {
    const std::string& token = currentAccount().ulvoAccessToken;
    return formatUrl(config().endpoints().get(Endpoints::BIND_TO_ULVO_BY_KEY_URL), token, value, bindType, time,
                     sign(token, value, config().getBindPublicKey(), time, bindType));
}

std::string googleBind(std::string_view platformToken) {
    return formatUrl(config().endpoints().get(Endpoints::GUEST_BIND_GOOGLE_ACCOUNT), currentAccount().ulvoAccessToken,
                     platformToken, config().getGameId());
}

} // namespace qf::AccountRequests
