#pragma once

namespace qf {

/// The CPU time of the calling thread. Unlike the time on the wall, the other work of a busy machine hardly moves it.
double threadMilliseconds();

/// The CPU time of every thread of this process, living or ended, to the nanosecond: what the thread that asks has
/// spent up to this moment included, which the kernel's totals by the tick leave out.
double processSeconds();

} // namespace qf
