#pragma once

#include "protocol/records/Common.h"

#include <functional>
#include <optional>
#include <vector>

namespace qf {

/// A stock of pieces that stand in for those of a card.
struct UNIVE_PIECES {
    struct Definition {
        int id = 0;
        int star = 0;
        int cardTypeId = 0;
        /// The most that one exchange of pieces may use.
        int maxCount = 0;
        /// The share of a hero skill's pieces that they may make up, in percent.
        int skillPercent = 0;
    };

    int id = 0;
    int count = 0;
    std::optional<Definition> definition;
};

/// The player's universal pieces: a part of HandlerRole.
class UniversalPieces {
public:
    /// The activity tables hold the definitions.
    struct PieceDefinitions {
        std::function<std::optional<UNIVE_PIECES::Definition>(int id)> byId;
        std::function<std::optional<UNIVE_PIECES::Definition>(int cardTypeId, int star)> byTypeAndStar;
    };

    void supplyPieceDefinitions(PieceDefinitions definitions) { m_definitions = std::move(definitions); }

    const std::vector<UNIVE_PIECES>& getUniversalPiece() const { return m_pieces; }
    /// Adds an empty stock when there is none.
    UNIVE_PIECES getUnivPieceByTypeAndStar(int cardTypeId, int star);
    /// Takes new counts, by piece id. It raises no event.
    void changeUniversalPiece(const std::vector<KEY_VAL>& counts);

protected:
    void forgetPieces() { m_pieces.clear(); }

private:
    PieceDefinitions m_definitions;
    std::vector<UNIVE_PIECES> m_pieces;
};

} // namespace qf
