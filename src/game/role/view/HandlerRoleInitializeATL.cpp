/*
 * A timeline step that puts up a loading status, polls the role handler, and on stopping runs its
 * follow-up before it reports the end.
 */
#include "game/role/view/HandlerRoleInitializeATL.h"

#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/HandlerRole.h"

namespace qf {

void HandlerRoleInitializeATL::onStart() {
    Prompts::get().showLoadingStatus(LoadingStatus::StartRoleInfo);
}

bool HandlerRoleInitializeATL::onInternalUpdate(float /*dt*/) {
    // True while the state is still missing, which keeps the step running.
    return !HandlerRole::getInstance()->isInitialized();
}

void HandlerRoleInitializeATL::onInternalStop() {
    HandlerRole::getInstance()->onRoleInfoInitialized();
    Prompts::get().showLoadingStatus(LoadingStatus::EndRoleInfo);
    platformLog(LoginLogId::PlayerLoaded);
}

} // namespace qf
