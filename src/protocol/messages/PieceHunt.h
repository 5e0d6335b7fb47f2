/*
 * Describes the bodies of the hunt's messages. A player asks for the hunt's state, lists targets
 * that hold a wanted piece, looks at one target and then hunts it; others set the defence group,
 * read the log of losses, and fetch the activity and its ranking. The target's playerId links the
 * list, the detail and the hunt, and the piece is named by type and definition together, as a card
 * and a hero are told apart only by the type. Small updates repeat parts of the full state, so
 * that it need not be sent again.
 */
#pragma once

// The hunt, in which players take pieces from each other. A piece type is 0 for a card's, 1 for a hero's.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/Formation.h"
#include "protocol/records/HuntActivity.h"

namespace qf {

MessageTypes pieceHuntMessages();

struct PlunderLogEntry {
    int64_t playerId = 0; ///< The hunter's.
    int32_t time = 0;
    int32_t pieceDefId = 0;
    int32_t pieceCount = 0;
    int32_t pieceType = 0;
    int32_t heroId = 0; ///< Like the name, the hunter's.
    std::string name;

    // The hunter's name has no fixed length and comes last, after the numbers.
    void fields(auto& io) { io(playerId, time, pieceDefId, pieceCount, pieceType, heroId, wire::bounded(name)); }
};

struct MsgQueryHuntInfoReq : Message<MsgQueryHuntInfoReq, 4540> {};

struct MsgQueryHuntInfoResult : Message<MsgQueryHuntInfoResult, 4541> {
    int32_t huntChances = 0;
    int32_t protectEndTime = 0;
    int32_t nextFreeChanceTime = 0;
    // The two lists run side by side: entry 2 of each speaks of the same piece, the third of the
    // activity. Their lengths come separately, so check both before indexing.
    std::vector<int32_t> lostCounts; ///< By piece of the activity, like the next.
    std::vector<int32_t> ownedCounts;
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) {
        // An empty body is the server's word for a state of zeros; one cut short is refused.
        io(wire::mayEnd(sizeof huntChances), huntChances, protectEndTime, nextFreeChanceTime, lostCounts, ownedCounts);
        // The result comes last, after both lists, and starts as Ok. Were it not required, a body
        // that stopped after the lists would pass for a success.
        io(result, wire::required);
    }
};

// Refreshes two of the numbers of MsgQueryHuntInfoResult, the chances and the time of the next
// free one; the end of protection has its own update below.
struct MsgPieceHuntCounterUpdate : Message<MsgPieceHuntCounterUpdate, 4542> {
    int32_t huntChances = 0;
    int32_t nextFreeChanceTime = 0;

    void fields(auto& io) { io(huntChances, nextFreeChanceTime); }
};

struct MsgPieceProtectTimeUpdate : Message<MsgPieceProtectTimeUpdate, 4543> {
    int32_t protectEndTime = 0;

    void fields(auto& io) { io(protectEndTime); }
};

struct MsgGetCardPieceHuntListReq : Message<MsgGetCardPieceHuntListReq, 4544> {
    int32_t pieceType = 0; ///< The targets hold pieces of this card or hero.
    int32_t pieceDefId = 0;
    int32_t unused = 0;

    // The type goes before the definition here, but after it in MsgHuntForCardPieceReq. Both are
    // int32_t, so a mix-up compiles and names another piece.
    void fields(auto& io) { io(pieceType, pieceDefId, unused); }
};

struct MsgGetCardPieceHuntListResult : Message<MsgGetCardPieceHuntListResult, 4545> {
    struct ListItem {
        int64_t playerId = 0;
        int32_t heroId = 0;
        int32_t level = 0;
        int32_t power = 0;
        // With maxPieces, the range of pieces offered by this target.
        int32_t minPieces = 0;
        int32_t maxPieces = 0;
        // A fraction, not a percentage: 0.25 is one chance in four.
        float successRate = 0; ///< 0 to 1.
        std::string name;

        void fields(auto& io) {
            io(playerId, heroId, level, power, minPieces, maxPieces, successRate, wire::bounded(name));
        }
    };

    std::vector<ListItem> targets;

    void fields(auto& io) { io(targets); }
};

