#include "tests/support/LogGuard.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const qf::LogGuard logGuard;
    return RUN_ALL_TESTS();
}
