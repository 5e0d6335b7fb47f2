#pragma once

#include "base/events/Hook.h"
#include "game/quests/model/AssistantRecords.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Quests.h"

#include <optional>
#include <vector>

namespace qf {

struct SystemEvent;

struct DailyTaskEvent : Event<DailyTaskEvent> {
    QF_EVENT(DAILYTASK_REFRESH);
    QF_EVENT(SCROLL_GET);
    /// On each random-event message, each second while the event runs, and once when it is over.
    QF_EVENT(RANDOM_EVENT);
};

/// The daily tasks, their rewards and the scroll exchange; and the one timed random event that other modules read
/// to change their prices.
class HandlerAssistant final : public IMsgHandler {
public:
    QF_RTTI(HandlerAssistant, IMsgHandler);

    static constexpr char kTableFile[] = "configs/dailytask.xml";
    /// A price consumer pays price * getRandomEventDiscount(kind) / kFullPrice.
    static constexpr int32_t kFullPrice = 100;

    struct Hooks {
        /// Whether the player has opened any maze.
        Hook<bool()> hasOpenedMaze{"HandlerAssistant.hasOpenedMaze"};
        /// Takes the player to where the task is done.
        Hook<void(E_DailyTaskType)> goToTask{"HandlerAssistant.goToTask"};
        /// Announces a random event that is not silent.
        Hook<void()> announceRandomEvent{"HandlerAssistant.announceRandomEvent"};
    } hooks;

    static HandlerAssistant* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Ends the random event and drops the awaited claim.
    bool reset() override;

    bool readConfig();
    const DAILYTASK_tag* getDailyTaskInfo(E_DailyTaskType id) const;
    bool itemCanShow(E_DailyTaskType id) const;
    int getShowedUnFinishedNum() const;
    /// The player's map or maze changed: views test itemCanShow again.
    void updateDailyTask();
    void onTaskItemClick(E_DailyTaskType id);

    /// Asks for the reward of a finished task. One claim at a time: the answer names no task.
    bool getDailyTaskExchange(E_DailyTaskType id);
    bool isFetching() const { return m_iFetchingTaskId.has_value(); }
    void exchangeScroll();
    void onBuyEnergy();

    /// The day's lists, of the player whose state they came with: another player finds them empty until that
    /// player's own state comes.
    const std::vector<E_DailyTaskType>& getUnfinished() const { return ownList(m_vecUnfinished); }
    const std::vector<E_DailyTaskType>& getFinished() const { return ownList(m_vecFinished); }
    const std::vector<E_DailyTaskType>& getClaimed() const { return ownList(m_vecClaimed); }
    int32_t getNeedFragments() const { return m_iNeedFragments; }

    void requestRandomEvent();
    /// Seconds left, 0 when no event runs.
    int64_t getRandomEventTime() const;
    ERandomEventType getRandomEventType() const;
    /// The percent of the price to pay for the kind (for recharges: the bonus percent); kFullPrice without its event.
    int32_t getRandomEventDiscount(ERandomEventType kind) const;
    /// The event's value byte, "#1" in its texts.
    int32_t getRandomEventValue() const { return m_ucRandomEventValue; }

private:
    HandlerAssistant() = default;

    void onMsgDailyTask(const MsgDailyTaskUpdateAll& message);
    void onMsgDailyTaskUpdateOne(const MsgDailyTaskUpdateOne& message);
    void onMsgDailyTaskAwards(const MsgFetchDailyTaskAwards& answer);
    void onMsgDailyTaskGetReq(const MsgExchangeScrollRs& answer);
    void onMsgNeedFragments(const MsgExchangeScrollNeedFragments& message);
    void onMsgRandomEventRes(const MsgRandomEventInfo& message);
    void onCountDown();
    void scheduleCountDown();
    void unscheduleCountDown();

    DAILYTASK_tag* findTask(E_DailyTaskType id);
    /// Sorts the tasks into the three lists, the claimed one first if there is one.
    void rebuildLists(std::optional<E_DailyTaskType> claimed = {});
    void clearRandomEvent();
    const std::vector<E_DailyTaskType>& ownList(const std::vector<E_DailyTaskType>& list) const;

    std::vector<DAILYTASK_tag> m_vecDailyTask;
    std::vector<E_DailyTaskType> m_vecUnfinished;
    std::vector<E_DailyTaskType> m_vecFinished;
    std::vector<E_DailyTaskType> m_vecClaimed;
    int32_t m_iNeedFragments = 0;
    /// The player whose state the lists were sorted from.
    int64_t m_tasksOwner = 0;
    std::optional<E_DailyTaskType> m_iFetchingTaskId;

    int32_t m_iRandomEventEndTime = 0;
    ERandomEventType m_eRandomEventType = ERandomEventType::RANDOM_EVENT_NONE;
    uint8_t m_ucRandomEventValue = 0;
    uint8_t m_ucRandomEventDiscount = 0;
    bool m_isCountingDown = false;
};

} // namespace qf
