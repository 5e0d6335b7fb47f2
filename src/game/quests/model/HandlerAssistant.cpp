/*
 * Keeps the daily tasks and the running random event, and tells the views when either changes.
 * Names and descriptions come from a table; targets, progress and rewards come from the server and
 * are sorted by rebuildLists into unfinished, finished and claimed. A claim is remembered in
 * m_iFetchingTaskId until its answer, or a whole new state, arrives. The random event has an end
 * time, and a count-down ticks once a second until then so that marks and prices can follow it.
 */
#include "game/quests/model/HandlerAssistant.h"

#include "base/Log.h"
#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/FeatureSwitches.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <ranges>

namespace qf {
namespace {

using enum E_FUNCTION_ID;
using enum ERandomEventType;

constexpr float kCountDownSeconds = 1.0F;
// This is the largest 32-bit signed count, about 68 years of one-second ticks, so in practice
// unscheduleCountDown is what ends the timer.
constexpr int kCountDownTimes = 2147483647;

bool isOpen(E_FUNCTION_ID id) {
    return FunctionLockConfig::getInstance()->isOpen(id);
}

} // namespace

HandlerAssistant* HandlerAssistant::getInstance() {
    static auto* instance = new HandlerAssistant;
    return instance;
}

bool HandlerAssistant::initialize() {
    readConfig();
    subscribe(&HandlerAssistant::onMsgDailyTask);
    subscribe(&HandlerAssistant::onMsgDailyTaskUpdateOne);
    subscribe(&HandlerAssistant::onMsgDailyTaskAwards);
    subscribe(&HandlerAssistant::onMsgDailyTaskGetReq);
    subscribe(&HandlerAssistant::onMsgNeedFragments);
    subscribe(&HandlerAssistant::onMsgRandomEventRes);
    return true;
}

void HandlerAssistant::terminate() {
    unsubscribeAll();
    // Nothing is left to hear of the event's end.
    unscheduleCountDown();
    reset();
    m_vecDailyTask.clear();
}

bool HandlerAssistant::reset() {
    // The day's tasks stay for the same player's return, and until another's state replaces them; a claim awaited on
    // the old connection is answered by none.
    m_iFetchingTaskId.reset();
    // The fields are cleared before the event below goes out, so a listener that asks during it
    // already finds no event and the full price.
    clearRandomEvent();
    // The marks and prices of a running event hear once more that it is over.
    if (m_isCountingDown) {
        unscheduleCountDown();
        dispatchEvent(DailyTaskEvent::RANDOM_EVENT);
    }
    return true;
}

bool HandlerAssistant::readConfig() {
    m_vecDailyTask.clear();
    const XmlTable table(kTableFile);
    if (!table)
        return false;
    for (const XmlRow& row : table.rows("Item")) {
        DAILYTASK_tag task;
        // A row that lacks a field ends the reading with false, while the rows before it stay in
        // the list.
        if (!row.readFields("TaskId", task.m_iTaskId, "ItemName", task.m_strTaskName, "ItemDes", task.m_strTaskDesc))
            return false;
        task.m_strTaskName = tr(task.m_strTaskName);
        task.m_strTaskDesc = tr(task.m_strTaskDesc);
        // A task's target is 0 at this point, which keeps it off the three lists until the
        // server's state arrives.
        m_vecDailyTask.push_back(std::move(task));
    }
    return true;
}

const DAILYTASK_tag* HandlerAssistant::getDailyTaskInfo(E_DailyTaskType id) const {
    const auto found = std::ranges::find(m_vecDailyTask, id, &DAILYTASK_tag::m_iTaskId);
    return found != m_vecDailyTask.end() ? &*found : nullptr;
}

DAILYTASK_tag* HandlerAssistant::findTask(E_DailyTaskType id) {
    // Casting const away is allowed because this method is itself non-const. The pointer aims into
    // m_vecDailyTask and is good only until that vector changes.
    return const_cast<DAILYTASK_tag*>(std::as_const(*this).getDailyTaskInfo(id));
}

bool HandlerAssistant::itemCanShow(E_DailyTaskType id) const {
    // A task that the table lacks has no name to show, whatever its feature's state.
    if (!getDailyTaskInfo(id))
        return false;
    switch (id) {
    case DailyTaskId::Campaign: return isOpen(Campaign);
    case DailyTaskId::Maze: return hooks.hasOpenedMaze();
    case DailyTaskId::Friends: return true;
    case DailyTaskId::CardTemple: return isOpen(CardTemple);
    // One open kind of upgrade is enough, since the task can then be done.
    case DailyTaskId::Upgrade: return isOpen(CardUpgrade) || isOpen(HeroUpgrade) || isOpen(ArtifactUpgrade);
    case DailyTaskId::Ladder: return isOpen(Ladder);
    case DailyTaskId::Rob: return isOpen(Rob);
    case DailyTaskId::SkyGate: return isOpen(SkyGate);
    case DailyTaskId::Crusade: return isOpen(Crusade);
    case DailyTaskId::RaceDungeon: return isOpen(RaceDungeon);
    case DailyTaskId::PeakArena: return isOpen(PeakArena) && isFeatureOn(Feature::SuperPvp);
    case DailyTaskId::GemDraw: return isOpen(GemDraw) && isFeatureOn(Feature::Gem);
    case DailyTaskId::Mine: return isOpen(Mine) && isFeatureOn(Feature::Ore);
    case DailyTaskId::MagicBook:
        return isFeatureOn(Feature::MagicBook) && isOpen(MagicBook); // As the magic book decides.
    case DailyTaskId::GodRuins: return isOpen(GodRuins);
    case DailyTaskId::MateriaSmelt:
    case DailyTaskId::MateriaFlop: return isOpen(Materia) && isFeatureOn(Feature::Equip);
    case DailyTaskId::ActivityHub: return isOpen(ActivityHubSecondTab);
    default: return true;
    }
}

int HandlerAssistant::getShowedUnFinishedNum() const {
    // Tasks behind a locked feature are left out, so the number matches what the player can see.
    return static_cast<int>(std::ranges::count_if(getUnfinished(), [this](int id) { return itemCanShow(id); }));
}

const std::vector<E_DailyTaskType>& HandlerAssistant::ownList(const std::vector<E_DailyTaskType>& list) const {
    static const std::vector<E_DailyTaskType> kNone;
    // The lists belong to the player whose id was stored with the last whole state. After another
    // player logs in they read as empty until that player's state arrives. The empty list is
    // static because a reference to it is returned.
    return m_tasksOwner == HandlerCommon::getInstance()->hooks.getPlayerId() ? list : kNone;
}

void HandlerAssistant::updateDailyTask() {
    dispatchEvent(DailyTaskEvent::DAILYTASK_REFRESH);
}

void HandlerAssistant::onTaskItemClick(E_DailyTaskType id) {
    if (id < kFirstDailyTask || id > kLastDailyTask)
        return;
    hooks.goToTask(id);
}

bool HandlerAssistant::getDailyTaskExchange(E_DailyTaskType id) {
    // One claim is awaited at a time, because the handler of the answer takes the task from
    // m_iFetchingTaskId. False means that an earlier claim is still open and nothing was sent.
    if (m_iFetchingTaskId)
        return false;
    m_iFetchingTaskId = id;
    MsgRequestFetchDailyTaskAwards request;
    request.taskId = id;
    sendMessage(request);
    return true;
}

void HandlerAssistant::exchangeScroll() {
    sendMessage(MsgExchangeScroll{});
}

void HandlerAssistant::onBuyEnergy() {
    HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::Energy, 0);
}

