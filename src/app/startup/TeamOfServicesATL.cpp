#include "app/startup/TeamOfServicesATL.h"

#include "platform/edition/Config.h"

namespace qf {

void TeamOfServicesATL::onStart() {
    // TODO(role): make kLatestVersion the player model's latest version of the terms
}

bool TeamOfServicesATL::onInternalUpdate(float /*dt*/) {
    // That edition has shown its terms on a launch screen.
    if (Config::getInstance()->getLanguage() == LANGUAGES::Japanese)
        return false;

    // TODO(role): judge the player model's accepted and latest versions
    const Verdict verdict = judge(kUnobtainable, kLatestVersion);
    // TODO(role): show MsgBoxAgreement while the verdict is Ask
    return verdict != Verdict::Pass;
}

} // namespace qf
