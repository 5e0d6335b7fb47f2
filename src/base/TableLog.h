#pragma once

#include "base/LogLevel.h"

namespace qf {

/// The lines that a data table logs when its file cannot be read or does not parse, for the tables whose lines are
/// their own; XmlTable and readTableFile name the file otherwise. A null line logs nothing.
struct TableLog {
    const char* readFailed = nullptr;
    const char* parseFailed = nullptr;
    /// Most tables tell only a developer; start-up reports the table that failed by itself.
    LogLevel level = LogLevel::Debug;

    void logReadFailed() const { write(readFailed); }
    void logParseFailed() const { write(parseFailed); }

private:
    void write(const char* line) const;
};

} // namespace qf
