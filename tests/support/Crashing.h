#pragma once

#include <sys/resource.h>

#include <csignal>

namespace qf {

/// Lets the child of a death test die as a shipped program would: by the signal, with no sanitizer
/// report, and without a core file.
inline void prepareToCrash() {
    for (const int signalNumber : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
        std::signal(signalNumber, SIG_DFL);
    const rlimit noCore{};
    setrlimit(RLIMIT_CORE, &noCore);
}

inline constexpr unsigned long kBadAddress = 0x40;

[[gnu::noinline, clang::no_sanitize("address", "thread", "undefined")]] inline void writeToBadAddress() {
    *reinterpret_cast<volatile int*>(kBadAddress) = 1;
}

} // namespace qf
