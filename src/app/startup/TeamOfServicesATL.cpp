#include "app/startup/TeamOfServicesATL.h"

#include "base/Log.h"
#include "loader/HttpLoaderEvent.h"
#include "platform/Json.h"
#include "platform/edition/Config.h"

namespace qf {

void TeamOfServicesATL::onLoadComplete(const HttpLoaderEvent& event) {
    setLatestVersion(kUnobtainable);
    if (!event.isSuccess())
        return logError("get notice show failed");
    const std::optional<Json::Value> document = parseJsonObject(event.body);
    if (!document || !(*document)["latestversion"].isInt())
        return logError("parse notice show failed");
    setLatestVersion((*document)["latestversion"].asInt());
}

void TeamOfServicesATL::setLatestVersion(int32_t version) {
    m_latestVersion = version;
    // TODO(role): tell the player model, from which MsgBoxAgreement takes it
}

void TeamOfServicesATL::onStart() {
    setLatestVersion(kLatestVersion);
}

bool TeamOfServicesATL::onInternalUpdate(float /*dt*/) {
    // That edition has shown its terms on a launch screen.
    if (Config::getInstance()->getLanguage() == LANGUAGES::Japanese)
        return false;

    // TODO(role): judge the player model's accepted version
    const Verdict verdict = judge(kUnobtainable, m_latestVersion);
    // TODO(role): show MsgBoxAgreement while the verdict is Ask
    return verdict != Verdict::Pass;
}

} // namespace qf
