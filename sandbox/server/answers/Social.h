#pragma once

#include "protocol/messages/Friends.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qf {

/// A sandbox player's friends and the players around them: `playerOf(sandbox).state<SocialState>()`.
struct SocialState {
    /// The other player in the chat, who answers the player's first world line and every whisper.
    static constexpr int64_t kOtherPlayerId = 7002;
    static constexpr const char* kOtherPlayerName = "Morwen";

    struct Friend {
        FriendListEntry entry;
        bool online = false;
        std::string guildName;
    };

    bool greeted = false;
    std::vector<Friend> friends;
    std::vector<FriendApplyEntry> requests;
    /// Players that are no friends: the proposals, and whom a search can find.
    std::vector<PlayerSearchEntry> strangers;
    std::set<int64_t> applied;
    /// A test's limit; otherwise the player's level gives it, as the client's table of levels does.
    std::optional<int32_t> friendLimit;
    int32_t sendGiftLimit = 5;
    int32_t claimGiftLimit = 5;
    int32_t giftsSent = 0;
    int32_t giftsClaimed = 0;
    int32_t removalLimit = 3;
    int32_t removals = 0;
};

} // namespace qf
