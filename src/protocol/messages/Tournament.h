/*
 * Lays out the tournament's messages, each with its id and, where it carries data, the order of
 * its fields on the wire. The plain and the OS challenge messages inherit the same three bodies,
 * so a change to a body alters both groups at once. A purchase names a type and a mode, and both
 * of its answers carry that type again. Fight logs travel in two passes, because one field of each
 * log comes after the whole block of logs.
 */
#pragma once

// The ladder tournament: challenges, rankings, purchases, logs, and the formations of other players.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/Formation.h"
#include "protocol/records/Ladder.h"

namespace qf {

MessageTypes tournamentMessages();

struct LadderOpponentsBody {
    int64_t unused = 0;
    int32_t ownRank = 0;
    // Four places of fixed number, so no count travels with them.
    std::array<ChallengeUserRankInfo, 4> opponents{};

    void fields(auto& io) { io(unused, ownRank, opponents); }
};

struct LadderChallengeBody {
    int64_t playerId = 0;
    int32_t rank = 0; ///< The opponent's, as the list showed it.

    void fields(auto& io) { io(playerId, rank); }
};

struct LadderChallengeResultBody {
    // A value is a single reason and not a set of flags: 5 is what stands for 3 and 4 together,
    // while 3 | 4 would give 7, which is Locked.
    enum class Result : uint8_t {
        Ok = 0,
        BeingChallenged = 1,
        DataChanged = 2,
        OutOfCount = 3,
        CoolingDown = 4,
        OutOfCountAndCoolingDown = 5,
        Failed = 6,
        Locked = 7,
        ChallengedSelf = 8,
        AlreadyChallenging = 9
    };

    Result result = Result::Ok;
    uint8_t unused = 0;

    // The result must arrive, or its default of Ok would pass for a success. The byte behind the
    // marker may be missing.
    void fields(auto& io) { io(result, wire::required, unused); }
};

struct MsgUnlockTounament : Message<MsgUnlockTounament, 3038> {};

struct MsgRequestTounamentInfos : Message<MsgRequestTounamentInfos, 3039> {};

// Has no fields, so its arrival is all it tells.
struct MsgTounamentError : Message<MsgTounamentError, 3040> {};

struct MsgChallengUserInfo : Message<MsgChallengUserInfo, 3041>, LadderOpponentsBody {};

struct MsgChallengUser : Message<MsgChallengUser, 3042>, LadderChallengeBody {};

struct MsgChallengUserRs : Message<MsgChallengUserRs, 3043>, LadderChallengeResultBody {};

// From here the OS messages repeat the layouts above under ids of their own, which is what tells
// the two groups apart.
struct MsgRequestOSTounamentInfos : Message<MsgRequestOSTounamentInfos, 3044> {};

struct MsgChallengOSUserInfo : Message<MsgChallengOSUserInfo, 3045>, LadderOpponentsBody {};

struct MsgChallengOSUser : Message<MsgChallengOSUser, 3046>, LadderChallengeBody {};

struct MsgChallengOSUserRs : Message<MsgChallengOSUserRs, 3047>, LadderChallengeResultBody {};

/// Sent at login.
struct MsgInitPlayerTounamentInfo : Message<MsgInitPlayerTounamentInfo, 3048> {
    int32_t unused1 = 0;
    uint8_t ladderChallengesLeft = 0;
    int64_t ladderCooldownEnd = 0;
    uint8_t peakChallengesLeft = 0;
    int64_t peakCooldownEnd = 0;
    uint8_t robCountLeft = 0;
    uint8_t unused2 = 0;

    void fields(auto& io) {
        // The fields follow one another without padding, 4 + 1 + 8 + 1 + 8 + 1 + 1 = 24 bytes, so
        // this order is the layout and must not be rearranged to suit alignment.
        io(unused1, ladderChallengesLeft, ladderCooldownEnd, peakChallengesLeft, peakCooldownEnd, robCountLeft,
           unused2);
    }
};

struct MsgRequestTounamentRanking : Message<MsgRequestTounamentRanking, 3049> {
    uint8_t rankType = 0;

    void fields(auto& io) { io(rankType); }
};

/// Superseded by MsgTounamentRankingEx.
struct MsgTounamentRanking : Message<MsgTounamentRanking, 3060> {
    static constexpr size_t kMaxEntries = 30;

    int64_t unused = 0;
    uint8_t rankType = 0;
    std::vector<ChallengeUserRankInfo> entries;

    void fields(auto& io) {
        // The count is a single byte. The same limit of 30 holds for reading and for writing.
        io(unused, rankType, wire::list<uint8_t>(entries, {.cap = kMaxEntries, .writeCap = kMaxEntries}));
    }
};

struct MsgTounamentRankingEx : Message<MsgTounamentRankingEx, 3248> {
    int64_t unused = 0;
    uint8_t rankType = 0;
    std::vector<ChallengeUserRankInfo> entries;

    // Unlike the older ranking, this list leaves the count's type to the default, takes the larger
    // shared cap's name instead of 30, and is packed, so the two layouts are not interchangeable.
    void fields(auto& io) { io(unused, rankType, wire::list(entries, {.cap = wire::kShortListCap}, wire::packed)); }
};

/// Buys attempts, the end of a wait, or protection from robbers.
struct MsgChargeTounament : Message<MsgChargeTounament, 3061> {
    // The combined types have values of their own: 5 covers 1 and 2, and 6 covers 3 and 4.
    enum class CHARGE_TYPE : uint8_t {
        ClassicCount = 1,
        ClassicTime = 2,
        AdvanceCount = 3,
        AdvanceTime = 4,
        ClassicCountAndTime = 5,
        AdvanceCountAndTime = 6,
        RobCount = 7,
        RobTime = 8,
        SuperPvpTime = 9,
    };

