/*
 * Carries the player from loading into the lobby and starts the work that follows. The steps do
 * their work in onStart and reach shared state through singletons rather than fields of their own.
 * Only the first-login step also has an update here, which waits on a modal box.
 */
#include "app/startup/EnterSteps.h"

#include "app/lists/Lists.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/model/MsgOneSendMgr.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/loading/view/LoadingMgr.h"
#include "game/lobby/model/StartPushServiceATL.h"
#include "game/lobby/view/MsgBoxGenderSelection.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerRecharge.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "net/IMsgMgr.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/Invitation.h"
#include "timeline/RootTimeLine.h"

namespace qf {

void PreEnterScreenATL::onStart() {
    MsgDelayMgr::getInstance()->initialize();
    MsgOneSendMgr::getInstance()->initialize();
    // Comes last, so both message managers are initialized before these requests go out.
    sendFirstRequests();
}

void EnterScreenATL::onStart() {
    LoadingMgr::getInstance()->setupLoadingStatus(LoadingStatus::Complete);
    LoadingMgr::getInstance()->leaveLoadingScreen(ScreenId::Lobby);
    HandlerRecharge& store = *HandlerRecharge::getInstance();
    store.loadProductionList();
    // Award info that has already arrived is not requested again.
    if (!store.isAwardInfoReceived())
        HandlerRecharge::getBoonInfo();
    platformLog(LoginLogId::LobbyEntered);
}

void PostEnterScreenATL::onStart() {
    addSubTimeLine(std::make_unique<FirstLoginTutorialATL>());
    IMsgMgr::getInstance()->sendMessage(MsgInviteInfoReq());
    // Hangs on the root timeline, not on this step as the tutorial does, so it is no child of this
    // step.
    RootTimeLine::getInstance()->addSubTimeLine(std::make_unique<StartPushServiceATL>());
    GameResMgr::getInstance()->beginBackgroundDownloading();
    if (isFeatureOn(Feature::Advertisement, false))
        ISystemUtil::getInstance()->showInterstitialAd();
}

void FirstLoginTutorialATL::onStart() {
    // A role with no gender gets the selection box and returns before the tutorial trigger.
    if (HandlerRole::getInstance()->getGender() == GENDER::None) {
        platformLog(LoginLogId::GenderBoxShown, true);
        MsgBoxGenderSelection::getInstance()->showModal();
        return;
    }
    TutorialMgr::getInstance()->triggerTutorial("first_login");
}

bool FirstLoginTutorialATL::onInternalUpdate(float /*dt*/) {
    // Polled on each update: true keeps the step running while the box is up.
    if (MsgBoxGenderSelection::getInstance()->isShowing())
        return true;
    platformLog(LoginLogId::GenderBoxClosed, true);
    return false;
}

} // namespace qf
