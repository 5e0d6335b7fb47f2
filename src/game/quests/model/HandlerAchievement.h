#pragma once

#include "base/events/Hook.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/Quests.h"

#include <map>
#include <vector>

namespace qf {

struct HandlerAchievementEvent : Event<HandlerAchievementEvent> {
    /// After a whole list, a confirmed claim or a completion: what can be claimed may have changed.
    QF_EVENT(ACHIEVELIST_UPDATE);

    /// Refused: the server answered a claim without naming it, the oldest unanswered one.
    enum class Change { ListDrawn, Taken, Completed, Refused };

    Change change = Change::ListDrawn;
    int32_t achieveId = 0;
};

/// The player's achievements as the server reports them, a list of them a series, and their claims.
class HandlerAchievement final : public IMsgHandler {
public:
    QF_RTTI(HandlerAchievement, IMsgHandler);

    using AchieveItem = MsgQueryAchieveListResult::AchieveItem;
    /// By series id; each series in the order in which the server sent it.
    using SeriesMap = std::map<int32_t, std::vector<AchieveItem>>;

    static constexpr int32_t kClaimable = 1;

    struct Hooks {
        /// Queues the toast of a completed achievement.
        Hook<void(int32_t achieveId)> announceCompleted{"HandlerAchievement.announceCompleted"};
    } hooks;

    static HandlerAchievement* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Forgets the last player's list and count.
    bool reset() override;

    void requestAchieveList();
    void takeAchieve(int32_t achieveId);

    const SeriesMap& getSeries() const { return m_series; }
    /// What the lobby's badge counts.
    int32_t getClaimableCount() const { return m_iClaimableCount; }

private:
    HandlerAchievement() = default;

    void onMsgAchieveList(const MsgQueryAchieveListResult& message);
    void onMsgTakeAchieve(const MsgTakeAchieveRewardResult& answer);
    void onMsgAchieveCompleted(const MsgNotifyAchieveCompleted& message);
    void onMsgAchieveStat(const MsgUpdateAchieveStat& message);

    SeriesMap m_series;
    int32_t m_iClaimableCount = 0;
};

} // namespace qf
