#pragma once

#include "protocol/records/Collection.h"

namespace qf {

// The records of owned cards and heroes, as every instance source hands them out.

using SC_CARDINFO_EX = SC_CARDINFO;

/// An owned hero, with the values that travel beside its record.
struct SC_HEROINFO_EX : SC_HEROINFO {
    int32_t flags = 0; ///< See isLockedByFlags.
    int32_t awakenLevel = 0;
};

} // namespace qf
