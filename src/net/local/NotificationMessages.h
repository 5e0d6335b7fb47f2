#pragma once

// The notifications that the host shows while the game is not running.

#include "protocol/Message.h"

namespace qf {

/// The player has flipped one switch.
struct MsgLocPushSetting : Message<MsgLocPushSetting, 10091> {
    int32_t kind = 0;
    bool isEnabled = false;

    void fields(auto& io) { io(kind, isEnabled); }
};

/// All that the host needs to work out the schedule. The rules are words of the server's push
/// configuration, which the game passes on without looking at them.
struct MsgLocPushService : Message<MsgLocPushService, 10090> {
    static constexpr size_t kMaxShopTimes = 10;

    int32_t energy = 0;
    std::array<int32_t, 3> energyRules{};
    std::string energyText;

    int32_t towerValue = 0;
    std::array<int32_t, 3> towerRules{};
    std::string towerText;

    std::string shopText;
    int32_t shopRuleMinutes = 0;
    /// Hours of the day, in seconds.
    std::vector<int32_t> shopTimes;

    std::string guildText;
    /// The seconds from now to each guild battle.
    std::vector<int32_t> battleDelays;

    void fields(auto& io) {
        io(energy, energyRules, energyText, towerValue, towerRules, towerText, shopText, shopRuleMinutes);
        io(wire::list<int32_t>(shopTimes, {.cap = kMaxShopTimes, .writeCap = kMaxShopTimes}));
        io(guildText, wire::list<int32_t>(battleDelays));
    }
};

} // namespace qf
