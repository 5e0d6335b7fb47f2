/*
 * Crashes a running game in a child process and lets the parent check what it left behind. The
 * child sets up host, settings and crash handler in startGame() and dies. Nothing in its memory
 * comes back, so the parent looks at the child's standard error for the frame sent to the host,
 * and at two temporary folders for the dump, the info file and the stored mark. The tests after
 * the fixture call DumpUploader in their own process instead, to check names, environment and
 * account, and reset the shared settings and Config at their end.
 */
#include "app/DumpUploader.h"
#include "app/HostData.h"
#include "base/AsynchrFileWriter.h"
#include "base/ILogUtil.h"
#include "base/Log.h"
#include "base/XmlUtil.h"
#include "game/login/model/AccountMgr.h"
#include "net/local/LocalMessageBridge.h"
#include "platform/edition/Config.h"
#include "platform/settings/Cache.h"
#include "platform/system/DeviceFacts.h"
#include "tests/support/Crashing.h"
#include "tests/support/Matchers.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TempFolder.h"

#include <tinyxml.h>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::KilledBySignal;

/// Leaves word of the crash action where the parent of a crashed child can find it.
struct TellingHost : RecordingHost {
    // The fifth byte of the frame holds the action; EXPECT_EXIT searches the child's standard
    // error for this line.
    void sendLocalFrame(ByteView frame) override { std::fprintf(stderr, "action %d\n", frame[4]); }
};

struct CrashingSink : ILogSink {
    void write(LogLevel, const char*) override { writeToBadAddress(); }
};

class CrashReportDeathTest : public testing::Test {
protected:
    ~CrashReportDeathTest() override {
        Cache::open({});
        Config::getInstance()->clear();
    }

    void startGame() {
        prepareToCrash();
        // The angle brackets must be escaped in the info file and come back unchanged when
        // expectWholeReport() parses it.
        DeviceFacts::getInstance()->setDeviceId("device <7>");
        DeviceFacts::getInstance()->setSystemVersion("8.0");
        DeviceFacts::getInstance()->setDumpFilePath(m_dumps.path());
        LocalMessageBridge::install();
        Cache::open(m_data.path());
        Config::getInstance()->initialize(Deployment{});
        installCrashHandler();
        // Logged last, so that it belongs to the part of the log that Param3 has to carry.
        logInfo("the last words");
    }

    void expectWholeReport() {
        const std::vector<std::string> files = m_dumps.files();
        ASSERT_THAT(files, ElementsAre(EndsWith(".dmp"), EndsWith(".info")));
        EXPECT_EQ(StringUtil::removeFileExt(files[0]), StringUtil::removeFileExt(files[1]));

        const std::string text = m_dumps.read(files[1]);
        EXPECT_THAT(text, testing::StartsWith(R"(<?xml version="1.0" encoding="utf-8" standalone="yes" ?>)"));
        TiXmlDocument document;
        // info points into document, which owns the nodes and so has to outlive each use of it.
        const TiXmlElement* info = XmlUtil::parse(document, text, files[1]);
        ASSERT_TRUE(info);
        EXPECT_STREQ(info->Value(), "DumpInfo");
        EXPECT_EQ(info->Attribute("file"), m_dumps.path(files[0]));

        std::vector<std::string> names;
        for (const TiXmlElement* child = info->FirstChildElement(); child; child = child->NextSiblingElement())
            names.emplace_back(child->Value());
        EXPECT_THAT(names, ElementsAre("DeviceId", "DeviceMode", "DevicePlatform", "GameId", "Param1", "Param2",
                                       "Param3", "ProName", "SvnVersion", "UlvoAccount", "VersionName"));
        EXPECT_EQ(XmlUtil::getXmlString(*info, "DeviceId"), "device <7>");
        EXPECT_EQ(XmlUtil::getXmlString(*info, "Param1"), "OS(8.0) Param() ENV(production)");
        // Five entries of a label, a colon, a number and kb, such as "Free:2048kb". The number may
        // not start with 0, so a figure left at 0 fails.
        EXPECT_THAT(XmlUtil::getXmlString(*info, "Param2"),
                    testing::MatchesRegex("([A-Za-z ]+:[1-9][0-9]{0,11}kb){5}"));
        EXPECT_THAT(StringUtil::decodeStoredText(XmlUtil::getXmlString(*info, "Param3")),
                    testing::Optional(testing::HasSubstr("the last words\n")));

        // The parent did not run startGame() itself, so this reads the mark from disk as the child
        // left it. The key ends in the account id, which is 0 with nobody signed in.
        Cache::open(m_data.path());
        EXPECT_EQ(Cache::getString("CrashDump_0"), "1");
    }

