#pragma once

#include <cstdint>

namespace qf {

enum class E_Richman_RES : int32_t {
    Ok = 0,
    Failed,
    Closed,
    ServerClosed,
    NoUser,
    NotJoined,
    SystemError,
    NeedContinue,
    NeedProp,
    WrongTiming,
    NoDeck,
    WrongFloor,
    WrongParam,
    WrongTarget,
    AlreadyClaimed = 16,
    NoReward,
    RewardTaken,
    NotQualified,
    NoTicket,
    WrongCellType,
    ClientError = 100,
    TicketsFull,
    CardsFull,
    HeroesFull,
    None = -1,
};

} // namespace qf
