/*
 * Runs the random tips' initialization as a timeline step, when it starts rather than when
 * constructed.
 */
#pragma once

#include "game/common/model/RandomTips.h"
#include "timeline/TimeLine.h"

namespace qf {

class InitRandomTipsATL final : public TimeLine {
public:
    InitRandomTipsATL() : TimeLine("InitRandomTipsATL") {}

private:
    void onStart() override { RandomTips::getInstance()->initialize(); }
};

} // namespace qf
