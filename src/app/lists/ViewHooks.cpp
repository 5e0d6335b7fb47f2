#include "app/lists/Lists.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/HandlerCapsule.h"
#include "game/activity/model/HandlerFinancial.h"
#include "game/activity/view/ActivityRewardReveal.h"
#include "game/activity/view/PanelFinancial.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/BattleATL.h"
#include "game/combat/view/CombatHooks.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/view/BoxPrompts.h"
#include "game/common/view/ButtonReward.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/PictureActivityFlag.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/login/model/HandlerPlatformLogin.h"
#include "game/login/view/MsgBoxAccountChooseing.h"
#include "game/login/view/MsgBoxServerListChooser.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/view/ExtraAwardNotices.h"
#include "game/quests/model/HandlerAchievement.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/quests/view/DailyTaskGoTo.h"
#include "game/quests/view/MsgBoxAchievement.h"
#include "game/quests/view/MsgBoxGetAchievement.h"
#include "game/quests/view/MsgBoxGetRandomEvent.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/PanelMall.h"
#include "game/shop/view/PanelShopBuyResult2.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/model/HandlerSocial.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "game/upgrade/view/ScreenUpgradeMenu.h"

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
    HandlerActivity::getInstance()->hooks.reveal = &revealActivityReward;
    MsgBoxHelp::figures().getCapsuleCost = [] { return HandlerCapsule::getInstance()->getCashConsumeBaseCount(); };
    MsgBoxHelp::figures().getCapsuleCount = [] { return HandlerCapsule::getInstance()->getTreasureInitCount(); };
    ButtonReward::hooks().previewCardDraw = &previewFundDraw;
    MsgBoxHelp::figures().getFundFirstFigure = [] {
        return HandlerFinancial::getInstance()->getTopProduct().instalmentCount;
    };
    MsgBoxHelp::figures().getFundSecondFigure = [] {
        return HandlerFinancial::getInstance()->getTopProduct().extraFigure;
    };
    HandlerAssistant::Hooks& assistant = HandlerAssistant::getInstance()->hooks;
    assistant.goToTask = &goToDailyTask;
    assistant.announceRandomEvent = [] { MsgBoxGetRandomEvent::getInstance()->setupUi(); };

    HandlerTrade::getInstance()->hooks.openMallUI = &PanelMall::open;
    HandlerTrade::getInstance()->hooks.openAchievements = [] { MsgBoxAchievement::getInstance()->showModal(); };
    HandlerAchievement::getInstance()->hooks.announceCompleted = [](int32_t achieveId) {
        MsgBoxGetAchievement::getInstance()->setupUi(achieveId);
    };
    HandlerMall::getInstance()->hooks.showBuyResult = &PanelShopBuyResult2::showResult;
    HandlerChat::getInstance()->hooks.openPremiumStore = [] { ScreenMgr::getInstance()->pushScreen(ScreenId::Mall); };
    // A rival met in the maze is asked quietly: the result box says nothing of it.
    combatHooks.isFriend = [](int64_t playerId) { return HandlerSocial::getInstance()->isFriend(playerId); };
    combatHooks.requestFriend = [](int64_t playerId) { HandlerSocial::getInstance()->applyForFriend(playerId, false); };

    PanelUpgradeMenu::Hooks& smelts = PanelUpgradeMenu::hooks();
    smelts.requestSmelts = [] { HandlerEquipMateria::getInstance()->requestEquipmentMaterialSmeltInfoReq(); };
    smelts.getRunningSmelt = []() -> std::optional<PanelUpgradeMenu::Smelt> {
        const auto* running =
            HandlerEquipMateria::getInstance()->getEquipMaterSmeltByState(E_MATERIALSMELT_STATE::Smelting);
        if (!running)
            return std::nullopt;
        return PanelUpgradeMenu::Smelt{.materiaDefId = running->materiaDefId, .finishTime = running->endTime};
    };
    smelts.getFinishedCount = [] { return HandlerEquipMateria::getInstance()->getEquipMaterSmeltFinishCount(); };
    smelts.markSmeltsChanged = [] {
        HandlerEquipMateria::getInstance()->dispatchEvent(HandlerEquipMateriaEvent::EQUIPMATERIA_SMELT_CHANGE_STATE);
    };

    PictureActivityFlag::Shop& mallActivity = PictureActivityFlag::shop();
    mallActivity.isEnableActivity = &HandlerMall::isEnableActivity;
    mallActivity.getActivity = [] {
        using enum PictureActivityFlag::Activity;
        const int32_t flag = HandlerMall::getActivityShowFlag();
        return flag >= static_cast<int32_t>(FirstNew) && flag <= static_cast<int32_t>(SecondRateUp)
                   ? static_cast<PictureActivityFlag::Activity>(flag)
                   : None;
    };
    TutorialMgr::connectStepWindows();
}

} // namespace qf
