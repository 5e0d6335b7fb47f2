#pragma once

#include <functional>

namespace qf {

struct MsgUINotify;

/// Shows the texts that the server asks for by number.
struct ServerNotices {
    // Three of them depend on other modules, whose handlers fill these in when they initialise.

    /// HandlerSocial fills it in.
    std::function<bool()> wantsFriendRequestFeedback = [] { return false; };
    /// HandlerAchievement fills it in: the list is asked for again.
    std::function<void()> onAchievementAlreadyClaimed = [] {};
    /// Whether the player has entered that guild dungeon, and is on its screen or in one of its fights.
    /// HandlerLegionCopy fills it in.
    std::function<bool(int dungeon)> isInGuildDungeon = [](int) { return false; };

    void show(const MsgUINotify& message) const;
};

} // namespace qf
