#pragma once

// The stocks of card and hero pieces, and their exchange for whole cards and heroes.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes piecesMessages();

enum class PieceStockKind : int32_t { Card = 0, Hero = 1 };

struct PieceStockEntry {
    static constexpr size_t kWireSize = 12;

    int32_t defId = 0; ///< Of the card or hero.
    int32_t owned = 0;
    int32_t needed = 0; ///< For one exchange.

    void fields(auto& io) { io(defId, owned, needed); }
};

struct MsgOnQueryCardPieces : Message<MsgOnQueryCardPieces, 3180> {
    static constexpr size_t kMaxPieces = 10;

    std::vector<PieceStockEntry> pieces;
    PieceStockKind kind = PieceStockKind::Card;

    MsgOnQueryCardPieces& Reset() { return *this = {}; }

    void fields(auto& io) { io(wire::list<int32_t>(pieces, {.cap = kMaxPieces}), kind); }
};

struct MsgChangeCardPieces : Message<MsgChangeCardPieces, 3181> {
    PieceStockKind kind = PieceStockKind::Card;
    int32_t defId = 0;
    int32_t owned = 0; ///< 0 removes the entry.
    int32_t needed = 0;

    void fields(auto& io) { io(kind, defId, owned, needed); }
};

struct MsgExchangeCard : Message<MsgExchangeCard, 3182> {
    PieceStockKind kind = PieceStockKind::Card;
    int32_t defId = 0;

    void fields(auto& io) { io(kind, defId); }
};

struct MsgExchangeCardRs : Message<MsgExchangeCardRs, 3183> {
    PieceStockKind kind = PieceStockKind::Card;
    PlainResult result = PlainResult::Ok;
    int32_t defId = 0;

    void fields(auto& io) { io(kind, wire::as<uint8_t>(result), wire::required, defId); }
};

struct MsgGetSpecialPiecesInfoReq : Message<MsgGetSpecialPiecesInfoReq, 3186> {};

/// The pieces of the card that is on offer for a limited time.
struct MsgGetSpecialPiecesInfoResult : Message<MsgGetSpecialPiecesInfoResult, 3187> {
    int32_t cardDefId = 0;
    int32_t owned = 0;
    int32_t needed = 0;
    int32_t startTime = 0;
    int32_t endTime = 0;

    void fields(auto& io) { io(cardDefId, owned, needed, startTime, endTime); }
};

struct MsgExchangeSpecialPiecesInfoReq : Message<MsgExchangeSpecialPiecesInfoReq, 3188> {};

struct MsgExchangeSpecialPiecesInfoResult : Message<MsgExchangeSpecialPiecesInfoResult, 3189> {
    PlainResult result = PlainResult::Ok;
    int32_t cardDefId = 0;
    int32_t owned = 0; ///< After the exchange.
    int32_t needed = 0;

    void fields(auto& io) { io(result, wire::required, cardDefId, owned, needed); }
};

} // namespace qf
