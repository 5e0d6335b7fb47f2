#pragma once

#include <cstdint>
#include <utility>

namespace qf {

/// The server's seconds that one look at the clock covers: those after the look before, up to this one. Timers tick
/// a second apart on the frames' clock, and a slow frame, a game put aside or a new reading of the server's clock
/// makes them skip a second of the server's now and then: a moment counts in the one span that reaches it, whichever
/// second the tick falls on.
struct ClockSpan {
    int64_t after = 0;
    int64_t upTo = 0;

    bool reaches(int64_t moment) const { return after < moment && moment <= upTo; }
};

/// Keeps the last look at the clock, so that each tick asks only about the seconds since.
///
///     if (m_endWatch.look(now()).reaches(m_endTime))
///         requestState();
class ClockWatch {
public:
    /// The next look covers the seconds after `last`.
    void restart(int64_t last) { m_last = last; }
    ClockSpan look(int64_t now) { return {std::exchange(m_last, now), now}; }
    int64_t last() const { return m_last; }

private:
    int64_t m_last = 0;
};

/// A server moment that must be acted on once, however late the tick that looks: the frames' clock that times a
/// one-shot timer is capped each frame and stands while the game is put aside, while the server's runs on. The owner
/// arms it with the moment, looks on a tick of its own (a second apart, or each frame) and acts when `due` says so.
///
///     m_start.arm(m_startTime, now());
///     ...
///     if (m_start.due(now()))
///         requestSummary();
class ClockMoment {
public:
    /// Watches for `moment` from `now` on; a moment already reached is due on the first look.
    void arm(int64_t moment, int64_t now) {
        m_moment = moment;
        m_watch.restart(now);
        m_armed = true;
    }
    void disarm() { m_armed = false; }
    bool armed() const { return m_armed; }
    int64_t moment() const { return m_moment; }

    /// True on the first look at or past the moment, which disarms it; false while disarmed.
    bool due(int64_t now) {
        if (!m_armed || m_watch.look(now).upTo < m_moment)
            return false;
        m_armed = false;
        return true;
    }

private:
    ClockWatch m_watch;
    int64_t m_moment = 0;
    bool m_armed = false;
};

} // namespace qf
