/*
 * Compares the terms version the player accepted with the latest one, both kept in HandlerRole's
 * profile, and holds the step until judge gives Pass. The start sets the latest version to the
 * built-in one, which onLoadComplete can replace.
 */
#include "app/startup/TeamOfServicesATL.h"

#include "base/Log.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/MsgBoxAgreement.h"
#include "loader/HttpLoaderEvent.h"
#include "platform/Json.h"
#include "platform/edition/Config.h"

namespace qf {

void TeamOfServicesATL::onLoadComplete(const HttpLoaderEvent& event) {
    // Set first, so that each early return below leaves this value: judge then passes a player who
    // accepted version 2, but still asks one with 0.
    setLatestVersion(kUnobtainable);
    if (!event.isSuccess())
        return logError("get notice show failed");
    const std::optional<Json::Value> document = parseJson(event.body);
    if (document && document->isNull())
        return logError("parse notice show failed, not a array");
    if (!document || !document->isObject() || jsonMember(*document, "latestversion").isNull())
        return logError("parse notice show failed");
    JsonFields fields;
    const int32_t version = fields.number<int32_t>(*document, "latestversion");
    if (!fields.isSound())
        return logError("parse notice show failed, %s", fields.fault().c_str());
    setLatestVersion(version);
}

int32_t TeamOfServicesATL::getLatestVersion() const {
    return HandlerRole::getInstance()->getProfile().newestTermsVersion;
}

void TeamOfServicesATL::setLatestVersion(int32_t version) {
    HandlerRole::getInstance()->editProfile().newestTermsVersion = version;
}

void TeamOfServicesATL::onStart() {
    setLatestVersion(kLatestVersion);
}

bool TeamOfServicesATL::onInternalUpdate(float /*dt*/) {
    // That edition has shown its terms on a launch screen.
    if (Config::getInstance()->getLanguage() == LANGUAGES::Japanese)
        return false;

    // With 3 as the latest, an accepted 3 passes, 2 or 0 asks, and -1 waits. Waiting and asking
    // both keep the step running, to be judged again.
    const Verdict verdict = judge(HandlerRole::getInstance()->getProfile().acceptedTermsVersion, getLatestVersion());
    if (verdict == Verdict::Ask)
        MsgBoxAgreement::getInstance()->showModal();
    return verdict != Verdict::Pass;
}

} // namespace qf
