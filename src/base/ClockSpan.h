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

} // namespace qf
