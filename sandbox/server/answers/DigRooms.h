#pragma once

#include "protocol/messages/DigRooms.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace qf {

class Sandbox;

/// The dig rooms of one player: the event placed by the clock when it is first asked for, three tiers, the
/// player's entries and score, a ranking of rivals, reports, and a room that runs through its states by the clock:
/// it fills with rivals, then on each layer bids and opens boxes until the last layer ends it.
struct SandboxDigRooms {
    static constexpr int64_t kHour = 3600;
    static constexpr int64_t kDay = 24 * kHour;
    static constexpr int32_t kTiers = 3;
    static constexpr int32_t kBoxes = 6;

    // Where the event lies from the first question on, in seconds from then.
    int64_t startsIn = -kDay;
    int64_t playLasts = 2 * kDay;
    int64_t awardLasts = kDay;
    int64_t start = 0; ///< 0 until placed.
    int64_t award = 0;
    int64_t end = 0;

    std::array<int32_t, kTiers> entryCosts{0, 20, 50};
    std::array<int32_t, kTiers> seats{4, 6, 8};
    std::array<int32_t, kTiers> entriesLeft{3, 2, 1};
    /// From now, when each tier's next match begins.
    std::array<int64_t, kTiers> nextMatchIn{300, 0, 900};

    int32_t score = 0;
    bool rewardTaken = false;
    std::vector<BombReport> reports;
    bool reportsSeeded = false;

    // How a room runs.
    int32_t layerCount = 3;
    int64_t joinEvery = 2; ///< A rival takes a seat this often.
    int64_t bidLasts = 15;
    int64_t openLasts = 15;
    int64_t rivalsActAfter = 3; ///< Into each phase, the rivals bid or open.
    int32_t basePrice = 10;
    int32_t priceStep = 5;
    int32_t seeTrapUses = 1;
    /// At an opening's end the server opens a safe box for a living player who chose none.
    bool hostsIdlePlayers = true;
    int32_t scoreABox = 40; ///< Times the layer and the tier.
    /// The trap boxes by layer; a layer without a row has boxes 4 and 5.
    std::map<int32_t, std::set<int32_t>> traps{{1, {4, 5}}, {2, {0, 5}}, {3, {1, 2}}};

    struct Room {
        MsgBombRoomInfoRes info;
        int64_t nextJoin = 0;
        int64_t phaseStart = 0;
        bool rivalsActed = false;
        bool ownOpened = false;
        /// What the player's boxes earned on each layer, for the report.
        std::map<int32_t, int32_t> layerScores;
    };
    std::optional<Room> room;

    std::set<int32_t> trapsOn(int32_t layer) const;
};

/// The current player's; set its fields before the first question places the event.
SandboxDigRooms& digRoomsOf(Sandbox& sandbox);

} // namespace qf
