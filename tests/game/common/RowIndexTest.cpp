/*
 * Checks an index that maps a key, such as a level or a tag, to the id of the row that holds it.
 * Rows are first stored by id, with the ids noted in reading order; the index is then built from
 * both under one of two tie rules. A row dropped for its repeated id must leave no trace in it.
 */
#include "game/common/model/RowIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace qf {
namespace {

struct Row {
    int id = 0;
    int level = 0;
    std::vector<int> tags;
};

/// Stores rows as every table does: the first row of an id stands, a repeat is dropped.
struct Stored {
    std::map<int, Row> rows;
    std::vector<int> readIds;

    explicit Stored(std::initializer_list<Row> file) {
        for (const Row& row : file) {
            // Noted even when the row is dropped, so an id may stand here twice while the map
            // holds it once.
            readIds.push_back(row.id);
            // Leaves the row already stored under this id untouched.
            rows.try_emplace(row.id, row);
        }
    }
};

/// The rows by level, under each tie rule.
std::pair<RowIndex<int>, RowIndex<int>> byLevel(const Stored& table) {
    const auto levelOf = [](const Row& row) { return row.level; };
    std::pair<RowIndex<int>, RowIndex<int>> indexes;
    indexes.first.build(table.rows, levelOf, LowestIdWins{});
    indexes.second.build(table.rows, levelOf, LastReadWins{table.readIds});
    return indexes;
}

TEST(RowIndex, ARowDroppedForRepeatingAnIdClaimsNoKeyUnderEitherRule) {
    // The ids read are 5, 3, 5, 9, and the second 5 is dropped. Level 2 was its alone, so nobody
    // holds that key, while level 3 leads to row 9.
    const Stored table{{.id = 5, .level = 1}, {.id = 3, .level = 1}, {.id = 5, .level = 2}, {.id = 9, .level = 3}};
    const auto [lowest, last] = byLevel(table);
    for (const RowIndex<int>* index : {&lowest, &last}) {
        EXPECT_EQ(index->find(2), nullptr);
        ASSERT_NE(index->findIn(table.rows, 3), nullptr);
        EXPECT_EQ(index->findIn(table.rows, 3)->id, 9);
        EXPECT_EQ(index->findIn(table.rows, 4), nullptr);
    }
}

TEST(RowIndex, TheLowestIdOrTheRowReadLastHoldsASharedKey) {
    // The second 2 is dropped, so 2 counts as read first: 4 is the last row read.
    const Stored table{{.id = 2, .level = 1}, {.id = 7, .level = 1}, {.id = 4, .level = 1}, {.id = 2, .level = 1}};
    const auto [lowest, last] = byLevel(table);
    EXPECT_EQ(*lowest.find(1), 2);
    EXPECT_EQ(*last.find(1), 4);
}

TEST(RowIndex, ARowMayHoldManyKeysAndARebuildForgetsTheOldOnes) {
    Stored table{{.id = 1, .tags = {10, 11}}, {.id = 2, .tags = {11}}, {.id = 1, .tags = {12}}};
    // Returning a list gives the row one key per element. The reference return type avoids copying
    // the list.
    const auto tagsOf = [](const Row& row) -> const auto& { return row.tags; };
    RowIndex<int> byTag;
    byTag.build(table.rows, tagsOf, LastReadWins{table.readIds});
    EXPECT_EQ(*byTag.find(10), 1);
    // Rows 1 and 2 share tag 11. The ids read are 1, 2, 1, but the last 1 was dropped, so row 2 is
    // the later one.
    EXPECT_EQ(*byTag.find(11), 2);
    EXPECT_EQ(byTag.find(12), nullptr) << "the dropped row's tag";

    // With row 2 gone, an entry left from the first build would still answer 2 for tag 11.
    table.rows.erase(2);
    byTag.build(table.rows, tagsOf, LowestIdWins{});
    EXPECT_EQ(*byTag.find(11), 1);
    EXPECT_EQ(byTag.findIn(table.rows, 12), nullptr);
}

} // namespace
} // namespace qf
