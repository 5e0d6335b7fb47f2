#include "app/startup/AssetsLoadingATL.h"

#include "app/Quillfen.h"
#include "app/lists/Lists.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/view/MsgboxMgr.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

constexpr std::pair<LoadingStatus, LoginLogId> kLogIds[] = {
    {LoadingStatus::StartAssets, LoginLogId::AssetsStarted},     {LoadingStatus::LoadTables, LoginLogId::TablesLoaded},
    {LoadingStatus::StartHandlers, LoginLogId::HandlersStarted}, {LoadingStatus::ListBoxes, LoginLogId::BoxesListed},
    {LoadingStatus::BuildBoxes, LoginLogId::BoxesBuilt},         {LoadingStatus::MakeScreens, LoginLogId::ScreensMade},
    {LoadingStatus::BuildScreens, LoginLogId::ScreensBuilt},
};

/// The screens are built one id a frame, from the first id through this one.
constexpr int kLastScreenId = 95;

} // namespace

void AssetsLoadingATL::onStart() {
    LoadingMgr::getInstance()->setupLoadingStatus(m_status);
}

bool AssetsLoadingATL::onInternalUpdate(float /*dt*/) {
    if (work())
        return true;
    for (const auto& [status, logId] : kLogIds) {
        if (status == m_status)
            platformLog(logId);
    }
    return false;
}

bool AssetsLoadingATL::work() {
    Quillfen& application = *Quillfen::getInstance();
    switch (m_status) {
    // A table or handler that fails has been logged, and the loading goes on without it and those after it.
    case LoadingStatus::LoadTables: application.initializeConfigs(); break;
    case LoadingStatus::StartHandlers:
        application.initializeHandlers();
        ISystemUtil::getInstance()->onHandlersInitialized();
        break;
    case LoadingStatus::ListBoxes: MsgboxMgr::getInstance()->initialize(addBoxes); break;
    case LoadingStatus::BuildBoxes: return buildNextBox();
    case LoadingStatus::MakeScreens: ScreenMgr::getInstance()->initialize(listScreens()); break;
    case LoadingStatus::BuildScreens: return buildNextScreen();
    case LoadingStatus::EndAssets:
        application.setResourcesLoaded();
        dispatchEvent(ResourceLoadEvent::RESOURCE_LOADED);
        break;
    default: break;
    }
    return false;
}

bool AssetsLoadingATL::buildNextBox() {
    // A box that fails has been logged and ends the step: the boxes after it are built when first asked for.
    return MsgboxMgr::getInstance()->initMsgBoxByIndex(static_cast<int>(m_index++));
}

bool AssetsLoadingATL::buildNextScreen() {
    // An id the edition has no screen for, or whose screen fails, has been logged; the ids after it go on.
    ScreenMgr::getInstance()->initializeScreen(static_cast<ScreenId>(++m_index));
    return m_index < static_cast<size_t>(kLastScreenId);
}

} // namespace qf
