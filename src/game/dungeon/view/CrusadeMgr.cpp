/*
 * Turns requests into tasks on the root timeline and keeps a handle to the one that runs. A
 * request first passes a gate, isIdle or isTaskRunning; a start method then builds the task, and
 * startTask hands it over and stores the handle. That handle is the only state kept here besides
 * the subscriptions: while it is set, further requests fall through silently. It is emptied by the
 * task's own skip or end event, or by removeCurTask. initialize has to run before connection
 * events reach the module.
 */
#include "game/dungeon/view/CrusadeMgr.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/ShowPanelModalATL.h"
#include "game/dungeon/model/HandlerCrusade.h"
#include "game/dungeon/view/CrusadeTasks.h"
#include "game/dungeon/view/MsgBoxCrusadeIntrodution.h"
#include "game/dungeon/view/MsgBoxCrusadeStore.h"
#include "game/dungeon/view/ScreenCrusade.h"
#include "game/login/model/HandlerLogin.h"
#include "timeline/RootTimeLine.h"

namespace qf {
namespace {

HandlerCrusade& crusade() {
    return *HandlerCrusade::getInstance();
}

} // namespace

CrusadeMgr* CrusadeMgr::getInstance() {
    // Built on the first call and never deleted, so it stays valid for callers that run late at
    // exit.
    static auto* instance = new CrusadeMgr;
    return instance;
}

bool CrusadeMgr::initialize() {
    HandlerLogin& login = *HandlerLogin::getInstance();
    m_connection.listen(login, HandlerLoginEvent::CONNECTION_BREAK, &CrusadeMgr::onConnectionBreak);
    m_connection.listen(login, HandlerLoginEvent::RECONNECTED_TO_GAME, &CrusadeMgr::onReconnected);
    return true;
}

void CrusadeMgr::terminate() {
    removeCurTask();
    m_connection.clear();
}

// Unlike terminate, this keeps the connection listeners, so the module goes on working without a
// second initialize.
bool CrusadeMgr::reset() {
    leaveCrusadeLand();
    return true;
}

PanelCrusade* CrusadeMgr::getPanelCrusade() {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenCrusade>();
    return screen && screen->hasLayout() ? &screen->panel() : nullptr;
}

// Also true while the reload after a reconnection runs, because both go through startInitATL,
// which sets this id.
bool CrusadeMgr::isEntering() const {
    return m_curTask && m_curTask->getNid() == kEnteringNid;
}

bool CrusadeMgr::isIdle() const {
    return crusade().isModuleEnabled() && !isTaskRunning();
}

void CrusadeMgr::enterCrusadeLand() {
    if (isIdle())
        startInitATL();
}

// While the crusade is off, leaving changes nothing: a reset, which is offered then too, keeps its question until the
// player answers it.
void CrusadeMgr::leaveCrusadeLand() {
    if (!crusade().isModuleEnabled())
        return;
    // The task goes before the panel is cleared, so that none of its steps puts a state back on
    // the map afterwards.
    removeCurTask();
    if (PanelCrusade* panel = getPanelCrusade())
        panel->setData({.state = {}, .isLeaving = true});
}

void CrusadeMgr::requestOpenStore() {
    if (isIdle())
        startStoreATL();
}

void CrusadeMgr::requestOpenIntroductionPanel() {
    if (isIdle())
        startIntroductionATL();
}

void CrusadeMgr::requestNextAction() {
    if (!isIdle())
        return;
    switch (crusade().getNextActionType()) {
    case HandlerCrusade::NextAction::Challenge: return startChallengeATL();
    case HandlerCrusade::NextAction::OpenBox: {
        // Each check tells the player itself when the bag is full.
        const HandlerCardsInfo& bags = *HandlerCardsInfo::getInstance();
        // A true result means there is no room for one more. The && stops at the first full bag,
        // so with both full the player gets one message, not two.
        if (!bags.checkMaxCardNum(1) && !bags.checkMaxHeroNum(1))
            startTreasureBoxATL();
        return;
    }
    case HandlerCrusade::NextAction::Nothing: return;
    }
}

// Asks only whether a task runs, not whether the module is enabled, so unlike the requests behind
// isIdle it also goes through while the crusade is off.
void CrusadeMgr::requesetShowAdversary() {
    if (!isTaskRunning())
        startAdversaryATL();
}

void CrusadeMgr::requestReset() {
    if (!isTaskRunning())
        startResetATL();
}

void CrusadeMgr::startTask(std::unique_ptr<TimeLine> task) {
    // Both listeners have to be in place before the hand-over below, which leaves task null. A
    // skipped task frees the slot as soon as the skip begins.
    task->registerEvent(TimeLineEvent::TIME_LINE_SKIP_BEGIN, this, &CrusadeMgr::onCurTaskSkipBeginOrEnd);
    task->registerEvent(TimeLineEvent::TIME_LINE_END, this, &CrusadeMgr::onCurTaskSkipBeginOrEnd);
    m_curTask = RootTimeLine::getInstance()->addSubTimeLine(std::move(task));
}

void CrusadeMgr::removeCurTask() {
    if (m_curTask)
        RootTimeLine::getInstance()->removeSubTimeLine(m_curTask.get());
    // Emptied here too, so that the slot is free on return whether or not the removal raises an
    // end event.
    m_curTask = {};
}

void CrusadeMgr::onCurTaskSkipBeginOrEnd() {
    m_curTask = {};
}

// The steps that wait for an answer have no time limit. Left alone after a break, such a task
// could hold the slot and block each later request.
void CrusadeMgr::onConnectionBreak() {
    if (crusade().isModuleEnabled())
        removeCurTask();
}

void CrusadeMgr::onReconnected() {
    // A task started since the break is left to run. With another screen in front nothing is
    // fetched, since enterCrusadeLand does that when it is called.
    if (isIdle() && ScreenMgr::getInstance()->getCurScreenId() == ScreenId::Crusade)
        startInitATL();
}

void CrusadeMgr::startInitATL() {
    // Without a built screen the panel is null: the state is still fetched, but UpdateCrusadeATL
    // then has nothing to show it on.
    auto task = std::make_unique<InitCrusadeATL>(nullptr, getPanelCrusade(), false, "InitCrusadeATL");
    task->setNid(kEnteringNid);
    startTask(std::move(task));
}

void CrusadeMgr::startStoreATL() {
    using StoreATL = ShowPanelModalATL<MsgBoxCrusadeStore, MsgBoxCrusadeStore::Data>;
    auto task =
        std::make_unique<StoreATL>("ShowPanelModalATL", MsgBoxCrusadeStore::getInstance(), MsgBoxCrusadeStore::Data{});
    // The box gets empty data and nothing here waits for the answer, so it may open before the
    // list has come.
    crusade().queryStoreList();
    startTask(std::move(task));
}

void CrusadeMgr::startIntroductionATL() {
    using RulesATL = ShowPanelModalATL<MsgBoxCrusadeIntrodution, MsgBoxCrusadeIntrodution::Data>;
    startTask(std::make_unique<RulesATL>("ShowPanelModalATL", MsgBoxCrusadeIntrodution::getInstance(),
                                         MsgBoxCrusadeIntrodution::Data{.bestPower = crusade().getMaxCombatPower()}));
}

void CrusadeMgr::startAdversaryATL() {
    // Passing false leaves out the fight button: this is a look at the adversary, while the
    // challenge shows the same panel with true.
    startTask(std::make_unique<CrusadeAderversaryATL>(nullptr, false, "CrusadeAderversaryATL"));
}

void CrusadeMgr::startChallengeATL() {
    startTask(std::make_unique<CrusadeChallengeATL>(nullptr, getPanelCrusade(), "CrusadeChallengeATL"));
}

void CrusadeMgr::startTreasureBoxATL() {
    const int32_t node = crusade().getOpenBoxNode();
    // Returning before startTask leaves the slot free for the next request.
    if (node == HandlerCrusade::kNoBox)
        return;
    startTask(std::make_unique<CrusadeTreasureBoxATL>(nullptr, node, getPanelCrusade(), "CrusadeTreasureBoxATL"));
}

void CrusadeMgr::startResetATL() {
    startTask(std::make_unique<CrusadeResetATL>(nullptr, getPanelCrusade(), "CrusadeResetATL"));
}

} // namespace qf