struct MsgGetHuntTargetDetailReq : Message<MsgGetHuntTargetDetailReq, 4546> {
    int64_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct MsgGetHuntTargetDetailResult : Message<MsgGetHuntTargetDetailResult, 4547> {
    int32_t unused = 0;
    int64_t playerId = 0;
    // Read whole by its own fields(), not split into two passes as the arena does with the same
    // type.
    PlayerCombatDataEx4 combatData;

    void fields(auto& io) { io(unused, playerId, combatData); }
};

struct MsgHuntForCardPieceReq : Message<MsgHuntForCardPieceReq, 4548> {
    int64_t playerId = 0;
    int32_t pieceDefId = 0;
    int32_t pieceType = 0;

    void fields(auto& io) { io(playerId, pieceDefId, pieceType); }
};

struct MsgHuntForCardPieceResult : Message<MsgHuntForCardPieceResult, 4549> {
    // The value 5 has no name, so SystemError is set to 6 by hand and TargetHasNoPiece becomes 7.
    // Dropping the explicit number would shift both.
    enum class Result : int32_t {
        Ok = 0,
        InCombat,
        NoSuchTarget,
        TargetProtected,
        InitError,
        SystemError = 6,
        TargetHasNoPiece,
    };

    Result result = Result::Ok;

    // The default is Ok, so an answer without its result must not be accepted as a hunt that
    // succeeded.
    void fields(auto& io) { io(result, wire::required); }
};

struct MsgQueryMyDefendGoupReq : Message<MsgQueryMyDefendGoupReq, 4550> {};

struct MsgQueryMyDefendGoupResult : Message<MsgQueryMyDefendGoupResult, 4551> {
    PlainResult result = PlainResult::Ok;
    int32_t heroId = 0;
    std::vector<int32_t> cardIds;

    // Only the result is required; the hero and the cards after it are not marked so.
    void fields(auto& io) { io(result, wire::required, heroId, cardIds); }
};

struct MsgSetupMyDefendGroupReq : Message<MsgSetupMyDefendGroupReq, 4552> {
    int32_t heroId = 0;
    std::vector<int32_t> cardIds;

    // The same hero and card list, in the same order, as the query's answer gives after its
    // result.
    void fields(auto& io) { io(heroId, cardIds); }
};

struct MsgSetupMyDefendGroupResult : Message<MsgSetupMyDefendGroupResult, 4553> {
    // Its own numbering, unlike the query above, which answers with PlainResult.
    enum class Result : int32_t { Ok = 0, InvalidHero, InvalidCard, SystemError };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgQueryMyPlunderedLogReq : Message<MsgQueryMyPlunderedLogReq, 4554> {};

struct MsgQueryMyPlunderedLogResult : Message<MsgQueryMyPlunderedLogResult, 4555> {
    std::vector<PlunderLogEntry> entries;

    void fields(auto& io) { io(entries); }
};

struct MsgQueryCurrentHuntActivityReq : Message<MsgQueryCurrentHuntActivityReq, 4585> {};

struct MsgQueryCurrentHuntActivityResult : Message<MsgQueryCurrentHuntActivityResult, 4586> {
    int32_t unused = 0;
    // The same record that the hunt server sends as a list in Msg_HG_HuntPieceActivitysUpdate;
    // here there is just one.
    PieceHuntActivityData activity;

    void fields(auto& io) { io(unused, activity); }
};

struct MsgQueryHuntPieceRankReq : Message<MsgQueryHuntPieceRankReq, 4587> {};

struct MsgQueryHuntPieceRankResult : Message<MsgQueryHuntPieceRankResult, 4588> {
    struct RankItem {
        int64_t playerId = 0;
        std::string name; ///< For a computer player, a key of the monster names.
        int32_t heroId = 0;
        int32_t currentCount = 0;
        int32_t totalCount = 0;

        // The name stands second, so the place of the numbers after it depends on its length and
        // they cannot be read at fixed offsets.
        void fields(auto& io) { io(playerId, wire::bounded(name), heroId, currentCount, totalCount); }
    };

    std::vector<RankItem> ranks;

    void fields(auto& io) { io(ranks); }
};

} // namespace qf
