/*
 * Takes the logger's sink for itself, keeps the running test's lines, and turns an error line that
 * matches no registered ToleratedError into a test failure. Logging threads and the test share the
 * lines, the list of tolerated errors and their counts, so one mutex guards them all. A listener
 * empties the lines as a test starts and prints the latest ones if it failed.
 */
#include "tests/support/LogGuard.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace qf {
namespace {

std::mutex stateMutex;
std::vector<std::string> testLines;
std::vector<ToleratedError*> toleratedErrors;

bool isVerbose() {
    return std::getenv("QUILLFEN_TEST_LOG") != nullptr;
}

class LogReporter final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        const std::lock_guard lock(stateMutex);
        testLines.clear();
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        constexpr size_t kLinesShown = 30;
        if (!test.result()->Failed() || isVerbose())
            return;
        const auto lines = LogGuard::lines();
        // With 45 lines the loop starts at 15; with 12 it starts at 0, since the min keeps the
        // unsigned subtraction from wrapping.
        for (size_t i = lines.size() - std::min(lines.size(), kLinesShown); i < lines.size(); ++i)
            std::printf("[   LOG    ] %s\n", lines[i].c_str());
    }
};

} // namespace

LogGuard::LogGuard() : m_previousSink(ILogUtil::getInstance()->setSink(this)) {
    // The listener list owns the reporter and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new LogReporter);
}

LogGuard::~LogGuard() {
    ILogUtil::getInstance()->setSink(m_previousSink);
}

std::vector<std::string> LogGuard::lines() {
    const std::lock_guard lock(stateMutex);
    return testLines;
}

void LogGuard::write(LogLevel level, const char* line) {
    if (isVerbose())
        std::fprintf(stderr, "[   LOG    ] %s\n", line);

    const std::lock_guard lock(stateMutex);
    const std::string& text = testLines.emplace_back(line);
    if (level != LogLevel::Error)
        return;

    bool isTolerated = false;
    // No early exit: tolerated errors with overlapping texts each count the same line.
    for (ToleratedError* error : toleratedErrors) {
        if (text.find(error->m_text) != std::string::npos) {
            ++error->m_count;
            isTolerated = true;
        }
    }
    if (!isTolerated)
        ADD_FAILURE() << "Unexpected error in the log: " << text;
}

ToleratedError::ToleratedError(std::string text) : m_text(std::move(text)) {
    const std::lock_guard lock(stateMutex);
    toleratedErrors.push_back(this);
}

ToleratedError::~ToleratedError() {
    const std::lock_guard lock(stateMutex);
    std::erase(toleratedErrors, this);
}

int ToleratedError::count() const {
    const std::lock_guard lock(stateMutex);
    return m_count;
}

// Runs before the base destructor, so the entry is still registered while its count is read.
ExpectedError::~ExpectedError() {
    if (count() == 0)
        ADD_FAILURE() << "No error in the log contained: " << m_text;
}

} // namespace qf
