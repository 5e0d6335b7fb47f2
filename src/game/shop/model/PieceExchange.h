#pragma once

#include "protocol/messages/Pieces.h"

#include <optional>
#include <vector>

namespace qf {

/// A card's or hero's pieces as the piece screen lists them, with what universal pieces would add to an exchange.
struct PIECE_INFO_tag {
    enum class Kind : int32_t { Empty = 0, Card = 1, Hero = 2 };

    Kind kind = Kind::Empty;
    int32_t defId = 0;
    int32_t owned = 0;
    int32_t needed = 0;
    int32_t universalUsable = 0;
    int32_t star = 0;
    bool universalAllowed = false;

    /// What an exchange may count on now.
    int32_t available() const { return universalAllowed ? owned + universalUsable : owned; }
    bool isExchangeable() const { return available() >= needed; }
};

/// The rules of the piece screen, on plain values.
namespace PieceExchange {

/// Universal pieces stand in only above this star.
inline constexpr int32_t kHighestPlainStar = 3;

/// The most universal pieces that an exchange would take: what is missing, within the count held and the table's
/// most for one exchange. `maxCount` is absent without a table row, which takes none.
int32_t universalUsable(int32_t held, std::optional<int32_t> maxCount, int32_t needed, int32_t owned);

/// Complete pieces first, whatever their universal help; then the higher star. Nothing orders ties.
void sortForExchange(std::vector<PIECE_INFO_tag>& pieces);

} // namespace PieceExchange

} // namespace qf
