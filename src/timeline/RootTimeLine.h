#pragma once

#include "timeline/TimeLine.h"

namespace qf {

/// The timeline that every flow runs under. It is begun at start-up, updated once a frame and never ends;
/// a restart removes its sub-timelines.
class RootTimeLine final : public TimeLine {
public:
    static RootTimeLine* getInstance();

private:
    RootTimeLine();

    bool onInternalUpdate(float) override { return true; }
};

} // namespace qf
