#pragma once

#include "net/IMsgHandler.h"

#include <functional>

namespace qf {

struct MsgPong;

struct HandlerHeartbeatEvent : Event<HandlerHeartbeatEvent> {
    /// The server's day has changed.
    QF_EVENT(ONE_DAY_BEGIN);
    /// The server's time is known, for the first time since a reset.
    QF_EVENT(HEARTBEAT_INIT_EVENT);
};

/// Keeps the connection to the game server alive, notices when it has gone silent, and keeps the server's clock.
class HandlerHeartbeat final : public IMsgHandler {
public:
    QF_RTTI(HandlerHeartbeat, IMsgHandler);

    static HandlerHeartbeat* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;
    /// A reset, and what outlasts one too (the server's clock, its zone, the day last seen): as at the first start.
    void forgetServerClock();

    /// The login module's hook: the timer pings only while it answers true. Unset, it always does.
    void setInGameTest(std::function<bool()> isInGame) { m_isInGame = std::move(isInGame); }

    /// Pings now, and from now on. Does nothing while running.
    void startHeartbeat();
    /// Once a frame: turns a time-out into a lost connection.
    void update(float dt);
    /// As if the server had gone silent, so that the next update drops the connection: a development aid.
    void simulateTimeOut() { m_session.timedOut = true; }

    /// `serverTime` held when the client's clock (TimeUtil::getTime) showed `pingTime`.
    void synchronizeServerTime(int64_t serverTime, int32_t pingTime);
    /// Seconds since the Unix epoch.
    int64_t getServerTime() const;
    /// Whether a pong has told the server's time yet; until then getServerTime is the client's guess.
    bool isServerTimeSynchronised() const { return m_session.synchronised; }

    void setServerTimeOfZone(int32_t seconds) { m_clock.zoneOffset = seconds; }
    int32_t getServerTimeOfZoneInSecs() const { return m_clock.zoneOffset; }

private:
    /// What a reset forgets.
    struct SessionState {
        bool running = false;
        bool timedOut = false;
        int32_t unansweredPings = 0;

        bool synchronised = false;
    };

    /// The server's clock as last told. It outlasts a reset, so that while a broken connection is mended the timed
    /// features go on counting from it rather than from the epoch.
    struct ServerClock {
        int64_t serverTime = 0;
        int32_t pingTime = 0;
        int32_t zoneOffset = 0;
    };

    HandlerHeartbeat() = default;

    void onTimer();
    void onMsgHeartbeat(const MsgPong& pong);
    bool sendPing();
    void stopTimer();

    SessionState m_session;
    ServerClock m_clock;
    /// It outlasts a reset, so that a day which changes while the player is cut off is still announced.
    int64_t m_lastObservedServerTime = 0;
    std::function<bool()> m_isInGame;
};

} // namespace qf
