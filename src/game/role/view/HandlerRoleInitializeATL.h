#pragma once

#include "timeline/TimeLine.h"

namespace qf {

/// Holds the way into the game until the player's state has arrived.
class HandlerRoleInitializeATL final : public TimeLine {
public:
    HandlerRoleInitializeATL() : TimeLine("HandlerRoleInitializeATL") {}

private:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override;
};

} // namespace qf
