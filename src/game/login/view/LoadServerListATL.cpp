#include "game/login/view/LoadServerListATL.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/login/model/AccountMgr.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/login/model/ServerListDocument.h"
#include "loader/HttpLoaderMgr.h"
#include "net/local/ServiceMessages.h"
#include "platform/edition/Config.h"
#include "platform/settings/Cache.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

constexpr uint32_t kYesNoClose = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close;

void openSocialPage(std::string url) {
    MsgLocShowView page;
    page.url = std::move(url);
    page.firstFlag = true;
    ISystemUtil::getInstance()->sendLocalMessage(page);
}

void tellHostOfCloseButton() {
    MsgLocShowActivityCloseBtn closeButton;
    closeButton.show = isFeatureOn(Feature::ActivityCloseButton);
    ISystemUtil::getInstance()->sendLocalMessage(closeButton);
}

} // namespace

void LoadServerListATL::onStart() {
    const Config& config = *Config::getInstance();
    m_isWorking = !config.isTest() || config.getEnvironment() == ENVIRONMENT::PreAlpha;
    if (!m_isWorking)
        return logInfo("LoadServerListATL onStart");
    m_nextMirror = 0;
    tryNextSource();
}

bool LoadServerListATL::onInternalUpdate(float) {
    const Config& config = *Config::getInstance();
    const bool awaitsDeviceId = config.isCurrDevicePlatform(DEVICE_PLATFORM::Android) &&
                                config.getEnvironment() == ENVIRONMENT::Production &&
                                ISystemUtil::getInstance()->getDeviceId().empty();
    return awaitsDeviceId || m_isWorking;
}

void LoadServerListATL::onInternalStop() {
    // Only its own question: another's, such as the loading screen's offer to start again, waits for its answer.
    if (auto* box = MsgBoxCommon::findInstance())
        box->closeIfAskedBy(getDispatcherId());
}

void LoadServerListATL::tryNextSource() {
    while (m_nextMirror < Endpoints::kServerListMirrors) {
        if (startLoadServerList(m_nextMirror++))
            return;
    }
    if (processServerListInfo(Cache::getString(SERVER_INFO_CACHE_KEY)))
        return;
    platformLog(LoginLogId::ServerListFailed);
    MsgBoxCommon::getInstance()->ask({.message = tr("get update info failed, retry ?"),
                                      .title = tr("Network Problem"),
                                      .buttons = MsgBoxEvent::Ok | MsgBoxEvent::Close},
                                     {this, &LoadServerListATL::onGetUpdateInfoFailedMsgBoxClosed});
}

bool LoadServerListATL::startLoadServerList(int mirror) {
    platformLog(LoginLogId::ServerListRequested);
    Prompts::get().showLoadingStatus(LoadingStatus::StartServerList);
    const std::string url = Config::getInstance()->endpoints().getServerList(mirror);
    return !url.empty() && HttpLoaderMgr::getInstance()->loadHttp(url, {this, &LoadServerListATL::onGetServerListInfo},
                                                                  {.tryLimit = 1});
}

void LoadServerListATL::onGetServerListInfo(const HttpLoaderEvent& transfer) {
    Prompts::get().showLoadingStatus(LoadingStatus::EndServerList);
    if (!transfer.isSuccess() || !processServerListInfo(transfer.body))
        return tryNextSource();
    Cache::setString(SERVER_INFO_CACHE_KEY, transfer.body);
    platformLog(LoginLogId::ServerListApplied);
}

bool LoadServerListATL::processServerListInfo(std::string_view text) {
    const auto document = ServerListDocument::parse(text);
    if (!document)
        return false;
    if (document->isClosedTo(currentAccount().ulvoId)) {
        MsgBoxCommon::getInstance()->ask({.message = StringUtilEx::wrapeTextInSysFont(document->getMaintenanceText()),
                                          .title = tr("The server is in maintainance"),
                                          .buttons = kYesNoClose,
                                          .yesText = tr("Entrance fans"),
                                          .noText = tr("MAINTAIN_NO"),
                                          .closeMask = MsgBoxEvent::Close},
                                         {this, &LoadServerListATL::onMaintainMsgBoxClosed});
        return true;
    }
    document->apply();
    tellHostOfCloseButton();
    checkForUpdate(*document);
    return true;
}

void LoadServerListATL::checkForUpdate(const ServerListDocument& document) {
    m_updateUrl = document.getUpdateUrl();
    const std::string text = StringUtilEx::wrapeTextInSysFont(document.getUpdateText());
    switch (document.getUpdateFor(ISystemUtil::getInstance()->getVersionName())) {
    case ServerListDocument::Update::Forced:
        return MsgBoxCommonLarge::getInstance()->ask({.message = text, .title = tr("Force Update")},
                                                     {this, [this](const MsgBoxEvent& answer) {
                                                          if (!answer.replaced)
                                                              gotoPlayStore();
                                                      }});
    case ServerListDocument::Update::Offered:
        return MsgBoxCommonLarge::getInstance()->ask(
            {.message = text, .title = tr("Client Update"), .buttons = kYesNoClose},
            {this, &LoadServerListATL::onUpdateMsgBoxClosed});
    case ServerListDocument::Update::None:
        document.applyTimeZone();
        m_isWorking = false;
        return;
    }
}

void LoadServerListATL::gotoPlayStore() const {
    MsgLocUpdateRequest request;
    request.link = m_updateUrl;
    ISystemUtil::getInstance()->sendLocalMessage(request);
}

void LoadServerListATL::onMaintainMsgBoxClosed(const MsgBoxEvent& answer) {
    // A question that took the box leads on: giving way is no wish to leave.
    if (answer.replaced)
        return;
    const Config& config = *Config::getInstance();
    if (answer.button == MsgBoxEvent::Close)
        IApplication::getInstance()->endGame();
    else if (answer.button == MsgBoxEvent::No && config.getLanguage() == LANGUAGES::Korean)
        openSocialPage(config.getDeployment().value("communityPage", tagOf(LANGUAGES::Korean)));
    else
        openSocialPage(config.endpoints().getFbFansWallUrl());
}

void LoadServerListATL::onUpdateMsgBoxClosed(const MsgBoxEvent& answer) {
    if (answer.button == MsgBoxEvent::Yes)
        gotoPlayStore();
    else
        m_isWorking = false;
}

void LoadServerListATL::onGetUpdateInfoFailedMsgBoxClosed(const MsgBoxEvent& answer) {
    if (answer.replaced)
        return;
    if (answer.button == MsgBoxEvent::Ok)
        onStart();
    else
        IApplication::getInstance()->endGame(IApplication::Exit::Immediately);
}

} // namespace qf
