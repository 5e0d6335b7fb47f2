#pragma once

#include "base/events/Hook.h"
#include "base/events/IEventDispatcher.h"
#include "protocol/records/Common.h"

#include <functional>
#include <map>
#include <string>

namespace qf {

enum class CommonRewardKind : int32_t {
    TowerRank = 1,
    LegionWar = 2,
    WarBattleRank = 3,
    WarBuildRank = 4,
    // The arena's three, and the board game's two, in the order in which their handlers number them.
    PvpFirst = 5,
    PvpSecond = 6,
    PvpThird = 7,
    MonopolyRank = 8,
    MonopolyFloor = 9,
};

/// A reward of a game mode that waits to be claimed.
struct COMMON_REWARD_tag {
    std::vector<RewardItem> items;
    CommonRewardKind kind{};
    /// Kept for the mode's own use.
    int32_t value = 0;
    /// Fills the title's "#0".
    int32_t number = 0;
    /// Translated. The first four kinds have titles of their own.
    std::string title;
};

struct CommonRewardsEvent : Event<CommonRewardsEvent> {
    QF_EVENT(REWARD_SETTLED);
    /// What some mode offers to claim may have changed.
    QF_EVENT(CLAIMABLE_CHANGED);

    CommonRewardKind kind{};
};

/// Where each game mode says how its rewards are claimed, and that one has been.
class CommonRewards final : public IEventDispatcher {
public:
    QF_RTTI(CommonRewards, IEventDispatcher);

    /// Any may be left out.
    struct Mode {
        /// Sends the request.
        std::function<void()> claim;
        std::function<int64_t()> getSecondsLeft;
        /// Its rewards that can be claimed now, as the lines of the list that the lobby offers.
        std::function<std::vector<COMMON_REWARD_tag>()> listClaimable;
        /// Asks the server again for what it offers, before the lobby lists it; the answers tell of any change.
        std::function<void()> askAgain;
    };

    /// Never destroyed.
    static CommonRewards* getInstance();

    void supply(CommonRewardKind kind, Mode mode) { m_modes[kind] = std::move(mode); }
    /// There is nothing of that kind left to claim: an open list drops its lines.
    void settle(CommonRewardKind kind) { dispatchEvent(CommonRewardsEvent::REWARD_SETTLED, {.kind = kind}); }
    /// A mode has heard of its rewards again.
    void tellChanged() { dispatchEvent(CommonRewardsEvent::CLAIMABLE_CHANGED); }
    /// Every mode that asks the server before its rewards are listed asks now.
    void askAgain() const;
    /// What every mode offers to claim now, in the order of the kinds.
    std::vector<COMMON_REWARD_tag> listClaimable() const;

    /// Whether the bag cannot take that many. If so, it has told the player. The cards fill it in.
    Hook<bool(ERewardItemType kind, int count)> isBagFull{"CommonRewards.isBagFull"};

    int64_t getSecondsLeft(CommonRewardKind kind) const;
    /// False if there is nothing to send for it, so that its button may be pressed again. A claim that the bag cannot
    /// take is told of, and waits for the list to be filled again.
    bool claim(const COMMON_REWARD_tag& reward) const;

private:
    CommonRewards() = default;

    std::map<CommonRewardKind, Mode> m_modes;
};

} // namespace qf
