#pragma once

#include <signal.h>
#include <ucontext.h>

namespace qf {

/// Writes a minidump of the calling thread as a signal found it: the exception, the registers and
/// the stack, the loaded modules and the system. It neither allocates nor locks. One call at a time.
bool writeMinidump(const char* path, const siginfo_t& signal, const ucontext_t& context);

} // namespace qf
