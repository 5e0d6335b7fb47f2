#pragma once

namespace qf {

/// Write one line to the log (see ILogUtil), from any thread. The compiler checks the printf format.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Logs the failure of a QF_ASSERT and returns false.
[[gnu::cold]] bool logFailedAssertion(const char* condition, const char* file, int line);

} // namespace qf

/// The arguments of "%.*s" for a string_view: logError("No style %.*s", QF_SV(id)).
#define QF_SV(view) static_cast<int>((view).size()), (view).data()

/// Logs an error when the condition is false, and goes on: a player is better served by a glitch than by a crash,
/// and a test fails on the logged error. It yields the condition, as in `if (!QF_ASSERT(index < size)) return;`.
#define QF_ASSERT(condition)                                                                                           \
    (static_cast<bool>(condition) || ::qf::logFailedAssertion(#condition, __FILE_NAME__, __LINE__))
