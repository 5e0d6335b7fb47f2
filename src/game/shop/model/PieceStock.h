#pragma once

#include "game/common/model/GameDefine.h"
#include "protocol/messages/Pieces.h"

#include <map>

namespace qf {

struct ArtifactPieceEntry;

/// The pieces of cards, heroes and artifacts that the player collects: a part of HandlerMall.
class PieceStock {
public:
    using DECK_USAGE = GameDefine::DECK_USAGE;

    struct ST_CARD_PIECE_tag {
        DECK_USAGE usage = DECK_USAGE::Card; ///< Also for a hero.
        int defId = 0;
        int count = 0;
        int exchangeNum = 0;
        int plunderOdds = 0; ///< Only in the table of cards.

        bool isExchangeable() const { return count >= exchangeNum; }
    };
    using Pieces = std::map<int, ST_CARD_PIECE_tag>;

    enum class ExchangeKind { All, Cards, Heroes, Artifacts };

    // The table's row, with the player's count; null for what has no pieces.
    const ST_CARD_PIECE_tag* getCardPieceByDefId(int defId, DECK_USAGE usage = DECK_USAGE::Card) const;
    const ST_CARD_PIECE_tag* getHeroPieceByDefId(int defId) const;

    // What the server has reported.
    const Pieces& getCardPieces() const { return m_mapCardPieces; }
    const Pieces& getHeroPieces() const { return m_mapHeroPieces; }
    const Pieces& getArtifactPieces() const { return m_mapArtifactPieces; }

    /// How many different things the player could make of their pieces now.
    int getExchangeCount(ExchangeKind kind = ExchangeKind::All) const;
    int getArtifactPieceNum() const;
    int getArtifactPieceNumByType(int typeId) const;

protected:
    /// It stops at the first fault, and keeps what it has read.
    bool readPieceConfig();
    /// What is known already stays, but for the table's count.
    void addPieces(PieceStockKind kind, const PieceStockEntry& entry);
    void changePieces(PieceStockKind kind, const PieceStockEntry& entry);
    void changeArtifactPieces(const ArtifactPieceEntry& entry);
    void resetPieceOwn();

private:
    Pieces& getReported(PieceStockKind kind) {
        return kind == PieceStockKind::Card ? m_mapCardPieces : m_mapHeroPieces;
    }
    void mirrorCount(PieceStockKind kind, const PieceStockEntry& entry);

    Pieces m_mapCardPieceCfg;
    Pieces m_mapHeroPieceCfg;
    Pieces m_mapCardPieces;
    Pieces m_mapHeroPieces;
    /// Both the table and the report.
    Pieces m_mapArtifactPieces;
};

} // namespace qf
