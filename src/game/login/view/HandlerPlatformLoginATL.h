#pragma once

#include "game/login/model/IPlatformLoginHandler.h"
#include "timeline/TimeLine.h"

namespace qf {

/// Signs in to the account service. After a failure the player tries again, or leaves the game.
class HandlerPlatformLoginATL final : public TimeLine {
public:
    HandlerPlatformLoginATL(LOGIN_PLATFORM platform, uint32_t flags)
        : TimeLine("HandlerPlatformLoginATL"), m_platform(platform), m_flags(flags) {}

private:
    void onStart() override;
    bool onInternalUpdate(float) override { return !m_isDone; }
    void onInternalStop() override;

    void startLogin(uint32_t flags);
    void onPlatformLoginResult(const HandlerPlatformLoginEvent& event);

    LOGIN_PLATFORM m_platform;
    uint32_t m_flags;
    bool m_isDone = false;
};

} // namespace qf
