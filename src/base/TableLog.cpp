/*
 * Logs a table's line at the table's level, through "%s" so that a percent sign stays text.
 */
#include "base/TableLog.h"

#include "base/Log.h"

namespace qf {

void TableLog::write(const char* line) const {
    if (!line)
        return;
    switch (level) {
    case LogLevel::Debug: logDebug("%s", line); break;
    case LogLevel::Info: logInfo("%s", line); break;
    case LogLevel::Error: logError("%s", line); break;
    }
}

} // namespace qf
