#pragma once

// The matchers of EXPECT_THAT, without the framework's mocking half: no test mocks a class, and that half cost every
// test file a quarter of a second and more to compile. The test program's main() is the one place that needs the
// whole of it, to start it.
#include <gmock/gmock-matchers.h>
#include <gmock/gmock-more-matchers.h>
