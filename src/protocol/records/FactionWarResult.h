#pragma once

#include "protocol/codec/Fields.h"

namespace qf {

enum class E_BATTLE_RES : int32_t {
    Ok = 0,
    DayOver = 101,
    Failed = 200,
    Closed,
    Full,
    NoForce,
    NoZone,
    NoLine,
    Fighting,
    HasForce,
    HasZone,
    NoCard,
    NoHero,
    NoTicket,
    NotEnoughMoney,
    ReadFileError,
    DoesNotExist,
    UserNotInCache,
    NotEnough,
    WrongBattlefield,
    WrongBuyId,
    WrongLevel,
    BattleDone,
    ServerClosed,
    FunctionLocked,
    DataNotInitialized,
};

} // namespace qf
