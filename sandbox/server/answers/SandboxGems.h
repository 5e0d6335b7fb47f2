#pragma once

#include "protocol/messages/Gems.h"
#include "protocol/records/Kinds.h"

#include <map>

namespace qf {

class Session;

/// A sandbox player's gems: `player.state<SandboxGems>()`.
struct SandboxGems {
    static constexpr size_t kStars = 5;
    /// Whatever the star.
    static constexpr int32_t kUnequipGold = 2000;
    static constexpr int32_t kUnequipCash = 10;

    struct Owner {
        bool isCard = false;
        int32_t id = 0;

        auto operator<=>(const Owner&) const = default;
    };

    std::map<int32_t, PlayerGemItem> bag;
    std::map<Owner, std::vector<int32_t>> slots;
    std::map<money_type, int32_t> draws;
    int32_t lastId = 0;

    PlayerGemItem& add(int32_t defId);
    /// Whatever sat in the slot goes back to the bag. Returns the gems that changed.
    std::vector<int32_t> set(Owner owner, size_t slot, int32_t gemId);
    /// The definitions of the gems set on it, by slot.
    std::vector<int32_t> defIdsOn(Owner owner) const;
    /// Tells the client how the gem stands now.
    void push(Session& session, int32_t gemId) const;
};

} // namespace qf
