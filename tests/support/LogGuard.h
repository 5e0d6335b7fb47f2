#pragma once

#include "base/ILogUtil.h"

#include <string>
#include <vector>

namespace qf {

/// Fails the running test on any logged error that it did not expect. Every test program has one.
/// The other lines are shown only when a test fails, or as they come when QUILLFEN_TEST_LOG is set.
class LogGuard final : private ILogSink {
public:
    LogGuard();
    ~LogGuard() override;

    /// Every line, of any level, since the running test began.
    static std::vector<std::string> lines();

private:
    void write(LogLevel level, const char* line) override;

    ILogSink* m_previousSink;
};

/// While it exists, errors that contain the text are let through. For errors that may or may not come.
class ToleratedError {
public:
    explicit ToleratedError(std::string text);
    ~ToleratedError();
    ToleratedError(const ToleratedError&) = delete;
    ToleratedError& operator=(const ToleratedError&) = delete;

    /// How many such errors have been logged so far.
    int count() const;

protected:
    const std::string m_text;

private:
    friend class LogGuard;
    int m_count = 0;
};

/// The same, and the test fails unless at least one has come by the end of the scope:
///
///     const ExpectedError error("broken.ui");
class ExpectedError : public ToleratedError {
public:
    using ToleratedError::ToleratedError;
    ~ExpectedError();
};

} // namespace qf
