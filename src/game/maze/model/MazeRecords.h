#pragma once

#include "protocol/messages/Maze.h"

namespace qf {

enum class E_MAZE_CELL_TYPE : int16_t { None, Empty, Chest1, Chest2, Chest3, Chest4, Monster, Random, Boss };

enum class E_DICE_TYPE : uint8_t { Ordinary, Remote };

enum class E_MAZE_EVENT : int32_t {
    Forward = 1,
    Backward = 2,
    Energy = 3,
    Actions = 4,
    Card = 5,
    Item = 6,
    Experience = 7,
    Gold = 8,
    RemoteDice = 9,
    Tickets = 10,
    Cash = 11,
    MonsterFight = 12,
    CardPiece = 13,
    Honor = 14,
    RivalFight = 15,
    RandomEffect = 16, ///< The client's own, like EventEffect and Roll.
    Chest = 17,
    Completed = 18,
    NoActions = 19,
    EventEffect = 20,
    FightLost = 21,
    NextDice = 22,
    Ignored1 = 23,
    Ignored2 = 24,
    Wait = 25, ///< Show what is queued, although nothing was rolled.
    HeroPiece = 1000,
    GemChip = 1001,
    MazeScore = 1002,
    MazeKey = 1003,
    DragonCoin = 1004,
    Materia = 1005,
    GiftItem = 1006,
    Artifact = 1007,
    ArtifactPiece = 1008,
    Roll = 1009,
};

/// How far the present roll has come.
enum MAZE_STATE : int32_t {
    MAZE_STATE_IDLE = 0,
    MAZE_STATE_REQUESTED = 1,
    MAZE_STATE_ANSWERED = 2,
    MAZE_STATE_DICE_STARTED = 4,
    MAZE_STATE_DICE_FINISHED = 8,
    MAZE_STATE_EVENTS_RECEIVED = 16,
    MAZE_STATE_READY = 31, ///< All of the above: steps may be shown.
    MAZE_STATE_SHOWING = 32,
    MAZE_STATE_DRAINED = 64,
};

enum class EMazeChangeFlag : int32_t { None, Challenge, Won, Lost };

struct MazeInfo {
    int16_t mazeId = 0;
    int16_t actionCount = 0;
    uint8_t started = 0;
    int16_t freeResetCount = 0;
    int16_t paidResetCount = 0;
    int16_t position = 0;
    int16_t cellCount = 0;
    std::vector<MazeCellType> cells; ///< Those that hold something.
    uint8_t nextDice = 0;            ///< What the next ordinary roll will show.
};

/// One thing to show the player.
struct MOVMENT_INFO_tag {
    E_MAZE_EVENT type{};
    int32_t position = 0;
    int32_t param = 0;
    uint8_t doubled = 0;
    int32_t extra = 0;
};

} // namespace qf
