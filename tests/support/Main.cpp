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
/// Two shared libraries hand memory between their threads under locks of their own, made of atomics that
/// ThreadSanitizer cannot see in code built without it: the window library's cache of pixel formats, which the image
/// decoder's thread and the main thread share, and the web library that the sandbox serves with. The sanitizer pairs
/// the writes of their allocating and copying with later reads and reports a race that is none. A report passes only
/// when one of its two sides runs inside such a library; races between our own threads are still reported.
extern "C" const char* __tsan_default_suppressions() { // NOLINT(readability-identifier-naming): the sanitizer's name
    return "race:libSDL2-2.0.so\n"
           "race:libcpp-httplib.so\n";
}
#endif
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SameDraws);
    const qf::LogGuard logGuard;
    return RUN_ALL_TESTS();
}
