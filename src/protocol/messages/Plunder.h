/*
 * Describes the bodies of the messages for finding, robbing and avenging oneself on another
 * player. A struct with a body passes its members to io in wire order, and that one list serves
 * writer and reader alike, so reordering it changes the format. MsgPlunderTargetInfo also depends
 * on Summary::ofFreshFormation for its starting value.
 */
#pragma once

// Robbing other players, protection from it, and revenge.

#include "protocol/Message.h"
#include "protocol/records/Formation.h"

namespace qf {

MessageTypes plunderMessages();

/// The price of protection.
struct MsgPlunderProTimesCash : Message<MsgPlunderProTimesCash, 3068> {
    int32_t price = 0;
    int32_t minutes = 0;

    void fields(auto& io) { io(price, minutes); }
};

struct MsgCheckSearchPlunderTarget : Message<MsgCheckSearchPlunderTarget, 3170> {};

struct MsgCheckSearchPlunderTargetRs : Message<MsgCheckSearchPlunderTargetRs, 3171> {
    uint8_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgSearchPlunderTarget : Message<MsgSearchPlunderTarget, 3172> {};

struct MsgPlunderTargetInfo : Message<MsgPlunderTargetInfo, 3173> {
    struct Summary {
        // Five 4-byte numbers make 20 bytes, the two flags 22, and the 226 unused bytes 248. A
        // changed member must keep this sum.
        static constexpr size_t kWireSize = 248;

        int32_t power = 0;
        int32_t honor = 0;
        int32_t honorToWin = 0;
        std::array<int32_t, 2> unused1{};
        uint8_t hasCardPiece = 0;
        uint8_t hasHeroPiece = 0;
        // Carried along so that the block keeps its full length and outcome follows at byte 248.
        std::array<uint8_t, 226> unused2{};

        void fields(auto& io) { io(power, honor, honorToWin, unused1, hasCardPiece, hasHeroPiece, unused2); }

        /// The first bytes of a fresh formation record, which a target that has not come yet shows.
        static Summary ofFreshFormation();
    };

    Summary summary = Summary::ofFreshFormation();
    int32_t outcome = 1; ///< 0 if nobody was found.
    PlayerCombatDataEx4 formation;

    // The marker follows outcome because its default of 1 reads as a target found, which a body
    // that ended too early must not suggest.
    void fields(auto& io) { io(summary, outcome, wire::required, formation); }
};

struct MsgPlunderTarget : Message<MsgPlunderTarget, 3174> {};

struct MsgPlunderTargetRs : Message<MsgPlunderTargetRs, 3175> {
    enum class Result : uint8_t { NotEnoughGold = 1, Protected = 2, NoSearchesLeft = 3, NoSuchPlayer = 4, Ok = 5 };

    // Starts as 0, which is none of the codes. Success is 5 here, so compare with Ok and do not
    // test for zero.
    Result result{};
    uint8_t unused = 0;

    void fields(auto& io) { io(result, unused); }
};

struct MsgPlunderProtectTime : Message<MsgPlunderProtectTime, 3176> {
    int64_t unused = 0;
    int32_t secondsLeft = 0;

    void fields(auto& io) { io(unused, secondsLeft); }
};

struct MsgNotifyBePlunder : Message<MsgNotifyBePlunder, 3177> {};

struct MsgPlunderRevengeRequest : Message<MsgPlunderRevengeRequest, 3244> {
    int64_t logId = 0;

    void fields(auto& io) { io(logId); }
};

struct MsgPlunderRevengeResult : Message<MsgPlunderRevengeResult, 3245> {
    /// The codes 3 and 5 are failures that the player is shown by number.
    enum class Result : int32_t { Ok = 0, Protected = 1, AlreadyRevenged = 2, NotEnoughCash = 4 };

    // Success is 0 here, unlike in MsgPlunderTargetRs, so the two results cannot share a numeric
    // check.
    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgGetRevengeTargetInfoReq : Message<MsgGetRevengeTargetInfoReq, 3246> {
    int64_t logId = 0;

    void fields(auto& io) { io(logId); }
};

struct MsgGetRevengeTargetInfoResult : Message<MsgGetRevengeTargetInfoResult, 3247> {
    int32_t honor = 0;
    int32_t unused1 = 0;
    int64_t playerId = 0;
    int32_t rank = 0;
    uint8_t unused2 = 0;
    PlayerCombatDataEx4 formation;

    void fields(auto& io) { io(honor, unused1, playerId, rank, unused2, formation); }
};

} // namespace qf
