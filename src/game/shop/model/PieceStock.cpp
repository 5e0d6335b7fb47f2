/*
 * Loads the piece tables of cards, heroes and artifacts from XML and keeps the player's counts
 * beside them. Cards and heroes have two maps each: the table, and what was reported; a report
 * goes into the second and its count is copied into the table's row. Artifacts use one map for
 * both. The tables have to be read before counts arrive, since reading clears them and a count for
 * an id without a card or hero row is not mirrored.
 */
#include "game/shop/model/PieceStock.h"

#include "base/XmlTable.h"
#include "game/cards/model/CardConfig.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Artifacts.h"

#include <algorithm>

namespace qf {
namespace {

using Piece = PieceStock::ST_CARD_PIECE_tag;

struct PieceFile {
    std::string_view path;
    /// Logged whether the file is missing or broken.
    const char* failed;
    std::string_view rowName;
    const char* idField;
    GameDefine::DECK_USAGE usage = GameDefine::DECK_USAGE::Card;
    bool hasOdds = false;
};

constexpr PieceFile kCardFile{
    "configs/CardPieces.xml", "load CardPieces.xml failed", "CardPiece", "CardId", GameDefine::DECK_USAGE::Card, true};
constexpr PieceFile kHeroFile{"configs/HeroPieces.xml", "load HeroPieces.xml failed", "CardPiece", "CardId"};
constexpr PieceFile kArtifactFile{"configs/ArtifactPieces.xml", "load ArtifactPieces.xml failed", "Piece", "PieceId",
                                  GameDefine::DECK_USAGE::Artifact};

bool readPieces(const PieceFile& file, PieceStock::Pieces& pieces) {
    const XmlTable table(file.path, {.readFailed = file.failed, .parseFailed = file.failed});
    const std::vector<XmlRow> rows = table.rows();
    // From the first row on, every element counts as one.
    for (auto row = std::ranges::find(rows, file.rowName, &XmlRow::name); row != rows.end(); ++row) {
        Piece piece{.usage = file.usage};
        if (!row->readFields(file.idField, piece.defId, "ExchangeNum", piece.exchangeNum))
            return false;
        if (file.hasOdds && !row->readFields("PlunderOdds", piece.plunderOdds))
            return false;
        // The first row of an id wins; a repeated one is ignored.
        pieces.try_emplace(piece.defId, piece);
    }
    // A table without rows passes the loop untouched, so the table's own state decides the result.
    return bool(table);
}

Piece toPiece(const PieceStockEntry& entry) {
    return {.defId = entry.defId, .count = entry.owned, .exchangeNum = entry.needed};
}

} // namespace

bool PieceStock::readPieceConfig() {
    for (Pieces* table : {&m_mapCardPieceCfg, &m_mapHeroPieceCfg, &m_mapArtifactPieces})
        table->clear();
    // The chain stops at the first failure: a fault in the card file leaves the hero and artifact
    // tables empty, as they were cleared above.
    return readPieces(kCardFile, m_mapCardPieceCfg) && readPieces(kHeroFile, m_mapHeroPieceCfg) &&
           readPieces(kArtifactFile, m_mapArtifactPieces);
}

const Piece* PieceStock::getCardPieceByDefId(int defId, DECK_USAGE usage) const {
    if (usage == DECK_USAGE::Card)
        return findRow(m_mapCardPieceCfg, defId);
    return usage == DECK_USAGE::Artifact ? findRow(m_mapArtifactPieces, defId) : nullptr;
}

const Piece* PieceStock::getHeroPieceByDefId(int defId) const {
    return findRow(m_mapHeroPieceCfg, defId);
}

// Counts entries, not exchanges: a card with 30 pieces that needs 10 adds 1, not 3.
int PieceStock::getExchangeCount(ExchangeKind kind) const {
    const auto includes = [kind](ExchangeKind part) { return kind == ExchangeKind::All || kind == part; };
    const auto isReady = [](const auto& entry) { return entry.second.isExchangeable(); };
    const auto isNewHero = [&](const auto& entry) {
        // A hero counts only while the role handler gives instance id 0 for it. The pieces are
        // checked first, so the lookup runs only for complete ones.
        return isReady(entry) && HandlerRole::getInstance()->getHeroInsIdByDefId(entry.first) == 0;
    };
    std::ptrdiff_t count = 0;
    if (includes(ExchangeKind::Cards))
        count += std::ranges::count_if(m_mapCardPieces, isReady);
    if (includes(ExchangeKind::Heroes))
        count += std::ranges::count_if(m_mapHeroPieces, isNewHero);
    // This map also holds table rows that were never reported. Their count of 0 keeps them out as
    // long as exchangeNum is above 0.
    if (includes(ExchangeKind::Artifacts) && FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::Artifacts))
        count += std::ranges::count_if(m_mapArtifactPieces, isReady);
    return static_cast<int>(count);
}

int PieceStock::getArtifactPieceNum() const {
    int total = 0;
    for (const auto& [defId, piece] : m_mapArtifactPieces)
        total += piece.count;
    return total;
}

int PieceStock::getArtifactPieceNumByType(int typeId) const {
    int total = 0;
    for (const auto& [defId, piece] : m_mapArtifactPieces) {
        const auto* def = CardConfig::getInstance()->getCardDef(defId, DECK_USAGE::Artifact);
        // Pieces without a definition are left out here, though getArtifactPieceNum counts them.
        if (def && def->typeId == typeId)
            total += piece.count;
    }
    return total;
}

void PieceStock::addPieces(PieceStockKind kind, const PieceStockEntry& entry) {
    getReported(kind).try_emplace(entry.defId, toPiece(entry));
    mirrorCount(kind, entry);
}

void PieceStock::changePieces(PieceStockKind kind, const PieceStockEntry& entry) {
    Pieces& reported = getReported(kind);
    // A count of 0 removes a known id from the reported map; its table row stays and gets the 0
    // through mirrorCount.
    if (entry.owned == 0 && reported.contains(entry.defId))
        reported.erase(entry.defId);
    else
        reported[entry.defId] = toPiece(entry);
    mirrorCount(kind, entry);
}

void PieceStock::mirrorCount(PieceStockKind kind, const PieceStockEntry& entry) {
    Pieces& table = kind == PieceStockKind::Card ? m_mapCardPieceCfg : m_mapHeroPieceCfg;
    // Uses find rather than operator[], so a report never adds a row to the table and lookups of
    // an id without one stay null.
    if (const auto row = table.find(entry.defId); row != table.end())
        row->second.count = entry.owned;
}

void PieceStock::changeArtifactPieces(const ArtifactPieceEntry& entry) {
    // Replaces the whole row, so the needed number also comes from the report from now on, and an
    // id that the table lacks is added.
    m_mapArtifactPieces[entry.artifactDefId] = {DECK_USAGE::Artifact, entry.artifactDefId, entry.count, entry.needed};
}

void PieceStock::resetPieceOwn() {
    m_mapCardPieces.clear();
    m_mapHeroPieces.clear();
    // Only the counts go back to 0. The artifact map cannot be cleared like the reported ones,
    // because its rows are the table as well.
    for (Pieces* table : {&m_mapCardPieceCfg, &m_mapHeroPieceCfg, &m_mapArtifactPieces}) {
        for (auto& [defId, piece] : *table)
            piece.count = 0;
    }
}

} // namespace qf
