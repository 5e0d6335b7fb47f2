/*
 * Gathers the fourteen messages of the dice maze, ids 2100 to 2113, into one MessageTypes value.
 */
#include "protocol/messages/Maze.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes mazeMessages() {
    return kMessageTypes<MsgMazeStatusReq, MsgMazeStatus, MsgEnterMaze, MsgMazeInfoReq, MsgMazeInfo, MsgMazeRollDice,
                         MsgMazeSettlement, MsgMazeEvent, MsgMazeBoxImprove, MsgMazeReset, MsgMazeOpenMap,
                         MsgMazeFightReq, MsgMazeChangeUserInfo, MsgMazeResetInfo>;
}

} // namespace qf