    const TempFolder m_dumps;
    const TempFolder m_data;
    TellingHost m_host;
};

TEST_F(CrashReportDeathTest, LeavesADumpAnInfoFileAndAMarkAndTellsTheHost) {
    EXPECT_EXIT((startGame(), writeToBadAddress()), KilledBySignal(SIGSEGV), "action 119");
    expectWholeReport();
}

TEST_F(CrashReportDeathTest, IsWholeWhenTheCrashHoldsTheLogsLock) {
    CrashingSink sink;
    // The sink is set after startGame() has logged its line, so the first write to the sink is the
    // one that crashes.
    EXPECT_EXIT((startGame(), ILogUtil::getInstance()->setSink(&sink), logInfo("fatal")), KilledBySignal(SIGSEGV),
                "action 119");
    expectWholeReport();
}

// The report itself has the settings written, by the very thread that has crashed.
TEST_F(CrashReportDeathTest, IsWholeWhenTheFileWriterCrashes) {
    const auto crashWhileWriting = [this] {
        startGame();
        AsynchrFileWriter::getInstance()->asynchrWriteFile(m_data.path("any"), "", [](bool) { writeToBadAddress(); });
        // The crash comes on the writer's thread. pause() returns after a handled signal, so the
        // loop keeps this thread waiting until the process ends.
        for (;;)
            pause();
    };
    EXPECT_EXIT(crashWhileWriting(), KilledBySignal(SIGSEGV), "action 119");
    expectWholeReport();
}