void HandlerAssistant::rebuildLists(std::optional<E_DailyTaskType> claimed) {
    m_vecUnfinished.clear();
    m_vecFinished.clear();
    m_vecClaimed.clear();
    for (E_DailyTaskType id = kFirstDailyTask; id <= kLastDailyTask; ++id) {
        const DAILYTASK_tag* task = getDailyTaskInfo(id);
        if (!task || task->m_sTarget == 0)
            continue;
        // The order of the tests matters. A task just claimed goes to the claimed list whatever
        // its progress says; an empty optional equals no id. After that, with a target of 3,
        // progress 3 is finished, -1 is claimed and 1 is unfinished.
        if (id == claimed)
            m_vecClaimed.push_back(id);
        else if (task->m_sProgress >= task->m_sTarget)
            m_vecFinished.push_back(id);
        else if (task->m_sProgress == DAILYTASK_tag::kClaimed)
            m_vecClaimed.push_back(id);
        else
            m_vecUnfinished.push_back(id);
    }
    dispatchEvent(DailyTaskEvent::DAILYTASK_REFRESH);
}

void HandlerAssistant::onMsgDailyTask(const MsgDailyTaskUpdateAll& message) {
    // The whole state answers for any claim still awaited.
    m_iFetchingTaskId.reset();
    // From here on ownList hands the lists to this player only.
    m_tasksOwner = HandlerCommon::getInstance()->hooks.getPlayerId();
    for (E_DailyTaskType id = kFirstDailyTask; id <= kLastDailyTask; ++id) {
        DAILYTASK_tag* task = findTask(id);
        if (!task)
            continue;
        // The message's array is indexed by task id, so its order has to follow DailyTaskId.
        const MsgDailyTaskUpdateAll::Task& state = message.tasks[static_cast<size_t>(id)];
        task->m_sTarget = state.target;
        // Progress is capped for display: 5 of 3 is kept as 3.
        task->m_sProgress = std::min(state.progress, state.target);
        task->m_iExp = state.exp;
        task->m_iFragment = state.fragments;
    }
    rebuildLists();
}

void HandlerAssistant::onMsgDailyTaskUpdateOne(const MsgDailyTaskUpdateOne& message) {
    // An id that the table lacks changes nothing, yet the lists are rebuilt and the refresh still
    // goes out. Progress is stored uncapped here, which is why rebuildLists tests for at least the
    // target.
    if (DAILYTASK_tag* task = findTask(message.taskId))
        task->m_sProgress = message.progress;
    rebuildLists();
}

