/*
 * Keeps the player's stocks of pieces in one list, found by id or by card type and star. Lookups
 * hand out copies, so a caller must ask again to see counts set later by changeUniversalPiece.
 */
#include "game/role/model/UniversalPieces.h"

#include <algorithm>

namespace qf {

UNIVE_PIECES UniversalPieces::getUnivPieceByTypeAndStar(int cardTypeId, int star) {
    for (const UNIVE_PIECES& piece : m_pieces) {
        if (piece.definition && piece.definition->cardTypeId == cardTypeId && piece.definition->star == star)
            return piece;
    }
    // Without a definition the new stock gets id 0, and the search by id below keeps repeated
    // misses from adding it twice.
    const auto definition = m_definitions.byTypeAndStar ? m_definitions.byTypeAndStar(cardTypeId, star) : std::nullopt;
    const UNIVE_PIECES empty{.id = definition ? definition->id : 0, .definition = definition};
    if (std::ranges::find(m_pieces, empty.id, &UNIVE_PIECES::id) == m_pieces.end())
        m_pieces.push_back(empty);
    return empty;
}

void UniversalPieces::changeUniversalPiece(const std::vector<KEY_VAL>& counts) {
    // A count replaces the old one: a stock of 5 given 3 holds 3, not 8.
    for (const auto& [id, count] : counts) {
        if (const auto piece = std::ranges::find(m_pieces, id, &UNIVE_PIECES::id); piece != m_pieces.end())
            piece->count = count;
        else
            m_pieces.push_back({id, count, m_definitions.byId ? m_definitions.byId(id) : std::nullopt});
    }
}

} // namespace qf
