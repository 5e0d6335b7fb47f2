#pragma once

namespace qf {

/// The CPU time of the calling thread. Unlike the time on the wall, the other work of a busy machine hardly moves it.
double threadMilliseconds();

} // namespace qf
