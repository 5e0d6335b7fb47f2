#include "base/TableLog.h"

#include "base/Log.h"

namespace qf {

void TableLog::write(const char* line) const {
    if (!line)
        return;
    if (atDebugLevel)
        logDebug("%s", line);
    else
        logError("%s", line);
}

} // namespace qf
