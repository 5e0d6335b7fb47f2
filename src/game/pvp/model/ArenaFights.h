#pragma once

#include "base/events/Hook.h"
#include "protocol/messages/LiveArena.h"

#include <optional>

namespace qf {

class HandlerPvp;

/// The real-time arena's side of its battles: the seat and the thinking time from the match, the failure texts of a
/// refused match, the player's moves sent as the arena's own, and the show-over after each round.
class ArenaFights {
public:
    struct Hooks {
        /// The match that starts the battle, for the box that shows both sides before the first round.
        Hook<void(const MsgPVPPreFightInfo& info)> showPreFight{"ArenaFights.showPreFight"};
    };

    static Hooks& hooks();

    /// Fills the battle handler's arena hooks and its mode for arena battles.
    static void connect(HandlerPvp& pvp);
    static void disconnect();

    /// The seat of the record whose player is the player; none when neither record is the player's.
    static std::optional<int32_t> ownSeat(const MsgPVPPreFightInfo& info, int64_t ownId);
};

} // namespace qf
