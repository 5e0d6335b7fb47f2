/*
 * Feeds protobuf bytes from in-memory files to readTableFile and checks its result, the rows it
 * leaves and the errors it logs. A table is reused from one read to the next, so the tests also
 * settle what becomes of earlier rows. The words and level of a logged failure come from defaults
 * or from a TableLog that the caller passes.
 */
#include "gamedef/TableFile.h"

#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

#include <google/protobuf/descriptor.pb.h>

namespace qf {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr const char* kPath = "configs/T.proto";

TEST(TableFile, TheSchemaIsTheOneThatTheContentIsMadeWith) {
    google::protobuf::FileDescriptorProto schema;
    GameDef::CardDefMsg::descriptor()->file()->CopyTo(&schema);
    // The serialised size counts names too, so a field renamed to another length shows here just
    // as an added one does.
    EXPECT_EQ(schema.message_type_size(), 19);
    EXPECT_EQ(schema.ByteSizeLong(), 2444u);
}

TEST(TableFile, ReadsPackedAndPlainListsAndSkipsUnknownFields) {
    const std::string row =
        "\x08\x01\x10\x02\x18\x03\x20\x00\x28\x00\x30\x09"s + "\x38\x07\x3a\x02\x03\x07" + "\x78\x01";
    // The length of the row goes into a single byte, which is a whole protobuf length only below
    // 128.
    MemoryFiles files{{kPath, "\x0a"s + char(row.size()) + row}};
    GameDef::MapLoadIndexTable table;
    ASSERT_TRUE(readTableFile(table, kPath));
    ASSERT_EQ(table.item_size(), 1);
    EXPECT_EQ(table.item(0).heroid(), 9);
    EXPECT_THAT(table.item(0).cards(), ElementsAre(7, 3, 7));
    const ArenaTable<GameDef::MapLoadIndexTable> onArena;
    ASSERT_TRUE(readTableFile(*onArena, kPath));
    ASSERT_EQ(onArena->item_size(), 1);
    EXPECT_THAT(onArena->item(0).cards(), ElementsAre(7, 3, 7));

    // The table still holds the row read above; an empty file is a valid table without rows and
    // must replace it.
    files.add(kPath, "");
    EXPECT_TRUE(readTableFile(table, kPath));
    EXPECT_EQ(table.item_size(), 0);
}

TEST(TableFile, AFailureLeavesNoRows) {
    MemoryFiles files;
    GameDef::AffectionMsgTable table;
    const ExpectedError missing("read file T.proto failed"), damaged("parse file T.proto failed"), field("ActionID");
    EXPECT_FALSE(readTableFile(table, kPath));

    // This row parses by itself, so a count of zero below proves that rows read before the damage
    // are dropped as well.
    const std::string goodRow = "\x0a\x04\x08\x01\x10\x02";
    const std::string unknownFieldOf64MiB = "\x12\x80\x80\x80\x20" + std::string(64 << 20, 'x');
    for (const std::string& rest : {"\x0a\x02\x08\x01"s, "\x0a\x09\x08"s, unknownFieldOf64MiB}) {
        files.add(kPath, goodRow + rest);
        EXPECT_FALSE(readTableFile(table, kPath));
        EXPECT_EQ(table.item_size(), 0);
    }
}

TEST(TableFile, ATableMayNameItsFailuresItself) {
    MemoryFiles files;
    GameDef::AffectionMsgTable table;
    const TableLog quiet{.readFailed = "no cards"};
    EXPECT_FALSE(readTableFile(table, kPath, quiet));

    files.add(kPath, "\x0a\x09\x08"s);
    EXPECT_FALSE(readTableFile(table, kPath, quiet));
    // Declared after the two quiet failures, which therefore run with no error expected.
    const ExpectedError damaged("parse file Own.xml failed");
    EXPECT_FALSE(readTableFile(table, kPath, {.parseFailed = "parse file Own.xml failed", .level = LogLevel::Error}));
}

} // namespace
} // namespace qf
