#include "base/math/UiMath.h"
#include "tests/support/LogGuard.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

/// The game draws particles, tips and battle choices from rand(), which seeds itself from the clock's seconds: a test
/// would see other draws from one second to the next, and a rare look could fail it. Each test starts from the same
/// draws, so that what passes once passes always, and a failure can be seen again.
class SameDraws final : public testing::EmptyTestEventListener {
    static constexpr unsigned kSeed = 1;

    void OnTestStart(const testing::TestInfo&) override {
        qf::UiMath::random(); // the generator's own seeding, which would come later otherwise
        std::srand(kSeed);
    }
};

} // namespace

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
/// The web library that the sandbox serves with is a shared library built without ThreadSanitizer: the sanitizer sees
/// the memory its workers hand each other but not the atomics they hand it over with, and reports a race that is none.
/// Only the sandbox's web server runs on the library's threads, so no race in the game itself can be hidden by this.
extern "C" const char* __tsan_default_suppressions() { // NOLINT(readability-identifier-naming): the sanitizer's name
    return "race:libcpp-httplib.so\n";
}
#endif
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SameDraws);
    const qf::LogGuard logGuard;
    return RUN_ALL_TESTS();
}
