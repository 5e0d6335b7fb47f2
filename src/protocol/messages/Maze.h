/*
 * Lays out the bodies of the maze messages, ids 2100 to 2113. Each message with a body has one
 * fields() template that lists its members in wire order, so reordering the arguments changes the
 * format, while reordering the declarations does not. Small records such as MazeCellType carry
 * their own fields() and a kWireSize, and the messages embed them singly or in lists. Moves refer
 * to a position in the maze, and mazeId tells the mazes apart where a message needs it.
 */
#pragma once

// The dice maze. A message with a result travels both ways; the request leaves the result at zero.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/Ladder.h"

namespace qf {

MessageTypes mazeMessages();

struct MazeCellType {
    // Two int16_t, 2 + 2 bytes. This has to change together with fields().
    static constexpr size_t kWireSize = 4;

    int16_t index = 0;
    int16_t type = 0;

    void fields(auto& io) { io(index, type); }
};

struct MsgMazeStatusReq : Message<MsgMazeStatusReq, 2100> {
    int16_t mazeId = 0;

    void fields(auto& io) { io(mazeId); }
};

struct MsgMazeStatus : Message<MsgMazeStatus, 2101> {
    struct Status {
        // 2 + 2 + 1 + 5 + 2 + 4 = 16 bytes. The unused arrays hold the places between the known
        // fields: without them state would not sit at byte 4, nor cellTotal at byte 10.
        static constexpr size_t kWireSize = 16;

        int16_t mazeId = 0;
        std::array<uint8_t, 2> unused1{};
        uint8_t state = 0; ///< From 1 to 3 the maze can be entered.
        std::array<uint8_t, 5> unused2{};
        int16_t cellTotal = 0;
        std::array<uint8_t, 4> unused3{};

        void fields(auto& io) { io(mazeId, unused1, state, unused2, cellTotal, unused3); }
    };

    Status status;

    void fields(auto& io) { io(status); }
};

struct MsgEnterMaze : Message<MsgEnterMaze, 2102> {
    enum class Result : uint8_t { Ok = 0, NoCountLeft = 1, NotOpen = 2, Failed = 3 };

    int16_t mazeId = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(mazeId, result, wire::required); }
};

struct MsgMazeInfoReq : Message<MsgMazeInfoReq, 2103> {
    int16_t mazeId = 0;

    void fields(auto& io) { io(mazeId); }
};

struct MsgMazeInfo : Message<MsgMazeInfo, 2104> {
    BatchMarker marker = BatchMarker::First; ///< A last part may also come alone, to update cells.
    int16_t mazeId = 0;
    int16_t actionCount = 0;
    uint8_t started = 0;
    int16_t freeResetCount = 0;
    int16_t paidResetCount = 0;
    int16_t position = 0;
    std::vector<MazeCellType> cells;
    uint8_t nextDiceFace = 0;

    void fields(auto& io) {
        // The marker travels as one byte, whatever the enum's own width. The cells vary in number,
        // so nextDiceFace has no fixed offset: each cell moves it by 4 bytes.
        io(wire::as<uint8_t>(marker), mazeId, actionCount, started, freeResetCount, paidResetCount, position,
           wire::list<int16_t>(cells, {.cap = wire::kShortListCap}), nextDiceFace);
    }
};

struct MsgMazeRollDice : Message<MsgMazeRollDice, 2105> {
    enum class Result : uint8_t {
        Ok = 0,
        NoCountLeft = 1,
        ControlError = 2,
        NotEnoughEnergy = 3,
        Closed = 4,
        NeedsReset = 5,
        Silent = 6
    };

    uint8_t diceType = 0;
    uint8_t points = 0; ///< In a request, the face chosen for a die that allows it.
    Result result = Result::Ok;
    int16_t position = 0;    ///< Before the move.
    int16_t actionCount = 0; ///< Left after it.

    // The position and the count stand behind the required marker, unlike in the other maze
    // messages with a result, where the marker closes the body.
    void fields(auto& io) { io(diceType, points, result, wire::required, position, actionCount); }
};

struct MsgMazeSettlement : Message<MsgMazeSettlement, 2106> {
    uint8_t unused = 0;

    void fields(auto& io) { io(unused); }
};

/// What a move has run into.
struct MsgMazeEvent : Message<MsgMazeEvent, 2107> {
    struct Entry {
        // 2 + 2 of padding + 4 + 1 + 3 of padding = 12 bytes. The 4 bytes of extraValue are not
        // counted, as fields() leaves them out.
        static constexpr size_t kWireSize = 12;

        int16_t type = 0;
        int32_t param = 0;
        uint8_t doubled = 0;
        int32_t extraValue = 100; ///< Travels behind all the entries.

        void fields(auto& io) { io(type, wire::pad(2), param, doubled, wire::pad(3)); }
    };

    std::vector<Entry> events;

    void fields(auto& io) {
        uint8_t count = 0;
        io(wire::mayEnd(sizeof count), wire::countOf(count, events), wire::elements(events, count));
        // A second pass over the same entries, which must exist by now, so it cannot move before
        // the first. Two events, for example, take 1 byte of count, 2 * 12 bytes of entries and
        // then 2 * 4 bytes of extra values, 33 in all.
        io(wire::pass(events, count, [](auto& io, Entry& event) { io(event.extraValue); }), wire::required);
    }
};

struct MsgMazeBoxImprove : Message<MsgMazeBoxImprove, 2108> {
    enum class Result : uint8_t { Ok = 0, NoBox = 1, NotEnoughCash = 2, AtMaximum = 3 };

    int16_t position = 0;
    uint8_t improve = 0; ///< Whether to try; in the answer, whether it worked.
    uint8_t level = 0;
    Result result = Result::Ok;

    void fields(auto& io) { io(position, improve, level, result, wire::required); }
};

struct MsgMazeReset : Message<MsgMazeReset, 2109> {
    enum class Type : uint8_t { NoneLeft = 0, Free = 1, Paid = 2 };

    enum class Result : uint8_t {
        Ok = 0,
        NotNeeded = 1,
        NotEnoughCash = 2,
        NoCountLeft = 3,
        Silent = 4,
        Failed = 5,
        NotOpen = 6
    };

    int16_t mazeId = 0;
    Type type = Type::NoneLeft;
    Result result = Result::Ok;

    void fields(auto& io) { io(mazeId, type, result, wire::required); }
};

struct MsgMazeOpenMap : Message<MsgMazeOpenMap, 2110> {
    std::vector<int16_t> mazeIds;

    // The count is an int32_t although the ids are int16_t: three mazes take 4 + 3 * 2 = 10 bytes.
    void fields(auto& io) { io(wire::shortList<int32_t>(mazeIds)); }
};

struct MsgMazeFightReq : Message<MsgMazeFightReq, 2111> {
    enum class Target : uint8_t { Monster = 0, Rival = 1 };

    Target target = Target::Monster;

    void fields(auto& io) { io(target); }
};

struct MsgMazeChangeUserInfo : Message<MsgMazeChangeUserInfo, 2112> {
    int32_t changeFlag = 0;
    ChallengeUserRankInfo rival;
    int32_t rivalHeroId = 0;

    // The rival's record is embedded whole, so a change to the layout of ChallengeUserRankInfo
    // also moves rivalHeroId.
    void fields(auto& io) { io(changeFlag, rival, rivalHeroId); }
};

struct MsgMazeResetInfo : Message<MsgMazeResetInfo, 2113> {
    std::vector<KEY_VAL> resetCounts; ///< By maze.

    void fields(auto& io) { io(wire::list<int32_t>(resetCounts)); }
};

} // namespace qf
