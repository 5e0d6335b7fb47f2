#pragma once

#include "game/lobby/model/HandlerPushService.h"
#include "timeline/TimeLine.h"

namespace qf {

/// Waits a while for the server's push configuration, and then has the host schedule the notifications.
class StartPushServiceATL final : public TimeLine {
public:
    StartPushServiceATL() : TimeLine("StartPushServiceATL") {}

private:
    static constexpr float kPatienceSeconds = 30;

    void onStart() override { HandlerPushService::getInstance()->requestPushConfig(); }
    bool onInternalUpdate(float /*dt*/) override {
        return !HandlerPushService::getInstance()->getClientPushConfig() && getElapsedTime() < kPatienceSeconds;
    }
    void onInternalStop() override { HandlerPushService::getInstance()->sendSchedule(); }
};

} // namespace qf
