/*
 * Exercises the settings store through its static interface, against a temporary folder that holds
 * settings.json. Values change in memory, Cache::flush passes them on for writing, and
 * AsynchrFileWriter's flush is called where a test must look at the result on disk. Reopening the
 * same folder plays the part of a restart. The tests cover odd values, damaged files, failed and
 * interrupted writes, and two threads at once.
 */
#include "platform/settings/Cache.h"

#include "base/AsynchrFileWriter.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/TempFolder.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace qf {
namespace {

using namespace std::string_literals;

class Settings : public testing::Test {
protected:
    Settings() { restart(); }
    // The body of a destructor runs before the members go, so Cache has left the folder by the
    // time m_folder is destroyed.
    ~Settings() override { Cache::open(""); }
    void restart() { Cache::open(m_folder.path()); }

    TempFolder m_folder;
};

TEST_F(Settings, WhatWasFlushedSurvivesARestart) {
    // The s suffix keeps the bytes behind the zero. The quote, backslash, newline and 0xFF, which
    // is not valid UTF-8, must all come through the JSON file.
    const std::string awkward = "é\"\\\n\0\xFF"s;
    const Bytes data(100'000, 7);
    // One name serves three types here, so bool, int and string must not overwrite each other.
    Cache::setBool("key", false);
    Cache::setInt("key", INT32_MIN);
    Cache::setString("key", awkward);
    Cache::setInt64("big", -5'000'000'000);
    Cache::setData("data", data);
    Cache::flush();
    Cache::setInt("late", 1);

    // There is no wait for the file writer here: opening must find flushed values even so, while
    // "late", set after the flush, is gone.
    restart();
    EXPECT_FALSE(Cache::getBool("key", true));
    // The name ends at its zero byte, so this reads "key".
    EXPECT_EQ(Cache::getInt("key\0ignored"s), INT32_MIN);
    EXPECT_EQ(Cache::getString("key"), awkward);
    EXPECT_EQ(Cache::getInt64("big"), -5'000'000'000);
    EXPECT_EQ(Cache::getString("big"), "-5000000000");
    EXPECT_TRUE(Cache::getData("data") == data);
    EXPECT_EQ(Cache::getInt("late", 9), 9);
}

TEST_F(Settings, OddValuesReadAsNothing) {
    EXPECT_EQ(Cache::getInt64("number", 7), 7);
    // A missing number gives the default, but an empty text counts as a number without digits and
    // gives 0.
    Cache::setString("number", "");
    EXPECT_EQ(Cache::getInt64("number", 7), 0);

    EXPECT_TRUE(Cache::setData("empty", {}));
    // Blobs are read from among the strings, so setString can plant a text that getData has to
    // refuse.
    Cache::setString("huge", "/////3icS0xKBgACTQEn");
    for (const char* key : {"absent", "empty", "huge"})
        EXPECT_FALSE(Cache::getData(key)) << key;

    m_folder.write("settings.json", R"({"bool": [], "int": {"a": "x", "b": 1e30}, "string": {"c": "12z"}})");
    restart();
    {
        const ExpectedError error("Cache: the int setting");
        // Neither a text nor 1e30 fits an int, so both defaults come back: 1 + 2 = 3.
        EXPECT_EQ(Cache::getInt("a", 1) + Cache::getInt("b", 2), 3);
    }
    EXPECT_EQ(Cache::getInt64("c", 4), 12);
    Cache::setBool("a", true);
    EXPECT_TRUE(Cache::getBool("a"));
    Cache::flush();
    AsynchrFileWriter::getInstance()->flush();
    EXPECT_EQ(m_folder.read("settings.json"), R"({"bool":{"a":true},"int":{"a":"x","b":1e+30},"string":{"c":"12z"}})")
        << "What could not be read stays as it was";
}

TEST_F(Settings, A64BitNumberReadsAsFarAsItsDigitsGo) {
    const std::pair<const char*, int64_t> cases[] = {
        {" 7", 7},
        {"+5", 5},
        {"-12z", -12},
        {"abc", 0},
        {"z12", 0},
        {"99999999999999999999", INT64_MAX},
        {"-99999999999999999999", INT64_MIN},
    };
    for (const auto& [text, value] : cases) {
        Cache::setString("number", text);
        EXPECT_EQ(Cache::getInt64("number", 4), value) << text;
    }
}

TEST_F(Settings, ALargeBlobReadsBackWhole) {
    Bytes data(65 << 20);
    // Marks the start of each 4096-byte block with its number modulo 256, so a block lost or moved
    // is likely to show.
    for (size_t i = 0; i < data.size(); i += 4096)
        data[i] = static_cast<uint8_t>(i >> 12);
    ASSERT_TRUE(Cache::setData("large", data));
    EXPECT_TRUE(Cache::getData("large") == data);
}

TEST_F(Settings, ADamagedFileIsSetAsideNotOverwritten) {
    m_folder.write("settings.json", R"({"string": {"account)");
    const ExpectedError error("settings.json is damaged");
    restart();
    Cache::setInt("fresh", 1);
    Cache::flush();
    AsynchrFileWriter::getInstance()->flush();
    EXPECT_EQ(m_folder.read("settings.json.damaged"), R"({"string": {"account)");
}

TEST_F(Settings, AFailedFlushIsTriedAgain) {
    Cache::setInt("level", 3);
    // Nothing has been flushed yet, so the folder is empty and can be removed; the write then has
    // nowhere to go.
    std::filesystem::remove(m_folder.path());
    {
        const ExpectedError error("cannot write");
        Cache::flush();
        AsynchrFileWriter::getInstance()->flush();
    }
    std::filesystem::create_directory(m_folder.path());
    // No value has changed since the failure, so the store must remember that it still has
    // something to write.
    Cache::flush();
    restart();
    EXPECT_EQ(Cache::getInt("level"), 3);
}

TEST_F(Settings, AKillDuringAFlushLosesNothingStoredBefore) {
    Cache::setString("account", "guest");
    Cache::flush();
    AsynchrFileWriter::getInstance()->flush();

    const auto dieHalfwayThroughAFlush = [] {
        // Runs in the child process of EXPECT_EXIT, so limit and handler do not touch the test
        // itself. The 10,000 characters pass the limit of 5000 bytes midway, and SIGKILL leaves no
        // chance to tidy up.
        Cache::setString("account", std::string(10'000, 'x'));
        const rlimit fileSize{5000, 5000};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Cache::flush();
        AsynchrFileWriter::getInstance()->flush();
    };
    EXPECT_EXIT(dieHalfwayThroughAFlush(), testing::KilledBySignal(SIGKILL), "");
    // The intact settings.json and the half-written file beside it. The next successful flush must
    // leave just the first.
    ASSERT_EQ(m_folder.files().size(), 2u);

    restart();
    EXPECT_EQ(Cache::getString("account"), "guest");
    Cache::setInt("next", 1);
    Cache::flush();
    AsynchrFileWriter::getInstance()->flush();
    EXPECT_THAT(m_folder.files(), testing::ElementsAre("settings.json"));
}

// The host reads and sets a few settings from threads of its own, while the game goes on with the others.
TEST_F(Settings, AnotherThreadMayReadAndWriteMeanwhile) {
    constexpr int kRounds = 100'000;
    std::thread host([] {
        for (int round = 0; round < kRounds; ++round) {
            Cache::setString(std::to_string(round) + "host", "seen");
            Cache::getString(std::to_string(round / 2) + "game");
        }
    });
    // The threads write different names and read each other's, so the final values do not depend
    // on timing. A read may come too early, and its result is ignored.
    for (int round = 0; round < kRounds; ++round) {
        Cache::setInt64(std::to_string(round) + "game", round);
        Cache::getString(std::to_string(round / 2) + "host");
    }
    host.join();
    Cache::flush();

    restart();
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        lost += Cache::getString(std::to_string(round) + "host") != "seen";
        lost += Cache::getInt64(std::to_string(round) + "game", -1) != round;
    }
    EXPECT_EQ(lost, 0);
}

} // namespace
} // namespace qf
