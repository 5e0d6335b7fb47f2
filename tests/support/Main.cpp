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

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SameDraws);
    const qf::LogGuard logGuard;
    return RUN_ALL_TESTS();
}
