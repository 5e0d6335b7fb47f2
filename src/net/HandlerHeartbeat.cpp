/*
 * Pings the server on a timer, counts the pings that no pong has answered, and derives the
 * server's clock from the pongs. startHeartbeat schedules the timer, which merely raises a flag
 * when the count runs too high or a ping cannot be sent. A later update sees the flag, disconnects
 * and resets.
 */
#include "net/HandlerHeartbeat.h"

#include "base/TimeUtil.h"
#include "gui/core/UiSystem.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Session.h"

namespace qf {
namespace {

constexpr float kPingInterval = 5;
// The ping that startHeartbeat sends is not counted, so with no pong at all the 25th timer ping
// exceeds the limit, after 25 intervals of 5.
constexpr int32_t kMaxUnansweredPings = 24;
constexpr int32_t kMillisecondsPerSecond = 1000;

} // namespace

HandlerHeartbeat* HandlerHeartbeat::getInstance() {
    static auto* const instance = new HandlerHeartbeat;
    return instance;
}

bool HandlerHeartbeat::initialize() {
    return subscribe(&HandlerHeartbeat::onMsgHeartbeat);
}

void HandlerHeartbeat::terminate() {
    reset();
    unsubscribeAll();
}

bool HandlerHeartbeat::reset() {
    m_session = {};
    stopTimer();
    return true;
}

void HandlerHeartbeat::forgetServerClock() {
    reset();
    m_clock = {};
    m_lastObservedServerTime = 0;
}

void HandlerHeartbeat::startHeartbeat() {
    if (m_session.running)
        return;
    m_session.running = true;
    stopTimer();
    UiSystem::getInstance()->scheduleUpdate(kPingInterval, this, &HandlerHeartbeat::onTimer);
    sendPing();
}

void HandlerHeartbeat::stopTimer() {
    UiSystem::getInstance()->unscheduleUpdate(this, &HandlerHeartbeat::onTimer);
}

void HandlerHeartbeat::onTimer() {
    // The timer stays scheduled in these cases, but the count of unanswered pings stands still.
    if (!m_session.running || (m_isInGame && !m_isInGame()) || !IMsgMgr::getInstance()->isConnected())
        return;
    if (!sendPing() || ++m_session.unansweredPings > kMaxUnansweredPings)
        m_session.timedOut = true;
}

bool HandlerHeartbeat::sendPing() {
    MsgPing ping;
    ping.clientTimeMs = static_cast<int32_t>(TimeUtil::getTime());
    return sendMessage(ping);
}

void HandlerHeartbeat::update(float) {
    if (!m_session.timedOut)
        return;
    IMsgMgr::getInstance()->disconnect();
    // The disconnect posts no state of its own, so the loss is posted here. The reset then clears
    // the flag, so that this happens once for each time-out.
    IMsgMgr::getInstance()->postConnectionState(MsgConnectionState::STATE_CONNECTION_LOST);
    reset();
}

void HandlerHeartbeat::onMsgHeartbeat(const MsgPong& pong) {
    --m_session.unansweredPings;
    synchronizeServerTime(pong.serverTime, pong.clientTimeMs);
    // Read after the clock is set, so that it reflects this pong. A last observed time of 0 means
    // that there is no earlier day to compare with, and no new day is announced.
    const int64_t now = getServerTime();
    if (m_lastObservedServerTime != 0 && !TimeUtil::isSameDay(now, m_lastObservedServerTime, m_clock.zoneOffset))
        dispatchEvent(HandlerHeartbeatEvent::ONE_DAY_BEGIN);
    m_lastObservedServerTime = now;
}

void HandlerHeartbeat::synchronizeServerTime(int64_t serverTime, int32_t pingTime) {
    m_clock.serverTime = serverTime;
    m_clock.pingTime = pingTime;
    // The flag is set before the event is raised, so a listener that asks finds the clock
    // synchronised.
    if (!std::exchange(m_session.synchronised, true))
        dispatchEvent(HandlerHeartbeatEvent::HEARTBEAT_INIT_EVENT);
}

// Adds the whole seconds since the ping: a server time of 1000 for ping time 5000 gives 1007 when
// the client's clock shows 12500, as 7500 / 1000 is cut to 7.
int64_t HandlerHeartbeat::getServerTime() const {
    // Unsigned arithmetic: the client's clock wraps, and the server may have sent any number.
    const auto elapsedMs = static_cast<int32_t>(TimeUtil::getTime() - static_cast<uint32_t>(m_clock.pingTime));
    return static_cast<int64_t>(static_cast<uint64_t>(m_clock.serverTime) +
                                static_cast<uint64_t>(elapsedMs / kMillisecondsPerSecond));
}

} // namespace qf
