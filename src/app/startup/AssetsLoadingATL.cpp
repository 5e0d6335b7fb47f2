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

/// How long the tables may take of a frame before the rest wait for the next: half of one at 60 frames a second,
/// leaving room for the drawing.
constexpr double kTableSliceSeconds = 0.008;

} // namespace

void AssetsLoadingATL::onStart() {
    LoadingMgr::getInstance()->setupLoadingStatus(m_status);
}

bool AssetsLoadingATL::onInternalUpdate(float /*dt*/) {
    if (m_isHalted || work())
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
    case LoadingStatus::LoadTables:
        switch (application.initializeSomeConfigs(kTableSliceSeconds)) {
        case Quillfen::Progress::Failed: return halt();
        case Quillfen::Progress::Pending: return true;
        case Quillfen::Progress::Done: break;
        }
        break;
    case LoadingStatus::StartHandlers:
        if (!application.initializeHandlers())
            return halt();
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

bool AssetsLoadingATL::halt() {
    LoadingMgr::getInstance()->showLoadingFailure(Quillfen::getInstance()->getFailedClassName());
    m_isHalted = true;
    return true;
}

bool AssetsLoadingATL::buildNextBox() {
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    boxes.initMsgBoxByIndex(static_cast<int>(m_index++));
    return m_index < boxes.getTemplates().size();
}

bool AssetsLoadingATL::buildNextScreen() {
    const std::vector<ScreenId> ids = ScreenMgr::getInstance()->getScreenIds();
    if (m_index < ids.size())
        ScreenMgr::getInstance()->initializeScreen(ids[m_index++]);
    return m_index < ids.size();
}

} // namespace qf