void HandlerAssistant::onMsgDailyTaskAwards(const MsgFetchDailyTaskAwards& answer) {
    // A refusal comes as an answer with nothing in it, and the day's state after it: it tells nothing. Any other
    // answer tells both halves of the reward, the shades first.
    if (answer.fragments != 0 || answer.exp != 0) {
        announce(TextTip{.type = TipType::ScrollFragment,
                         .text = tr("HANDLER_ASSISTANT_GET_SCROLL_SHADES_#0", answer.fragments)});
        // The experience alone, in the box's coin-or-experience form, which shows no title.
        announce(CoinOrExpTip{.type = TipType::Coins, .experience = answer.exp});
    }
    // Taking the id out also clears it, so the next claim can be sent.
    const std::optional<E_DailyTaskType> claimed = std::exchange(m_iFetchingTaskId, std::nullopt);
    // The claimed mark is set after a refusal as well; the day's state that follows overwrites it.
    if (claimed)
        if (DAILYTASK_tag* task = findTask(*claimed))
            task->m_sProgress = DAILYTASK_tag::kClaimed;
    rebuildLists(claimed);
}

void HandlerAssistant::onMsgDailyTaskGetReq(const MsgExchangeScrollRs& answer) {
    announce(RewardTip{.type = TipType::Scroll, .id = answer.scrolls, .count = answer.scrolls});
    dispatchEvent(DailyTaskEvent::SCROLL_GET);
}

void HandlerAssistant::onMsgNeedFragments(const MsgExchangeScrollNeedFragments& message) {
    m_iNeedFragments = message.fragmentsPerScroll;
}

void HandlerAssistant::requestRandomEvent() {
    sendMessage(MsgRandomEventReq{});
}

void HandlerAssistant::clearRandomEvent() {
    m_iRandomEventEndTime = 0;
    m_eRandomEventType = RANDOM_EVENT_NONE;
    m_ucRandomEventValue = 0;
    m_ucRandomEventDiscount = 0;
}

void HandlerAssistant::onMsgRandomEventRes(const MsgRandomEventInfo& message) {
    m_iRandomEventEndTime = message.endTime;
    m_ucRandomEventValue = message.value;
    m_ucRandomEventDiscount = message.discount;
    // A value of 0 means that no event is running, whatever type the message names.
    m_eRandomEventType = message.value != 0 ? ERandomEventType{message.eventType} : RANDOM_EVENT_NONE;
    // A message can come while an earlier event is counting down. Stopping that timer first keeps
    // two from running together.
    unscheduleCountDown();
    if (getRandomEventTime() > 0)
        scheduleCountDown();
    // Calling this at once lets listeners hear of the change without waiting a second, and also
    // when the event is already over and no timer was started.
    onCountDown();
    if (!message.silent)
        hooks.announceRandomEvent();
}

void HandlerAssistant::scheduleCountDown() {
    m_isCountingDown = true;
    UiSystem::getInstance()->scheduleUpdate(
        kCountDownSeconds, this, [this](const SystemEvent&) { onCountDown(); }, kCountDownTimes);
}

void HandlerAssistant::unscheduleCountDown() {
    // The exchange makes a second call harmless: only the first one after scheduling reaches
    // UiSystem.
    if (std::exchange(m_isCountingDown, false))
        UiSystem::getInstance()->unscheduleUpdate(this);
}

void HandlerAssistant::onCountDown() {
    // The timer stops at the end of the event, but the dispatch below still follows, so listeners
    // hear the tick at which the time ran out.
    if (getRandomEventTime() <= 0)
        unscheduleCountDown();
    dispatchEvent(DailyTaskEvent::RANDOM_EVENT);
}

int64_t HandlerAssistant::getRandomEventTime() const {
    if (m_eRandomEventType == RANDOM_EVENT_NONE || m_ucRandomEventValue == 0)
        return 0;
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    // The time left is never negative: with the end at 1000, a server time of 940 gives 60, and
    // 1000 or later gives 0. The saturating subtraction keeps extreme end times from overflowing.
    return now < m_iRandomEventEndTime ? saturatingSub(m_iRandomEventEndTime, now) : 0;
}

ERandomEventType HandlerAssistant::getRandomEventType() const {
    // The stored type outlives the event until it is cleared or replaced, so the time left decides
    // whether it still counts.
    return getRandomEventTime() > 0 ? m_eRandomEventType : RANDOM_EVENT_NONE;
}

int32_t HandlerAssistant::getRandomEventDiscount(ERandomEventType kind) const {
    // The discount applies to its own kind alone. While a mine event with a discount of 80 runs,
    // asking for the mine gives 80 and asking for the gamble board gives kFullPrice.
    return kind == m_eRandomEventType && getRandomEventTime() > 0 ? m_ucRandomEventDiscount : kFullPrice;
}

} // namespace qf
