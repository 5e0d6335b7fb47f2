/*
 * Plugs the war's views into the callbacks that the war handler, the deck editor, the scroll
 * purchase and the common rewards offer. Connecting stores the lambdas; they look up screens,
 * boxes and war figures when they run, so they work on the state of that moment. Calls go both
 * ways: the handler moves screens and opens boxes through its hooks, while the purchase and the
 * rewards read the handler's figures and send its requests.
 */
#include "game/war/view/WarViews.h"

#include "game/common/model/CommonRewards.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/model/JointWarCfg.h"
#include "game/war/view/MsgBoxWarBattleResult.h"
#include "game/war/view/MsgBoxWarChooseForce.h"
#include "game/war/view/MsgBoxWarRouteSelect.h"
#include "game/war/view/ScreenWarLineUp.h"

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

/// `askAgain` is given to one of the two kinds, as the same answers serve both.
void supplyRankReward(CommonRewardKind kind, BATTLE::REWARD_CATEGORY_DEF category, std::function<void()> askAgain) {
    // The lambdas capture `kind` and `category` by value, since they are kept and run after this
    // function has returned.
    CommonRewards::getInstance()->supply(
        kind, {.claim = [category] { war().requestBattleGetReward(-1, category); },
               .getSecondsLeft = [] { return war().getTimeRemaining(); },
               .listClaimable =
                   [kind, category] {
                       // Without a tier for the player's rank the list is empty, so there is
                       // nothing to claim.
                       const BATTLE::RankReward* tier = war().getMyAwardByType(category);
                       if (!tier)
                           return std::vector<COMMON_REWARD_tag>();
                       // A tier makes one line however many rewards it holds: three rewards become
                       // three items of the same line, beside the player's rank.
                       COMMON_REWARD_tag line{.kind = kind, .number = war().getMyRankByType(category)};
                       for (const BATTLE::Reward& reward : tier->rewards)
                           line.items.push_back({static_cast<ERewardItemType>(reward.type), reward.id, reward.count});
                       // Names the vector type in full, as the return above does: the lambda's
                       // return type is deduced, so both must agree.
                       return std::vector<COMMON_REWARD_tag>{line};
                   },
               .askAgain = std::move(askAgain)});
}

} // namespace

void connectWarViews() {
    // A reference, so that the assignments below reach the handler itself; a copy would be lost at
    // the end of this function.
    HandlerWar::Hooks& hooks = war().hooks;
    hooks.currentScreen = [] { return ScreenMgr::getInstance()->getCurScreenId(); };
    hooks.popToScreen = [](ScreenId screen) {
        // A screen that is not on the stack would pop every other one.
        ScreenMgr& screens = *ScreenMgr::getInstance();
        return screens.isInStack(screen) && screens.popToScreen(screen);
    };
    hooks.leaveLineUp = [] { ScreenMgr::getInstance()->eraseScreen(ScreenId::WarLineUp); };
    hooks.eraseScreen = [](ScreenId screen) { ScreenMgr::getInstance()->eraseScreen(screen); };
    hooks.showSuccess = [](std::string text) { alert(std::move(text)); };
    hooks.chooseForce = [](const HandlerWar::Force& force) {
        MsgBoxWarChooseForce& box = *MsgBoxWarChooseForce::getInstance();
        // When the box declines the figures it is not shown, and the handler learns of it from the
        // false.
        if (!box.setupUi(&force))
            return false;
        // It asks about the menu's choice, and goes with the menu: figures that come once the menu has gone, as the
        // day's end takes it, ask nothing.
        box.showModalFor(ScreenId::WarChooseForce);
        return true;
    };
    hooks.pushLineUp = [] { ScreenMgr::getInstance()->pushScreen(ScreenId::WarLineUp); };
    hooks.stopLineUpCountDown = [] {
        // The line-up may have left the stack by now, and then there is no countdown to stop.
        if (ScreenWarLineUp* screen = ScreenMgr::getInstance()->getScreen<ScreenWarLineUp>())
            screen->panel().stopCountDown();
    };
    hooks.showFightResults = [] {
        // The results go with whichever screen is current when they are shown, not with a fixed
        // one.
        MsgBoxWarBattleResult::getInstance()->showModalFor(ScreenMgr::getInstance()->getCurScreenId());
    };
    hooks.editLineUp = [](E_BATTLE_LINE line) { MsgBoxWarRouteSelect::getInstance()->editCard(line, false); };
    PanelCommonDeckEditor::hooks.getExtraFight = [] {
        // The deck editor also asks when no route box exists; it then gets no extra fight.
        const MsgBoxWarRouteSelect* box = MsgBoxWarRouteSelect::findInstance();
        return box ? box->getExtraFight() : std::nullopt;
    };
    MsgBoxBuyScroll::supply(MsgBoxBuyScroll::BUY_TYPE::WarHorn,
                            {.getStock =
                                 [] {
                                     // Built anew on every call, so the box sees the horns and the
                                     // time to the next free one as they stand then.
                                     return MsgBoxBuyScroll::Stock{.held = war().m_horns,
                                                                   .cap =
                                                                       JointWarCfg::getInstance()->m_hornsPerPurchase,
                                                                   .secondsToFree = war().getLeftFreeTime()};
                                 },
                             .onFreeItemDue = {&war(), [] { war().requestBattleInfo(); }}});
    // The player's ranks, then the tiers that they reach, as the lobby is about to list them.
    supplyRankReward(CommonRewardKind::WarBattleRank, BATTLE::REWARD_EXPLOIT_RANK, [] {
        war().requestBattleInfo();
        war().requestBattleRewardCfg();
    });
    // This kind has no request of its own: nullptr makes an empty function, and its figures depend
    // on the requests given to the battle rank above. Removing that entry would leave both without
    // one.
    supplyRankReward(CommonRewardKind::WarBuildRank, BATTLE::REWARD_CONSTRUCTION_RANK, nullptr);
}

} // namespace qf
