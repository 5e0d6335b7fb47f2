#pragma once

#include "gamedef/GameDefs.pb.h"

#include <string_view>

namespace qf {

/// Reads a file that holds one table message. A failure is logged and leaves the table without rows.
/// The generated classes are slow to compile, so include this from a .cpp file only.
///
///     GameDef::CardDefMsgTable table;
///     if (!readTableFile(table, "configs/CardDef.xml.proto"))
///         return false;
///     for (const GameDef::CardDefMsg& row : table.item())
///         m_defs.try_emplace(row.id(), row.typeid_(), row.lvl());
bool readTableFile(google::protobuf::Message& table, std::string_view path);

/// The lines that a failure logs, for the tables whose lines are their own. Null logs nothing.
struct TableFileLog {
    const char* readFailed = nullptr;
    const char* parseFailed = nullptr;
    /// A table that start-up reports by itself if it is missing.
    bool readFailedIsDebug = false;
};

bool readTableFile(google::protobuf::Message& table, std::string_view path, const TableFileLog& log);

} // namespace qf
