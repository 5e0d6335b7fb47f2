#include "app/lists/Lists.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/BattleATL.h"
#include "game/common/view/BoxPrompts.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/login/model/HandlerPlatformLogin.h"
#include "game/login/view/MsgBoxAccountChooseing.h"
#include "game/login/view/MsgBoxServerListChooser.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/view/ExtraAwardNotices.h"
#include "game/tutorial/view/TutorialMgr.h"

namespace qf {

void connectViews() {
    Prompts::connect(BoxPrompts::getInstance());

    HandlerCombat::Hooks& combat = HandlerCombat::getInstance()->hooks;
    combat.makePlayback = [](HandlerCombat& handler) { return std::make_unique<BattleATL>(handler); };
    combat.leaveScreen = &BattleATL::leaveScreen;

    HandlerMisc::getInstance()->hooks.showFrameRate = [](bool show) { ScreenMgr::getInstance()->showFrameRate(show); };

    HandlerPlatformLogin::Hooks& login = HandlerPlatformLogin::getInstance()->hooks;
    login.chooseAccount = &MsgBoxAccountChooseing::ask;
    login.findTestIdentities = []() -> TestIdentities* {
        return MsgBoxServerListChooser::isInitialized() ? &MsgBoxServerListChooser::getInstance()->getIdentities()
                                                        : nullptr;
    };

    HandlerMap::getInstance()->hooks.announceExtraAwards = &announceExtraAwards;
    TutorialMgr::connectStepWindows();
}

} // namespace qf
