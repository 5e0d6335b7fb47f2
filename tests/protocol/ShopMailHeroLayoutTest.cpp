/*
 * Checks how many rows the shop, mail and hero messages keep when a list's count disagrees with
 * the bytes behind it. Cut-off and negative counts run through one table, whose cases decode their
 * layout when called and report the size of one list. The other tests cover lists longer than a
 * thousand rows, where the reader either takes them all or stops and must resume at the right
 * field.
 */
#include "protocol/messages/GambleBoard.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/Mall.h"
#include "tests/protocol/WireCases.h"

#include <functional>

namespace qf {
namespace {

using Ids = std::vector<int32_t>;

// Copies are set off by blanks, so the result can be joined to further fields without two of them
// running together.
std::string copiesOf(std::string_view layout, size_t times) {
    std::string all;
    while (times-- > 0)
        all.append(" ").append(layout).append(" ");
    return all;
}

// Wraps message type and list member in a plain callable, so that cases with different types fit
// in one table. Decoding waits until the call, and the layout is captured by value because the
// strings passed in are often temporaries.
template <class Msg, class Rows>
std::function<size_t()> rowsOf(std::string layout, Rows rows) {
    return [layout, rows] { return (decodeLoosely<Msg>(layout).*rows).size(); };
}

// A list that a body ends inside holds only the rows the sender named, and a negative count names none: a
// row made up of zeros would be shown, opened or claimed as if it had been sent.
TEST(ShopMailHeroLayout, ListsEndWithTheRowsTheBodyHolds) {
    // Each of these four strings is one complete row, so a count of 2 or 3 in front of it
    // announces rows that the body does not hold. The inbox entry also lacks the amount that would
    // follow in the second pass, and still counts as a row.
    const std::string winner = "i64:4 i32:1 i32:50 u8:0 s:Ann";
    const std::string menu = "i32:4 i32:0 s:key s:3|7 s:x i32:0";
    const std::string mail = "i64:9 u8:0 i64:1 s:title i32:0";
    const std::string entry = "i64:9 i64:1 u8:0 i32:3 i32:44 s:t s:x i32:0";
    const struct {
        const char* name;
        std::function<size_t()> rows;
        size_t sent;
    } cases[] = {
        {"bought card types", rowsOf<MsgShopBuyResult>("i32:0 i32:5 i32:11", &MsgShopBuyResult::cardTypeIds), 1},
        {"bought cards after a negative count",
         rowsOf<MsgShopBuyResult>("i32:0 i32:-1 i32:0 i32:1 i32:7", &MsgShopBuyResult::cardIds), 1},
        {"bonus runs", rowsOf<MsgRunGambleResult>("z:42 i32:3 i32:0 i32:0 i32:5", &MsgRunGambleResult::bonuses), 1},
        {"lit rewards", rowsOf<MsgGambleLightReward>("i32:3 i32:1 i32:2 i32:3", &MsgGambleLightReward::rewards), 1},
        {"winners", rowsOf<MsgGetGambleWinListResult>("i32:3 " + winner, &MsgGetGambleWinListResult::winners), 1},
        {"winners of a negative count",
         rowsOf<MsgGetGambleWinListResult>("i32:-1", &MsgGetGambleWinListResult::winners), 0},
        {"big winners",
         rowsOf<MsgGetGambleBigWinListResult>("i32:2 i64:1 i32:0 i32:1 i32:2 i32:3 s:Ann",
                                              &MsgGetGambleBigWinListResult::winners),
         1},
        {"menus", rowsOf<MsgGetShopMenuResult>("z:16 i32:3 " + menu, &MsgGetShopMenuResult::menus), 1},
        {"menus of a negative count", rowsOf<MsgGetShopMenuResult>("z:16 i32:-2", &MsgGetShopMenuResult::menus), 0},
        {"menus by kind",
         rowsOf<MsgGetShopMenuResult>("z:16 i32:0 u8:0 i32:2 " + menu, &MsgGetShopMenuResult::menusById), 1},
        {"mails", rowsOf<MsgMailListItems>("i32:0 i32:3 " + mail, &MsgMailListItems::mails), 1},
        {"inbox entries", rowsOf<MsgRewardListItems>("i32:0 i32:2 " + entry, &MsgRewardListItems::entries), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rows(), c.sent) << c.name;
}

TEST(ShopMailHeroLayout, MenusByKindAreNotCappedInNumber) {
    std::string body = "z:16 i32:0 u8:0 i32:1001";
    // The kinds must differ, since menus of the same kind share one place in the map and would
    // lower the size.
    for (int id = 1; id <= 1001; ++id)
        body += " i32:" + std::to_string(id) + " i32:0 s:k s:1|2 s:x i32:0";
    EXPECT_EQ(decodeExactly<MsgGetShopMenuResult>(body).menusById.size(), 1001u);
}

// Their writers never send more ids than the reader keeps, so what follows the kept ids is the next field.
TEST(ShopMailHeroLayout, IdsOverTheCapAreFollowedByTheNextField) {
    // The count promises 500 ids more than are present, so a reader that trusted it would run into
    // the fields appended below.
    const std::string ids = "i32:1500" + copiesOf("i32:7", 1000);

    const auto sale = decodeLoosely<MsgHeroSell>(ids + "i32:1");
    EXPECT_EQ(sale.heroIds.size(), 1000u);
    EXPECT_EQ(sale.marker, BatchMarker::Middle);

    const auto skill = decodeLoosely<MsgHeroSkillStrengthReq>("i32:3 i32:1 " + ids + "i32:1");
    EXPECT_EQ(skill.unused.size(), 1000u);
    EXPECT_EQ(skill.marker, BatchMarker::Middle);

    // Reading one id too many would take the 4 and move the 5 into its place.
    const auto sold = decodeLoosely<MsgHeroSellRes>(ids + "i32:4 i32:5");
    EXPECT_EQ(sold.unused2, 4);
    EXPECT_EQ(sold.unused3, 5);

    EXPECT_EQ(decodeLoosely<MsgResolveMultHero>(ids).heroIds.size(), 1000u);
    EXPECT_EQ(decodeLoosely<MsgResolveMultHeroRs>("u8:0 " + ids).heroDefIds.size(), 1000u);

    // The cap holds for both passes: 1,000 entries, then 1,000 amounts of 6. A 1,001st amount
    // would swallow the i32:1 that announces the first extra list, and the 8 would be lost.
    const auto inbox = decodeLoosely<MsgRewardListItems>("i32:2 i32:1001" +
                                                         copiesOf("i64:9 i64:1 u8:0 i32:3 i32:44 s:t s:x i32:0", 1000) +
                                                         copiesOf("i32:6", 1000) + "i32:1 i32:8 i32:0 i32:0");
    ASSERT_EQ(inbox.entries.size(), 1000u);
    EXPECT_EQ(inbox.entries[999].reward.count, 6);
    EXPECT_EQ(inbox.extraValues[0], Ids{8});
}

} // namespace
} // namespace qf
