#pragma once

#include "base/TableLog.h"
#include "gamedef/GameDefs.pb.h"

#include <string_view>

namespace qf {

/// Reads a file that holds one table message. A failure is logged as an error, "read file <file> failed" or
/// "parse file <file> failed", and leaves the table without rows.
/// The generated classes are slow to compile, so include this from a .cpp file only.
///
///     GameDef::CardDefMsgTable table;
///     if (!readTableFile(table, "configs/CardDef.xml.proto"))
///         return false;
///     for (const GameDef::CardDefMsg& row : table.item())
///         m_defs.try_emplace(row.id(), row.typeid_(), row.lvl());
bool readTableFile(google::protobuf::Message& table, std::string_view path);

bool readTableFile(google::protobuf::Message& table, std::string_view path, const TableLog& log);

} // namespace qf
