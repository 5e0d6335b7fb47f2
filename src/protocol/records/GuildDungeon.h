#pragma once

// What the guild dungeon's messages of progress and of booty share.

#include "protocol/codec/Fields.h"

namespace qf {

inline constexpr size_t kLegionCopyListCap = 500;

/// The reward kind that stands for none.
inline constexpr int32_t kLegionCopyNoReward = 5;

enum class ELegionCopyResult : int32_t {
    Ok = 0,
    NotMember,
    NotOfficer,
    NoActivityPoints,
    NoFightsLeft,
    NeedsArea,
    NoResetNeeded,
    NoSuchBooty,
    AlreadyApplied,
    NoAssignmentsLeft,
    CoolingDown,
    FightNeedsArea,
    AreaCleared,
    NoMonster,
    NoEnergy,
    QueueFull,
    MaxBootyReceived,
};

struct LegionCopyIdBody {
    int32_t copyId = 0;

    void fields(auto& io) { io(copyId); }
};

} // namespace qf
