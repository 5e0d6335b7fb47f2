/*
 * Passes claims and questions about rewards on to the game modes, which register their callbacks
 * by kind through supply. A kind without a mode, or a mode without the callback in question, is
 * passed over, so modes can register in any order and in part. The shared instance keeps nothing
 * but these callbacks and the isBagFull hook; the rewards themselves stay with the modes.
 */
#include "game/common/model/CommonRewards.h"

#include "game/common/model/ConfigTable.h"

#include <algorithm>
#include <iterator>

namespace qf {

CommonRewards* CommonRewards::getInstance() {
    static auto* instance = new CommonRewards;
    return instance;
}

int64_t CommonRewards::getSecondsLeft(CommonRewardKind kind) const {
    const Mode* mode = findRow(m_modes, kind);
    // A time already past, say -3, is given as 0, the same as for a kind that has no mode or no
    // clock. Callers cannot tell these cases apart.
    return mode && mode->getSecondsLeft ? std::max<int64_t>(mode->getSecondsLeft(), 0) : 0;
}

bool CommonRewards::claim(const COMMON_REWARD_tag& reward) const {
    // The guild war pays out by itself.
    if (reward.kind == CommonRewardKind::LegionWar)
        return true;
    const Mode* mode = findRow(m_modes, reward.kind);
    if (!mode || !mode->claim)
        return false;

    // A count of 0 or less is checked as 1, so such an item still needs room for one.
    const auto overflows = [this](const RewardItem& item) { return isBagFull(item.kind, std::max(item.count, 1)); };
    // Kinds 1 to 4 are sent without asking about the bag. From PvpFirst (5) on, the items are
    // tried in turn, and none_of stops at the first that does not fit, so the player is told once
    // and nothing is sent. New kinds have to be numbered with this border in mind.
    if (reward.kind < CommonRewardKind::PvpFirst || std::ranges::none_of(reward.items, overflows))
        mode->claim();
    return true;
}

void CommonRewards::askAgain() const {
    for (const auto& [kind, mode] : m_modes) {
        if (mode.askAgain)
            mode.askAgain();
    }
}

std::vector<COMMON_REWARD_tag> CommonRewards::listClaimable() const {
    std::vector<COMMON_REWARD_tag> claimable;
    // The map is sorted by kind, so tower rewards (1) come before those of the board game (8 and
    // 9), in whatever order the modes registered.
    for (const auto& [kind, mode] : m_modes) {
        // The returned vector is a temporary that lives to the end of this statement, so its
        // rewards can be moved out and not copied.
        if (mode.listClaimable)
            std::ranges::move(mode.listClaimable(), std::back_inserter(claimable));
    }
    return claimable;
}

} // namespace qf
