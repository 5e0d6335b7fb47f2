#include "game/role/view/HandlerRoleInitializeATL.h"

#include "game/common/model/PlatformLogUtil.h"
#include "game/loading/view/LoadingMgr.h"
#include "game/role/model/HandlerRole.h"

namespace qf {

void HandlerRoleInitializeATL::onStart() {
    LoadingMgr::getInstance()->setupLoadingStatus(LoadingStatus::StartRoleInfo);
}

bool HandlerRoleInitializeATL::onInternalUpdate(float /*dt*/) {
    return !HandlerRole::getInstance()->isInitialized();
}

void HandlerRoleInitializeATL::onInternalStop() {
    HandlerRole::getInstance()->onRoleInfoInitialized();
    LoadingMgr::getInstance()->setupLoadingStatus(LoadingStatus::EndRoleInfo);
    platformLog(LoginLogId::PlayerLoaded);
}

} // namespace qf
