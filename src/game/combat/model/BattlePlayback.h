#pragma once

#include "timeline/TimeLine.h"

namespace qf {

/// The flow that shows one battle, from its request to its result. The battle screen's side supplies it.
class BattlePlayback : public TimeLine {
public:
    using TimeLine::TimeLine;

    virtual void setPlaybackPaused(bool paused) = 0;
    virtual void skip() = 0;
};

} // namespace qf