TEST_F(CrashReportDeathTest, OfAFailedDumpIsMadeOnlyWhileReportsAreEnabled) {
    const auto reportFailedDump = [this](const char* name, bool isEnabled) {
        startGame();
        Config::getInstance()->setDumpEnabled(isEnabled);
        // The false tells the callback that the dump failed. _Exit turns its answer into the exit
        // code and runs no exit handlers.
        std::_Exit(dumpCallback(m_dumps.path(name).c_str(), false));
    };
    EXPECT_EXIT(reportFailedDump("off.dmp", false), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(reportFailedDump("on.dmp", true), testing::ExitedWithCode(0), "action 119");
    // The empty pattern above matches whatever was printed, so only the missing off.info shows
    // that the disabled case wrote nothing. There is no on.dmp because the dump itself failed.
    EXPECT_THAT(m_dumps.files(), ElementsAre("on.info"));
}

// The host learns of a crash only through the mark, so it must read the setting that the crash has set.
TEST(CrashMark, IsSeenByTheHostForTheAccountThatCrashed) {
    const TempFolder data;
    const TempFolder dumps;
    RecordingHost host;
    LocalMessageBridge::install();
    Cache::open(data.path());
    Config::getInstance()->initialize(Deployment{.defaultHost = "collector.test"});
    constexpr int64_t kAccount = 42;
    AccountMgr::getInstance()->setCurrentAccount({.ulvoId = kAccount});

    EXPECT_EQ(getHostData(HostData::CrashMark), "0");
    // A false answer does not mean that nothing happened: the lines below find one frame sent to
    // the host and the mark stored for account 42.
    EXPECT_FALSE(DumpUploader::processDumpFileUpload(dumps.path("lost.dmp"), {}, true));
    EXPECT_EQ(host.frames.size(), 1);
    EXPECT_EQ(Cache::getString("CrashDump_42"), "1");
    EXPECT_EQ(getHostData(HostData::CrashMark), "1");

    // The next launch: the settings are read again, and nobody has signed in yet.
    Cache::open({});
    AccountMgr::getInstance()->clearCurrentAccount();
    Cache::open(data.path());
    EXPECT_EQ(getHostData(HostData::CrashMark), "1");

    Cache::open({});
    Config::getInstance()->clear();
}

// A crash early in a launch, before the account is loaded, in a build for another channel and environment, after the
// server chooser has picked another environment. The report names the build's game and environment, as the host's data
// does.
TEST(CrashReport, NamesTheBuildsGameAndEnvironmentAndMarksTheCurrentAccount) {
    const TempFolder data;
    const TempFolder dumps;
    RecordingHost host;
    LocalMessageBridge::install();
    Cache::open(data.path());
    AccountMgr::getInstance()->clearCurrentAccount();
    // An account from an earlier login, which the crash must not be put down to: the mark goes
    // under CrashDump_0, and CrashDump_7 stays empty.
    Cache::setInt64(AccountMgr::LAST_LOGIN_ULVO_ID, 7);
    DeviceFacts::getInstance()->setSystemVersion("8.0");
    Config::getInstance()->initialize(
        Deployment{.defaultHost = "collector.test",
                   .games = {{.edition = {.channel = CHANNELS::Default}, .id = "default game"},
                             {.edition = {.channel = CHANNELS::MyCard}, .id = "card game"}}},
        {.environment = ENVIRONMENT::PreAlpha, .channel = CHANNELS::MyCard});
    // Changes the environment in use but not the one given at initialisation, so the report still
    // says pre-alpha and the host data 3.
    Config::getInstance()->setEnvironment(ENVIRONMENT::Dev);

    const DumpUploader::Parameters parameters = DumpUploader::dumpUploadParameters();
    EXPECT_EQ(parameters.at("GameId"), "card game");
    EXPECT_EQ(parameters.at("Param1"), "OS(8.0) Param() ENV(pre-alpha)");
    EXPECT_EQ(getHostData(HostData::GameId), "card game");
    EXPECT_EQ(getHostData(HostData::Channel), "2");
    EXPECT_EQ(getHostData(HostData::Environment), "3");
    EXPECT_EQ(parameters.at("UlvoAccount"), "0");

    EXPECT_FALSE(DumpUploader::processDumpFileUpload(dumps.path("early.dmp"), parameters, true));
    EXPECT_EQ(Cache::getString("CrashDump_0"), "1");
    EXPECT_EQ(Cache::getString("CrashDump_7"), "");

    Cache::open({});
    Config::getInstance()->clear();
}

// Only the dump's own name changes: the folder it lies in keeps its name, and a dump is never written over.
TEST(CrashReport, IsStoredBesideTheDumpWhateverTheNames) {
    const TempFolder data;
    const TempFolder dumps;
    RecordingHost host;
    LocalMessageBridge::install();
    Cache::open(data.path());
    Config::getInstance()->initialize(Deployment{.defaultHost = "collector.test"});
    // With .dmp in the folder's name too, replacing the first match would spoil the path; only the
    // ending becomes .info. A name without .dmp gets .info added: b.mini gives b.mini.info.
    const std::string inFolder = dumps.write("crash.dmp.d/a.dmp", "dump");
    const std::string otherName = dumps.write("b.mini", "dump");
    for (const std::string& dump : {inFolder, otherName})
        EXPECT_FALSE(DumpUploader::processDumpFileUpload(dump, {{"ProName", "VYK"}}, true)) << dump;

    EXPECT_THAT(dumps.files(), ElementsAre("b.mini", "b.mini.info", "crash.dmp.d/a.dmp", "crash.dmp.d/a.info"));
    EXPECT_EQ(dumps.read("b.mini"), "dump");
    EXPECT_THAT(dumps.read("crash.dmp.d/a.info"), testing::HasSubstr(R"(<ProName value="VYK" />)"));
    Cache::open({});
    Config::getInstance()->clear();
}

} // namespace
} // namespace qf
