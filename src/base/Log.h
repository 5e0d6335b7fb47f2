#pragma once

#include <string>

namespace qf {

/// Write one line to the log (see ILogUtil), from any thread. The compiler checks the printf format.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// The title of the box that a failed assertion raises.
inline constexpr const char* kAssertBoxTitle = "Assert error";

/// Shows the text of a failed assertion to the person at the device, from any thread, without waiting for them.
/// The engine fills it; until then a failed assertion is only logged.
using AssertionBox = void (*)(const std::string& text);
void setAssertionBox(AssertionBox box);

/// Logs the failure of a QF_ASSERT as "FILE function:NAME line:N", raises the assertion box, and returns false.
[[gnu::cold]] bool failAssertion(const char* file, const char* function, int line);

} // namespace qf

/// The arguments of "%.*s" for a string_view: logError("No style %.*s", QF_SV(id)).
#define QF_SV(view) static_cast<int>((view).size()), (view).data()

/// Logs an error and raises the assertion box when the condition is false, and goes on: a player is better served
/// by a glitch than by a crash, and a test fails on the logged error. It yields the condition, as in
/// `if (!QF_ASSERT(index < size)) return;`.
#define QF_ASSERT(condition) QF_ASSERT_IN(condition, __func__)

/// The same, naming the operation that failed where it is not the enclosing function, as in a lambda.
#define QF_ASSERT_IN(condition, function)                                                                              \
    (static_cast<bool>(condition) || ::qf::failAssertion(__FILE_NAME__, function, __LINE__))
