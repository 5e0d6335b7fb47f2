#pragma once

#include "base/TableLog.h"
#include "gamedef/GameDefs.pb.h"

#include <string_view>

namespace qf {

/// Reads a file that holds one table message. A failure is logged as an error, "read file <file> failed" or
/// "parse file <file> failed", and leaves the table without rows.
/// The generated classes are slow to compile, so include this from a .cpp file only.
///
///     ArenaTable<GameDef::CardDefMsgTable> table;
///     if (!readTableFile(*table, "configs/CardDef.xml.proto"))
///         return false;
///     for (const GameDef::CardDefMsg& row : table->item())
///         m_defs.try_emplace(row.id(), row.typeid_(), row.lvl());
bool readTableFile(google::protobuf::Message& table, std::string_view path);

bool readTableFile(google::protobuf::Message& table, std::string_view path, const TableLog& log);

/// The options of every table's arena: blocks large enough that a table of thousands of rows takes a few of them,
/// and small enough to come from the heap rather than a mapping of their own.
google::protobuf::ArenaOptions tableArenaOptions();

/// A table message whose rows and their fields live on an arena of its own, which takes them from a few large blocks
/// and lets them all go at once, rather than allocating and freeing each of them apart.
template <class Table>
class ArenaTable {
public:
    ArenaTable() : m_arena(tableArenaOptions()), m_table(google::protobuf::Arena::CreateMessage<Table>(&m_arena)) {}
    ArenaTable(const ArenaTable&) = delete;
    ArenaTable& operator=(const ArenaTable&) = delete;

    Table& operator*() const { return *m_table; }
    Table* operator->() const { return m_table; }

private:
    google::protobuf::Arena m_arena;
    Table* m_table;
};

} // namespace qf