    enum class Mode : uint8_t { AskPrice = 1, Buy = 2 };

    // Both start at 0, which is no named value of either enum, so a sender must set both.
    CHARGE_TYPE type{};
    Mode mode{};

    void fields(auto& io) { io(type, mode); }
};

struct MsgChargeTounamentCash : Message<MsgChargeTounamentCash, 3062> {
    // Tells which purchase the price belongs to.
    MsgChargeTounament::CHARGE_TYPE type{};
    int32_t price = 0;

    void fields(auto& io) { io(type, price); }
};

struct MsgChargeTounamentRS : Message<MsgChargeTounamentRS, 3063> {
    enum class Result : uint8_t { Ok = 0, NotEnoughMoney = 1, Failed = 2 };

    MsgChargeTounament::CHARGE_TYPE type{};
    Result result = Result::Ok;

    // The marker stands last, so a body without its result is not taken for Ok.
    void fields(auto& io) { io(type, result, wire::required); }
};

struct MsgRequestTounamentVidieo : Message<MsgRequestTounamentVidieo, 3064> {
    // The value 1 is not named here.
    enum class VIDEO_TYPE : uint8_t { Ladder = 0, Rob = 2 };

    VIDEO_TYPE type = VIDEO_TYPE::Ladder;

    void fields(auto& io) { io(type); }
};

struct MsgTounamentVidieos : Message<MsgTounamentVidieos, 3065> {
    static constexpr size_t kMaxLogs = 10;

    /// A fight on the ladder, or a robbery. The hero, power, name and level are the opponent's.
    struct Log {
        // The bytes of one log in the first pass: 24 for the three 64-bit fields, 12 for the next
        // three, 32 for the name, 3 single bytes and 1 of padding, then 16 for the last four,
        // which makes 88. The revenged byte is not part of it.
        static constexpr size_t kWireSize = 88;

        int64_t logId = 0;
        int64_t unused1 = 0;
        int64_t time = 0;
        int32_t heroDefId = 0;
        int32_t power = 0;
        int32_t unused2 = 0;
        FixedText<32> name;
        uint8_t level = 0;
        uint8_t won = 0;
        uint8_t attacked = 0; ///< 0 if it was the player who was robbed.
        int32_t change = 0;   ///< Of rank on the ladder, of honour in a robbery.
        int32_t cardPieceDefId = 0;
        int32_t heroPieceDefId = 0;
        int32_t extraHonor = 0;
        uint8_t revenged = 0; ///< Travels behind all the logs.

        void fields(auto& io) {
            // The padding byte rounds the three single bytes up to four, which puts change at
            // offset 72.
            io(logId, unused1, time, heroDefId, power, unused2, name, level, won, attacked, wire::pad(1));
            io(change, cardPieceDefId, heroPieceDefId, extraHonor);
        }
    };

    std::vector<Log> logs;
    int32_t revengeCost = 0;
    int32_t type = 0; ///< A VIDEO_TYPE, in a wider field.
    int32_t revengesUsed = 0;
    int32_t freeRevenges = 0;

    void fields(auto& io) {
        // Needed by both passes, so it is held here and not inside a list. As a byte it can
        // announce up to 255 logs, of which kMaxLogs are kept.
        uint8_t count = 0;
        io(wire::countOf(count, logs), wire::elements(logs, count, {.cap = kMaxLogs}));
        // Must run after all the logs and with the same count, since one revenged byte for each
        // follows the block. With 3 logs the body is 1 + 3 * 88 + 3 + 16 = 284 bytes.
        io(wire::pass(logs, count, [](auto& io, Log& log) { io(log.revenged); }));
        io(revengeCost, type, revengesUsed, freeRevenges);
    }
};

struct MsgSeeVidieo : Message<MsgSeeVidieo, 3066> {
    // Like the time, it has the type of its namesake in a Log.
    int64_t logId = 0;
    int64_t time = 0;

    void fields(auto& io) { io(logId, time); }
};

struct MsgVidieoError : Message<MsgVidieoError, 3067> {};

struct MsgGetChallengeDetailReqeust : Message<MsgGetChallengeDetailReqeust, 3220> {
    int64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct MsgGetChallengeDetailResult : Message<MsgGetChallengeDetailResult, 3221> {
    int64_t playerId = 0;
    int32_t rank = 0;
    PlayerCombatDataEx4 formation;

    // The rank sits between the id and the formation, which sets this layout apart from
    // MsgGetPlayerDetailResult.
    void fields(auto& io) { io(playerId, rank, formation); }
};

/// The player has reached a new best rank.
struct MsgNewTopRankNotify : Message<MsgNewTopRankNotify, 3222> {
    int32_t reward = 0;

    void fields(auto& io) { io(reward); }
};

struct MsgGetPlayerDetailReqeust : Message<MsgGetPlayerDetailReqeust, 2430> {
    int64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct MsgGetPlayerDetailResult : Message<MsgGetPlayerDetailResult, 2431> {
    int64_t playerId = 0;
    PlayerCombatDataEx4 formation;

    void fields(auto& io) { io(playerId, formation); }
};

struct MsgGetPlayerDetailError : Message<MsgGetPlayerDetailError, 2432> {
    int64_t playerId = 0;
    int32_t errorCode = 0;

    // Carries the player's id as the successful answer does, so a failure can be matched to its
    // request.
    void fields(auto& io) { io(playerId, errorCode); }
};

} // namespace qf
