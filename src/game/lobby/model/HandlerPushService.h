#pragma once

#include "base/events/Hook.h"
#include "game/common/model/NotificationSwitches.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/Player.h"

#include <functional>
#include <optional>

namespace qf {

/// The notifications that the host shows while the game is not running, and the player's switches for them.
class HandlerPushService final : public IMsgHandler {
public:
    QF_RTTI(HandlerPushService, IMsgHandler);

    static constexpr const char* KEY_NOTIFICATION_ID = NotificationSwitches::kKey;

    struct Tower {
        int32_t scrolls = 0;
        bool isEnabled = false;
    };

    struct Hooks {
        Hook<Tower()> getTower{"HandlerPushService.getTower"}; ///< The tower fills it in.
    } hooks;

    static HandlerPushService* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    static std::string composeCacheKey(NotificationKind kind);
    static bool isNotificationEnabled(NotificationKind kind);
    static void setNotificatinEnable(NotificationKind kind, bool enabled);
    /// Tells the host.
    static void synchronizeSetting(NotificationKind kind, bool enabled);

    /// Asks once a session.
    void requestPushConfig();
    /// Null until it has arrived.
    const MsgGetClientPushConfigResult* getClientPushConfig() const { return m_config ? &*m_config : nullptr; }
    /// Hands the host all that it needs to schedule the notifications, if the configuration has arrived.
    void sendSchedule() const;

private:
    HandlerPushService() = default;

    void onMsgPushConfig(const MsgGetClientPushConfigResult& config) { m_config = config; }

    bool m_isAsked = false;
    std::optional<MsgGetClientPushConfigResult> m_config;
};

} // namespace qf
