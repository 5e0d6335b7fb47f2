#pragma once

#include "base/events/Callback.h"
#include "game/common/model/Guard.h"

// Things that must be undone whatever happens. For the queue of boxes see MsgboxMgr::holdClosed and holdPaused.

namespace qf {

/// Calls `tick` once a second, for as long as the guard holds.
Guard everySecond(const Callback<>& tick);

} // namespace qf
