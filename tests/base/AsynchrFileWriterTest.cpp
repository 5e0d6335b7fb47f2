#include "base/AsynchrFileWriter.h"

#include "tests/support/Matchers.h"
#include "tests/support/SlowFileLayer.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace qf {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

AsynchrFileWriter& writer() {
    return *AsynchrFileWriter::getInstance();
}

TEST(AsynchrFileWriter, TheLaterOfTwoWritesOfAFileIsTheOneLeftAndNoCallerWaits) {
    const TempFolder folder;
    // A caller that waited for the device would wait at least one sync; under emulation on a busy machine a caller
    // that does not can still take tens of milliseconds.
    constexpr auto kSync = 300ms;
    const SlowFileLayer device({.sync = kSync});
    std::mutex mutex;
    std::vector<std::string> told;
    const auto tell = [&](std::string what) {
        return [&, what](bool isWritten) {
            const std::scoped_lock lock(mutex);
            told.push_back(what + (isWritten ? " written" : " lost"));
        };
    };
    const auto start = std::chrono::steady_clock::now();
    writer().asynchrWriteFile(folder.path("index"), "first", tell("first"));
    writer().asynchrWriteFile(folder.path("other"), "other", tell("other"));
    writer().asynchrWriteFile(folder.path("index"), "second", tell("second"));
    writer().asynchrWriteFile(folder.path("index"), "third", tell("third"));
    writer().asynchrWriteFile(folder.path("missing/file"), "", tell("missing"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kSync);
    EXPECT_EQ(device.syncsOnOwnThread(), 0);
    // A reader sees what it will find, at once.
    EXPECT_EQ(writer().readFile(folder.path("index")), "third");
    EXPECT_EQ(writer().readFile(folder.path("other")), "other");
    EXPECT_EQ(writer().readFile(folder.path("never")), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kSync);

    writer().flush();
    EXPECT_EQ(folder.read("index"), "third");
    EXPECT_EQ(folder.read("other"), "other");
    EXPECT_THAT(folder.files(), ElementsAre("index", "other"));
    // The first may have been taken before the others came; the second never is. Each path keeps its order.
    const std::scoped_lock lock(mutex);
    if (told.size() == 4)
        EXPECT_THAT(told, ElementsAre("first written", "other written", "third written", "missing lost"));
    else
        EXPECT_THAT(told, ElementsAre("other written", "third written", "missing lost"));
}

// As a crash report made on the writer's thread does, or a callback that must know its next file is on the device.
TEST(AsynchrFileWriter, AFlushOnItsOwnThreadWritesWhatWaitsItself) {
    const TempFolder folder;
    bool wasNextWritten = false;
    writer().asynchrWriteFile(folder.path("first"), "1", [&](bool) {
        writer().asynchrWriteFile(folder.path("next"), "2");
        writer().flush();
        wasNextWritten = folder.read("next") == "2";
    });
    writer().flush();
    EXPECT_TRUE(wasNextWritten);
    EXPECT_THAT(folder.files(), ElementsAre("first", "next"));
}

/// One megabyte that goes down a page at a time, so that the end of the process can come in the middle of it.
constexpr size_t kSize = 1 << 20;
constexpr SlowFileLayer::Pace kSlowPages{.sync = 20ms, .chunk = 4096, .afterChunk = 200us};

TEST(AsynchrFileWriter, AKillLeavesTheOldFileOrTheNewOneWhole) {
    const TempFolder folder;
    const std::string old(kSize, 'o');
    const std::string fresh(kSize, 'n');
    const std::string path = folder.write("settings", old);
    // A kill at any moment of the write, or once it is done, which no delay can promise on a busy machine.
    const std::optional<std::chrono::milliseconds> delays[] = {0ms, 1ms, 10ms, 40ms, 100ms, 400ms, std::nullopt};
    for (const auto& delay : delays) {
        const auto writeAndDie = [&] {
            const SlowFileLayer device(kSlowPages);
            writer().asynchrWriteFile(path, fresh);
            if (delay)
                std::this_thread::sleep_for(*delay);
            else
                writer().flush();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
        const std::string left = folder.read("settings");
        if (delay)
            EXPECT_TRUE(left == old || left == fresh)
                << "after " << delay->count() << " ms: " << left.size() << " bytes";
        else
            EXPECT_EQ(left, fresh) << "after the write: " << left.size() << " bytes";
        folder.write("settings", old);
    }
}

TEST(AsynchrFileWriter, WhatIsHandedOverAtTheEndIsOnTheDeviceWhenTheProcessHasEnded) {
    const TempFolder folder;
    const std::string path = folder.write("settings", "old");
    const auto writeAndExit = [&] {
        const SlowFileLayer device({.sync = 500ms});
        writer().asynchrWriteFile(path, std::string(kSize, 'n'));
        std::exit(0);
    };
    EXPECT_EXIT(writeAndExit(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("settings"), std::string(kSize, 'n'));
}

} // namespace
} // namespace qf
