/*
 * Checks the platform layer's device facts, folders, memory figures and threads, partly on fixed
 * texts and partly on the live system. The memory parsers take the report as an argument, so their
 * sums can be traced by hand; the running process's own figures can only be held to bounds or to a
 * second reading. One test changes the working directory of the whole process and puts it back.
 */
#include "platform/system/DeviceFacts.h"
#include "platform/system/IPlatformUtil.h"
#include "platform/system/ISystemUtil.h"
#include "platform/system/MemoryFigures.h"
#include "tests/support/Matchers.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>

namespace qf {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr int64_t kMebibyte = 1024 * 1024;

TEST(DeviceFacts, AreTidiedAsTheyAreSet) {
    DeviceFacts facts;
    facts.setLanguage("EN_us");
    EXPECT_EQ(facts.getLanguageString(), "en_us");

    facts.setAccounts("a|b|c");
    EXPECT_THAT(facts.getAccountsString(), ElementsAre("a", "b", "c"));
    facts.setAccounts("d");
    EXPECT_THAT(facts.getAccountsString(), ElementsAre("d"));
    // Every piece between the bars is a name, even the one of an empty text.
    facts.setAccounts("");
    EXPECT_THAT(facts.getAccountsString(), ElementsAre(""));
    facts.setAccounts("e||f|");
    EXPECT_THAT(facts.getAccountsString(), ElementsAre("e", "", "f", ""));

    const TempFolder folder;
    facts.setDumpFilePath(folder.path());
    // Setting the path also changes the folder on disk: owner and group get full access and others
    // none.
    EXPECT_EQ(fs::status(folder.path()).permissions(), fs::perms::owner_all | fs::perms::group_all);
}

TEST(SystemUtil, MakesEveryLevelFromTheRootAndReportsHavingTried) {
    const TempFolder folder;
    ISystemUtil& system = *ISystemUtil::getInstance();

    EXPECT_TRUE(system.makeDir(folder.path("a/b//c/")));
    EXPECT_TRUE(fs::is_directory(folder.path("a/b/c")));
    EXPECT_TRUE(system.makeDir(folder.path("a/b")));

    // A relative path is made as if it began at the root.
    const fs::path before = fs::current_path();
    // With the working directory inside the folder, a path taken relative to it would leave its
    // levels there, where the check below looks for them.
    fs::current_path(folder.path());
    const std::string relative = folder.path("relative/inner").substr(1);
    EXPECT_TRUE(system.makeDir(relative));
    EXPECT_FALSE(fs::exists(folder.path(relative)));
    fs::current_path(before);
    EXPECT_TRUE(fs::is_directory(folder.path("relative/inner")));

    const std::string file = folder.write("file", "");
    for (const std::string& path : {std::string(), std::string("/")})
        EXPECT_FALSE(system.makeDir(path)) << path;
    // The result tells that the levels were tried, not that a folder is there: a file in the way
    // still gives true.
    for (const std::string& path : {file, file + "/below"})
        EXPECT_TRUE(system.makeDir(path)) << path;
    EXPECT_FALSE(fs::exists(file + "/below"));

    EXPECT_TRUE(system.removeFile(file));
    EXPECT_FALSE(system.checkFileExist(file));
    EXPECT_FALSE(system.removeFile(file));
}

TEST(MemoryFigures, CountEachMapOnceAndKeepAFigureAMapLacks) {
    struct Case {
        std::string_view smaps;
        int64_t kibibytes;
    };
    // Figures are in kB. The second case sums 10 + 4 + 1 = 15, passing over the 20 and both 99s.
    // In the fourth, the map without a figure repeats the heap's 3145728, and the total of 8388608
    // kB is 8 GiB, beyond 32 bits once in bytes.
    const Case cases[] = {
        // A map without its own figure counts the one before it again.
        {"b6e00000-b6e21000 rw-p 00000000 00:00 0          [heap]\n"
         "Pss:                  10 kB\n"
         "b6f00000-b6f01000 r--p 00000000 00:00 0\n"
         "Rss:                   4 kB\n",
         20},
        // SQLite's heap is left out, other files count; and a figure's near namesakes are not it.
        {"b6e00000-b6e21000 rw-p 00000000 00:00 0          [heap]\n"
         "Pss:                  10 kB\n"
         "SwapPss:              99 kB\n"
         "Pss_Dirty:            99 kB\n"
         "b6f00000-b6f01000 rw-p 00000000 00:04 9          $TMP/sqlite\n"
         "Pss:                  20 kB\n"
         "b7000000-b7001000 rw-p 00000000 00:04 9          /tmp/sqlite-heap\n"
         "Pss:                   4 kB\n"
         "b7100000-b7101000 r-xp 00000000 00:04 9          /data/dalvik-cache/classes.dex\n"
         "Pss:                   1 kB",
         15},
        // A guard page does not count.
        {"b6e00000-b6e01000- ---p 00000000 00:00 0\n"
         "Pss:                  10 kB\n"
         "b6f00000-b6f01000 r--p 00000000 00:00 0\n"
         "Pss:                   3 kB\n",
         3},
        // A 64-bit process's wider addresses, and more than 32 bits of bytes.
        {"55d0c0a00000-55d0c0a21000 rw-p 00000000 00:00 0 [heap]\n"
         "Pss:             3145728 kB\n"
         "Pss_Dirty:            64 kB\n"
         "7f0000000000-7f0000001000 ---p 00000000 00:00 0\n"
         "7f0000001000-7f0000002000 r--p 00000000 00:00 0\n"
         "Pss:\t2097152 kB",
         3145728 * 2 + 2097152},
        {"", 0},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(proportionalSetSize(entry.smaps), entry.kibibytes * 1024) << entry.smaps;
}

TEST(MemoryFigures, OfTheSystemAreTakenFromTheStartOfTheReport) {
    const std::string padding(300, ' ');
    // 1 + 2 = 3: SwapCached ends in a wanted name but is not counted. The result stays in kB,
    // whereas sumMemoryFigures gives bytes.
    EXPECT_EQ(
        systemMemoryFigure("MemTotal: 7 kB\nMemFree: 1 kB\nCached: 2 kB\nSwapCached: 4 kB\n", {"MemFree:", "Cached:"}),
        3);
    // The padding pushes Cached out of the part that is read, so 10 stands alone; with no figure
    // found at all the result is -1.
    EXPECT_EQ(systemMemoryFigure("MemFree: 10 kB\n" + padding + "\nCached: 5 kB\n", {"MemFree:", "Cached:"}), 10);
    EXPECT_EQ(systemMemoryFigure(padding + "MemTotal: 10 kB\n", {"MemTotal:"}), -1);
    EXPECT_EQ(systemMemoryFigure("", {"MemTotal:"}), -1);
    EXPECT_EQ(sumMemoryFigures("VmRSS: 4 kB\nVmHWM: 2 kB\n", {"VmHWM:"}), 2 * 1024);
    EXPECT_EQ(sumMemoryFigures("VmRSS: 4 kB\n", {"VmHWM:"}), std::nullopt);
}

TEST(MemoryFigures, OfThisProcessAreCoherent) {
    const ISystemUtil& system = *ISystemUtil::getInstance();
    const int64_t total = system.getTotalPhysicsMemory();
    // The lower bound catches a figure left in kB: a process of 50 MiB would read 51200.
    for (const int64_t part :
         {system.getFreePhysicsMemory(), system.getProcessAvaMemory(), system.getProcessMemoryHWM()})
        EXPECT_THAT(part, testing::AllOf(testing::Gt(kMebibyte), testing::Lt(total)));
}

TEST(MemoryFigures, OfThisProcessAreTheSumOfItsMaps) {
    // The kernel's sum and ours are taken moments apart, while other tests' threads may still come and go.
    constexpr int64_t kDrift = 8 * kMebibyte;
    std::ifstream file("/proc/self/smaps");
    const std::string smaps{std::istreambuf_iterator<char>(file), {}};
    // Despite its name, getProcessAvaMemory is held to what the process takes up, not to what is
    // left for it.
    EXPECT_THAT(ISystemUtil::getInstance()->getProcessAvaMemory() - proportionalSetSize(smaps),
                testing::AllOf(testing::Gt(-kDrift), testing::Lt(kDrift)));
}

TEST(MemoryFigures, GiveTexturesATenthUpTo80MiB) {
    // A tenth of 536870912 is 53687091.2, and the fraction is dropped.
    EXPECT_EQ(textureBudgetFor(512 * kMebibyte), 53'687'091);
    // A tenth of 2048 MiB is over 204 MiB and is cut to 80; a total of zero or less gets the full
    // 80 too.
    for (const int64_t total : {2048 * kMebibyte, int64_t{0}, int64_t{-1024}})
        EXPECT_EQ(textureBudgetFor(total), 80 * kMebibyte);
}

TEST(PlatformUtil, RunsAThreadThatWaitsForAMutex) {
    IPlatformUtil& platform = *IPlatformUtil::getInstance();
    // Static, because nobody waits for the thread's very end.
    static const std::unique_ptr<IMutex> mutex = platform.createMutex();
    auto passed = std::make_unique<std::promise<void>>();
    const std::future<void> hasPassed = passed->get_future();

    // Taken before the thread starts, so the thread is sure to find the mutex held.
    std::unique_lock lock(*mutex);
    const auto pass = [](void* argument) -> void* {
        // Takes over the promise that release gives up below, and frees it when this function
        // returns.
        const std::unique_ptr<std::promise<void>> promise(static_cast<std::promise<void>*>(argument));
        std::unique_lock(*mutex).unlock();
        promise->set_value();
        return nullptr;
    };
    ASSERT_TRUE(platform.createThread(pass, passed.release()));
    // A thread slow to start times out here as well, so a busy machine does not fail this check.
    // The 30 seconds below are only a limit, as that wait ends once the promise is set.
    EXPECT_EQ(hasPassed.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    lock.unlock();
    EXPECT_EQ(hasPassed.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

} // namespace
} // namespace qf
