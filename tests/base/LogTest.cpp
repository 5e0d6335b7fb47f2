/*
 * Checks the log's bounded memory of recent lines, its line limit, its use from several threads
 * and its assertions. The last test turns to the guard the other suites rely on to notice errors.
 */
#include "base/Log.h"

#include "base/StringBuilder.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <thread>

namespace qf {
namespace {

TEST(Log, KeepsTheLast300LinesUntilTheyAreTaken) {
    for (int i = 0; i <= 300; ++i)
        logInfo("line %d", i);

    const std::string recent = ILogUtil::getInstance()->getLogs();
    EXPECT_TRUE(recent.starts_with("line 1\nline 2\n"));
    EXPECT_TRUE(recent.ends_with("line 300\n"));
    EXPECT_EQ(ILogUtil::getInstance()->getLogs(), "");
}

TEST(Log, CutsALongLine) {
    logDebug("%s", std::string(2000, 'x').c_str());
    EXPECT_THAT(LogGuard::lines(), testing::ElementsAre(std::string(1023, 'x')));
}

TEST(Log, TakesLinesFromManyThreads) {
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int line = 0; line < 500; ++line)
                logInfo("busy");
        });
    }
    std::ranges::for_each(threads, &std::thread::join);
    EXPECT_EQ(std::ranges::count(LogGuard::lines(), "busy"), 2000);
}

TEST(Log, AFailedAssertionIsLoggedWithItsFileFunctionAndLineAndYieldsFalse) {
    const int cards = 2;
    EXPECT_TRUE(QF_ASSERT(cards > 1));
    // The failing assertion must stay exactly two lines below this one; a line added between them
    // breaks the expected text.
    const int line = __LINE__ + 2;
    const ExpectedError error(StringBuilder::strformat("LogTest.cpp function:TestBody line:%d", line));
    EXPECT_FALSE(QF_ASSERT(cards > 3));
    EXPECT_EQ(error.count(), 1);

    const ExpectedError named("LogTest.cpp function:countCards line:");
    // Within a lambda __func__ is operator(), so this form is given the name to log.
    EXPECT_FALSE([&] { return QF_ASSERT_IN(cards > 3, "countCards"); }());
    EXPECT_THAT(LogGuard::lines(), testing::Contains(testing::MatchesRegex(".*function:countCards line:[0-9]+")));
}

TEST(LogGuard, FailsATestOnAnUnexpectedErrorAndOnAMissingOne) {
    EXPECT_NONFATAL_FAILURE(logError("out of cards"), "out of cards");
    // The temporary ends within the statement with its error never logged, which is itself a
    // failure.
    EXPECT_NONFATAL_FAILURE(ExpectedError("never logged"), "never logged");

    // Tolerating one text does not cover an error with another.
    const ToleratedError other("something else");
    EXPECT_NONFATAL_FAILURE(logError("out of cards"), "out of cards");
}

} // namespace
} // namespace qf
