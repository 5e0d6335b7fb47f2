#pragma once

#include "base/Rtti.h"

namespace qf {

/// A configuration table as the application's list sees it. Tables derive from ConfigTable.
class IBaseConfig {
public:
    QF_RTTI_ROOT(IBaseConfig);
    virtual ~IBaseConfig() = default;

    /// Reads the table's files, and says whether everything that it requires was there.
    virtual bool initialize() = 0;
    /// Releases the rows, and so ends every pointer that was handed out. May be called at any time, and again.
    virtual void terminate() = 0;
    /// Drops what the table remembers about the player, when the game restarts. The rows stay.
    virtual void reset() {}
};

} // namespace qf
