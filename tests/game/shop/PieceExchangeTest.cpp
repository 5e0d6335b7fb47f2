/*
 * Works out how many universal pieces may fill an item's shortage, whether they make the item
 * exchangeable, and where it stands in the exchange list. The records are built by hand with
 * universalUsable already set, so the last two tests do not depend on the calculation in the
 * first.
 */
#include "game/shop/model/PieceExchange.h"

#include "tests/support/Matchers.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using Kind = PIECE_INFO_tag::Kind;

TEST(PieceExchange, UniversalPiecesFillOnlyTheGapWithinTheirLimits) {
    struct Case {
        int32_t held;
        std::optional<int32_t> maxCount;
        int32_t needed, owned;
        int32_t usable;
    };
    const Case cases[] = {
        {5, 3, 10, 8, 2},            // the gap
        {5, 1, 10, 8, 1},            // the table's most
        {1, 30, 10, 0, 1},           // the count held
        {5, 3, 10, 12, 0},           // nothing is missing
        {5, std::nullopt, 10, 8, 0}, // no row
    };
    // The result is the smallest of the count held, the table's limit and needed - owned, and
    // never below 0: 5, 3 and 10 - 8 give 2, while 12 owned of 10 gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(PieceExchange::universalUsable(c.held, c.maxCount, c.needed, c.owned), c.usable) << c.owned;
}

TEST(PieceExchange, OnlyAllowedUniversalPiecesCountTowardAnExchange) {
    PIECE_INFO_tag fourStars{
        .kind = Kind::Card, .owned = 8, .needed = 10, .universalUsable = 2, .star = 4, .universalAllowed = true};
    // 8 + 2 reaches 10 exactly; with one usable piece the sum stops at 9.
    EXPECT_TRUE(fourStars.isExchangeable());
    fourStars.universalUsable = 1;
    EXPECT_FALSE(fourStars.isExchangeable());
    const PIECE_INFO_tag threeStars{.kind = Kind::Card, .owned = 8, .needed = 10, .universalUsable = 2, .star = 3};
    EXPECT_FALSE(threeStars.isExchangeable());
}

TEST(PieceExchange, CompletePiecesComeFirstThenTheHigherStar) {
    std::vector<PIECE_INFO_tag> pieces = {
        {.defId = 1, .owned = 2, .needed = 10, .universalUsable = 8, .star = 5, .universalAllowed = true},
        {.defId = 2, .owned = 10, .needed = 10, .star = 3},
        {.defId = 3, .owned = 1, .needed = 10, .star = 4},
        {.defId = 4, .owned = 30, .needed = 10, .star = 4},
    };
    // Complete means the item's own pieces suffice: piece 1 reaches 2 + 8 = 10 only with universal
    // ones, so it stays behind 4 and 2 despite its five stars.
    PieceExchange::sortForExchange(pieces);
    std::vector<int32_t> order;
    for (const PIECE_INFO_tag& piece : pieces)
        order.push_back(piece.defId);
    EXPECT_THAT(order, testing::ElementsAre(4, 2, 1, 3));
}

} // namespace
} // namespace qf
