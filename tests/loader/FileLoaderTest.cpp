/*
 * Tests the download side of the game, from single files through queues, batches and package lists
 * to the textures made from them, against the rig's web server and a temporary storage folder. A
 * test arranges the server's faults first, then asks for files and runs frames, which carry
 * transfers and events forward. It judges by three things: the outcomes heard, the paths the
 * server was asked for and the files left in storage. The index of downloaded files is written
 * asynchronously, so tests flush AsynchrFileWriter before they read it.
 */
#include "base/AsynchrFileWriter.h"
#include "base/Digest.h"
#include "base/StringBuilder.h"
#include "base/XmlUtil.h"
#include "loader/BatchLoader.h"
#include "loader/FileCache.h"
#include "loader/LoadingQueue.h"
#include "loader/Package.h"
#include "loader/ProgressATL.h"
#include "loader/RetryRules.h"
#include "loader/TextureProviderMgr.h"
#include "platform/engine/Engine.h"
#include "platform/system/ISystemUtil.h"
#include "tests/support/LoaderRig.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/StubbedUi.h"

#include <curl/curl.h>
#include <tinyxml.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <set>

namespace qf {
namespace {

using namespace testing;

// The index lies in the storage folder beside the files it lists, so it turns up in
// `storage.files()` as soon as it has been written.
constexpr char kIndex[] = "DownloadFileCache.xml";

// Gives two ways in: `load` goes through the loader itself and records progress, while `enqueue`
// uses the low-priority queue, which has an order of its own. Both report to the same handler, so
// `heard` holds the outcomes in the order they came, whoever asked.
class FileLoaderTest : public Test, public LoaderRig, public IEventDispatcher {
protected:
    FileLoaderTest() {
        // Cutting three characters drops "/f/", so "/f/cards/a" is answered with "file cards/a",
        // 12 bytes. The body thus tells which file was fetched, and tests reckon progress from its
        // length.
        web.on("/f/*", [](const WebRequest& request) { return WebResponse{"file " + request.path.substr(3)}; });
    }

    std::string urlOf(const std::string& name) const { return web.getUrl("/f/" + name); }
    void load(const std::string& name, LOADER_PRIORITY priority = LOADER_PRIORITY::Low) {
        files.loadFile(name, urlOf(name), handler, {this, [this](const FileLoaderEvent& e) { progress.push_back(e); }},
                       priority);
    }
    void enqueue(const std::string& name) { queue().loadFile(name, urlOf(name), handler); }
    LoadingQueue& queue() { return *files.getLoadingQueue(LOADER_PRIORITY::Low); }

    void hear(const FileLoaderEvent& event) {
        last = event;
        // The size of the literal counts its closing null: 11 letters and 1 make 12, just the
        // length of "FILE_LOADER_". FILE_LOADER_SUCCESS for the file a is therefore kept as "a
        // SUCCESS".
        heard.push_back(event.localName + ' ' + std::string(event.getName().substr(sizeof "FILE_LOADER")));
    }

    void setRemoteList(const std::string& text) {
        TiXmlDocument document;
        packages.initRemotePackage(XmlRow(XmlUtil::parse(document, text, "list")));
    }

    void loadBuiltLists() {
        // With the second folder left empty, reads come from the built content and not from the
        // storage folder.
        FileUtil_Engine::getInstance()->mount(QF_TEST_CONTENT_DIR, {});
        packages.addLocalPackage(XmlTable("local_package.xml"));
        packages.initRemotePackage(XmlTable("remote_package.xml"));
    }

    ResourcePackages& packages = *ResourcePackages::getInstance();
    const FileHandler handler{this, &FileLoaderTest::hear};
    std::vector<std::string> heard;
    std::vector<FileLoaderEvent> progress;
    FileLoaderEvent last;
};

// Text that is cut off is refused as a whole, but in well-formed text only the bad entries are
// dropped: the one without a name, the one that leads upwards and the one with another tag. Of two
// records for one name the first stays, here md5 1. Writing sorts by name, names the root `root`
// whatever it was, and fills in ts 0 and an empty md5 where they were missing.
TEST(FileCacheTest, ReadsWhatIsSoundAndWritesItBack) {
    FileCache cache;
    EXPECT_FALSE(cache.readIndex(R"(<root><file lf="half" ts=)", "/x/"));
    ASSERT_TRUE(cache.readIndex(R"(<any><file lf="b&amp;&quot;" ts="-1" md5="1"/><file lf="b&amp;&quot;" md5="2"/>
        <file ts="3"/><file lf="../up"/><other lf="c"/><file lf="a"/></any>)",
                                "/x/"));
    EXPECT_EQ(cache.getFileCacheRecord("a")->fullPath, "/x/a");
    EXPECT_THAT(cache.getIndexText(), EndsWith("?>\n<root>\n\t<file lf=\"a\" ts=\"0\" md5=\"\" />\n"
                                               "\t<file lf=\"b&amp;&quot;\" ts=\"-1\" md5=\"1\" />\n</root>\n"));
}

TEST_F(FileLoaderTest, SharesOneTransferAndThenAnswersFromTheCache) {
    // The transfer halts after 3 of 12 bytes, which is the fraction 0.25 expected below.
    web.stallOnce("/f/cards/a", 3);
    load("cards/a");
    // The second caller asks at another priority and still joins the transfer under way. It hears
    // an outcome of its own, while the server sees a single request.
    load("cards/a", LOADER_PRIORITY::High);
    runFrame();
    ASSERT_THAT(progress, Not(IsEmpty()));
    EXPECT_TRUE(progress.front().is(FileLoaderEvent::FILE_LOADER_START));
    EXPECT_FLOAT_EQ(progress.back().getFraction(), 0.25f);
    EXPECT_TRUE(files.isBusy());

    // A stalled file must not hold up others: b is asked for later and yet finishes first.
    load("b", LOADER_PRIORITY::High);
    runFrame();
    web.resume();
    runFrame();
    EXPECT_THAT(heard, ElementsAre("b SUCCESS", "cards/a SUCCESS", "cards/a SUCCESS"));
    EXPECT_EQ(storage.read("cards/a"), "file cards/a");

    files.initialize();
    // No frame runs before the next check, so the fourth outcome can only come from the record and
    // not from a transfer.
    load("cards/a");
    EXPECT_EQ(heard.size(), 4);
    EXPECT_EQ(std::tie(last.fullPath, last.received, last.total), std::tuple(storage.path("cards/a"), 12, 12));
    EXPECT_EQ(web.received("/f/cards/a").size(), 1);

    std::filesystem::remove(storage.path("b"));
    EXPECT_TRUE(files.loadFile("b", urlOf("b"))) << "nobody waits: the record answers unchecked";
    runFrame();
    EXPECT_EQ(web.received("/f/b").size(), 1);
    web.once("/f/b", WebResponse{.body = "new", .hasLength = false});
    // With a handler waiting, the file itself is looked for, found gone and fetched again. The
    // answer states no length, which is why the total is -1 below.
    load("b");
    runFrame();
    EXPECT_EQ(storage.read("b"), "new");
    EXPECT_EQ(last.total, -1);
}

TEST_F(FileLoaderTest, ADownloadedFileIsReadInsteadOfThePackagedOneAtOnce) {
    TempFolder package;
    package.write("cards/a", "packaged");
    FileUtil_Engine::getInstance()->mount(package.path(), storage.path());
    const auto read = [](const char* path) {
        // The text keeps this value when nothing is read, so a missing file can be told from an
        // empty one.
        std::string text = "(missing)";
        IFileUtil::getInstance()->readFileIntoString(text, path);
        return text;
    };
    EXPECT_EQ(read("cards/a"), "packaged");
    // Asking before the download is part of the test: if the miss were remembered, the file would
    // still seem missing after it has arrived.
    EXPECT_EQ(read("cards/b"), "(missing)");

    load("cards/a");
    load("cards/b");
    runFrame();
    ASSERT_THAT(heard, UnorderedElementsAre("cards/a SUCCESS", "cards/b SUCCESS"));
    EXPECT_EQ(read("cards/a"), "file cards/a");
    EXPECT_EQ(read("cards/b"), "file cards/b");

    EXPECT_TRUE(ISystemUtil::getInstance()->removeFile(storage.path("cards/a")));
    EXPECT_EQ(read("cards/a"), "packaged");
    // The file utility is a singleton and would go on pointing at this test's two temporary
    // folders, so the built content is mounted again for the tests that follow.
    FileUtil_Engine::getInstance()->mount(QF_TEST_CONTENT_DIR, {});
}

TEST_F(FileLoaderTest, AFailureLeavesTheOldFileAndNoRecord) {
    const ExpectedError failed("curl downloading failed");
    storage.write("a", "old");
    // Three ways to fail: a body cut after 2 of its 4 bytes, a server that closes without a word,
    // and an error status whose body must not be taken for the file.
    const std::pair<WebResponse, int> cases[] = {{{.body = "0123", .cutAfter = 2}, CURLE_PARTIAL_FILE},
                                                 {{}, CURLE_GOT_NOTHING},
                                                 {{"sorry", WebResponse::kNotFound}, CURLE_HTTP_RETURNED_ERROR}};
    for (const auto& [response, code] : cases) {
        web.once("/f/a", response);
        load("a");
        runFrame();
        EXPECT_EQ(last.code, code);
    }
    // Here the transfer is not at fault: a is a file, so no folder of that name can be made to
    // hold the new one, and writing fails.
    load("a/below-a-file");
    runFrame();
    EXPECT_EQ(last.code, CURLE_WRITE_ERROR);

    EXPECT_THAT(heard, Each(EndsWith("FAILED")));
    // The old file alone remains: no temporary file is left behind, and no index has been written.
    EXPECT_THAT(storage.files(), ElementsAre("a"));
    EXPECT_EQ(storage.read("a"), "old");
    EXPECT_FALSE(files.isFileDownloaded("a"));
}

TEST_F(FileLoaderTest, ADownloadThatFallsSilentIsTriedAfreshAndTheQueueGoesOn) {
    // Code 28 is curl's timeout, CURLE_OPERATION_TIMEDOUT.
    const ExpectedError silent("result=28");
    web.stallOnce("/f/a", 2);
    enqueue("a");
    enqueue("b");
    // The silence passes in real time, so the limit is three stall periods: one for the first try
    // to be given up, the rest for the second try and for b.
    runFramesUntil([&] { return heard.size() == 2; }, std::chrono::seconds(3 * RetryRules::kStallSeconds));
    EXPECT_THAT(heard, ElementsAre("a SUCCESS", "b SUCCESS"));
    EXPECT_EQ(storage.read("a"), "file a");
    EXPECT_EQ(web.received("/f/a").size(), 2);
    // Releases the answer to the first try, which the server is still holding back.
    web.resume();
}

TEST_F(FileLoaderTest, RefusesANameThatLeavesTheFolder) {
    const ExpectedError refused("refused to download");
    // The names climb out at the start, climb out further in, use a backslash as separator, or are
    // empty. In "a..b" the dots are part of a name and not a step upwards, so it alone reaches the
    // server.
    for (const char* name : {"../a", "x/../../a", "x\\..", ""})
        enqueue(name);
    enqueue("a..b");
    runFrames();
    EXPECT_THAT(heard, Contains(EndsWith("FAILED")).Times(4));
    EXPECT_THAT(askedPaths(), ElementsAre("/f/a..b"));
}

// Both loads use the same address and the same local name. If the loader matched outcomes by these
// alone, the end of the cancelled transfer could pass for the end of the new one.
TEST_F(FileLoaderTest, ACancelledTransferIsNotTakenForTheNextOne) {
    web.once("/f/a", WebResponse{.body = "stalled", .stallAfter = 2});
    load("a");
    runFrame();
    EXPECT_TRUE(files.removeLoadingByRemoteFile(urlOf("a")));
    EXPECT_THAT(heard, ElementsAre("a CANCELED"));
    EXPECT_FALSE(files.removeLoadingByRemoteFile(urlOf("a")));

    load("a", LOADER_PRIORITY::High);
    runFrame();
    // Ending the loader and flushing the writer bring everything to disk, so the listing below
    // would show a leftover of the cancelled transfer.
    files.terminate();
    AsynchrFileWriter::getInstance()->flush();
    EXPECT_THAT(heard, ElementsAre("a CANCELED", "a SUCCESS"));
    EXPECT_EQ(storage.read("a"), "file a");
    EXPECT_THAT(storage.files(), ElementsAre(kIndex, "a"));
}

TEST_F(FileLoaderTest, AnOutcomeSurvivesARestartOfTheGame) {
    load("a");
    // The download is given time to finish without a frame, so its outcome is still unheard when
    // the message manager is reset. The frame afterwards has to deliver it all the same, and only
    // once.
    sandbox.settle();
    IMsgMgr::getInstance()->reset();
    runFrame();
    EXPECT_THAT(heard, ElementsAre("a SUCCESS"));
}

TEST_F(FileLoaderTest, ANewDigestOutdatesAFileForGood) {
    web.replace("/android/en/p1/a", WebResponse{"one"});
    // Both packages list the same path and the first one counts, so the address leads through p1.
    // A digest such as "1" is no MD5 and is not held against the contents; it serves only to tell
    // one listing from the next.
    setRemoteList(R"(<r><p name="p1"><f path="a" md5="1"/></p><p name="p2"><f path="a" md5="2"/></p></r>)");
    EXPECT_EQ(packages.getRemoteUrlForLocalFile("unlisted"), web.getUrl("/android/en/unlisted"));
    files.setWriteCacheWhenCacheChanged(false);
    files.loadFile("a", packages.getRemoteUrlForLocalFile("a"));
    runFrame();
    EXPECT_TRUE(files.isFileUptoDate("a"));

    const auto index = [&] {
        AsynchrFileWriter::getInstance()->flush();
        return storage.read(kIndex);
    };
    EXPECT_EQ(index(), "");
    // Turning writing on again also writes what was held back while it was off.
    files.setWriteCacheWhenCacheChanged(true);
    EXPECT_THAT(index(), HasSubstr(R"(lf="a" ts="3" md5="1")"));

    // Neither the removal nor a record made while writing is off reaches the index on the way out: the next start
    // reads the outdated record again and finds it outdated again.
    web.replace("/android/en/p1/b", WebResponse{"two"});
    // The file on disk is unchanged; only the listing's digest moves from 1 to 2, and that alone
    // outdates the record.
    setRemoteList(R"(<r><p name="p1"><f path="a" md5="2"/><f path="b" md5="3"/></p></r>)");
    EXPECT_FALSE(files.isFileUptoDate("a"));
    EXPECT_THAT(index(), HasSubstr(R"(lf="a" ts="3" md5="1")"));
    files.setWriteCacheWhenCacheChanged(false);
    files.loadFile("b", packages.getRemoteUrlForLocalFile("b"));
    runFrame();
    files.terminate();
    EXPECT_THAT(index(), AllOf(HasSubstr(R"(lf="a" ts="3" md5="1")"), Not(HasSubstr(R"(lf="b")"))));
    // Starting again reads the index from disk, so b, never written there, is forgotten, while a
    // comes back with its old digest 1 and fails against the listed 2.
    files.initialize();
    EXPECT_FALSE(files.isFileDownloaded("b"));
    EXPECT_FALSE(files.isFileUptoDate("a"));
    EXPECT_THAT(index(), HasSubstr(R"(lf="a" ts="3" md5="1")"));
}

TEST_F(FileLoaderTest, AFileUnlikeItsListingIsNotKept) {
    const std::string digest = md5("sound");
    struct Case {
        const char* body;
        std::string md5;
        const char* size;
        int32_t code;
    };
    // A digest is compared without regard to case, and one that is no digest is skipped. A size
    // counts on its own: 5 bytes against a listed 4 fail even without a digest. A wrong digest or
    // size is reported as CURLE_BAD_CONTENT_ENCODING.
    const Case cases[] = {
        {"sound", digest, "5", CURLE_OK},
        {"sound", StringUtil::toupper(digest), "", CURLE_OK},
        {"sound", "not a digest", "", CURLE_OK},
        {"spoilt", digest, "", CURLE_BAD_CONTENT_ENCODING},
        {"sound", "", "4", CURLE_BAD_CONTENT_ENCODING},
        {"soundly", digest, "5", CURLE_BAD_CONTENT_ENCODING},
    };
    for (const Case& file : cases) {
        // The brackets make a std::string first. Without them, body + ' ' would move the pointer
        // by 32 characters instead of joining text.
        SCOPED_TRACE(file.body + (' ' + file.md5) + ' ' + file.size);
        // The guard exists only for cases that should fail, and ends with its round of the loop.
        const std::optional<ExpectedError> failed =
            file.code == CURLE_OK ? std::nullopt
                                  : std::optional<ExpectedError>(std::in_place, "curl downloading failed");
        // Record and file both have to go, or the next case would meet what the last one left.
        files.removeFileFromCache("a");
        std::filesystem::remove(storage.path("a"));
        web.replace("/android/en/p1/a", WebResponse{file.body});
        // An empty size leaves the attribute out altogether, which is not the same as listing a
        // size of zero.
        const std::string size = *file.size ? formatText(R"( size="#0")", file.size) : "";
        setRemoteList(formatText(R"(<r><p name="p1"><f path="a" md5="#0"#1/></p></r>)", file.md5, size));
        files.loadFile("a", packages.getRemoteUrlForLocalFile("a"), handler);
        runFrame();
        EXPECT_EQ(last.code, file.code);
        EXPECT_EQ(files.isFileDownloaded("a"), file.code == CURLE_OK);
        EXPECT_EQ(std::filesystem::exists(storage.path("a")), file.code == CURLE_OK);
    }
}

TEST_F(FileLoaderTest, AKillDuringADownloadLeavesNothingPartialAndLosesNothing) {
    // The child runs this test afresh, with a sandbox of its own, and is told where to store its files.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The last argument, 0, means "do not overwrite". The child runs this line too, with a storage
    // folder of its own, and must keep the path it inherited from the parent.
    setenv("QUILLFEN_KILLED_STORAGE", storage.path().c_str(), 0);
    const auto downloadUntilKilled = [&] {
        struct ParentsStorage : RecordingHost {
            std::string getExternalFileDir() override { return std::string(getenv("QUILLFEN_KILLED_STORAGE")) + '/'; }
        } host;
        // The loader starts anew once the host names the parent's folder, so that both files are
        // stored there.
        files.initialize();
        load("whole");
        runFrame();
        // Four of the nine bytes of "file half" arrive, so the kill strikes with a file half
        // written.
        web.stallOnce("/f/half", 4);
        load("half");
        runFrame();
        // The record of the finished file has to be on disk before the kill, or the parent would
        // not find it.
        AsynchrFileWriter::getInstance()->flush();
        // No destructor runs after SIGKILL, so the child deletes its own two folders by hand.
        for (const TempFolder* folder : {&storage, &sandboxFolder})
            std::filesystem::remove_all(folder->path());
        raise(SIGKILL);
    };
    EXPECT_EXIT(downloadUntilKilled(), KilledBySignal(SIGKILL), "");
    unsetenv("QUILLFEN_KILLED_STORAGE");
    // The partial download sits under a temporary name; "half" itself does not exist until it is
    // complete.
    EXPECT_THAT(storage.files(), ElementsAre(kIndex, "half.0.tmp", "whole"));

    files.initialize();
    EXPECT_TRUE(files.isFileDownloaded("whole"));
    EXPECT_FALSE(files.isFileDownloaded("half"));
    load("half");
    runFrame();
    files.terminate();
    AsynchrFileWriter::getInstance()->flush();
    EXPECT_EQ(storage.read("half"), "file half");
    // The second download leaves no temporary file, not even the one from the killed process.
    EXPECT_THAT(storage.files(), ElementsAre(kIndex, "half", "whole"));
}

// "first" starts at once because the queue is idle, and the rest wait with the newest in front.
// Asking for a again moves it ahead of c and b, "gone" is taken out while it waits, and the second
// "first" joins the running transfer. Names asked for twice are fetched once and heard twice.
TEST_F(FileLoaderTest, AQueueTakesTheNewestFirst) {
    for (const char* name : {"first", "a", "b", "c", "a", "gone", "first"})
        enqueue(name);
    queue().removeLoadingByLocalFile("gone");
    runFrames();
    EXPECT_THAT(askedPaths(), ElementsAre("/f/first", "/f/a", "/f/c", "/f/b"));
    EXPECT_THAT(heard, ElementsAre("gone CANCELED", "first SUCCESS", "first SUCCESS", "a SUCCESS", "a SUCCESS",
                                   "c SUCCESS", "b SUCCESS"));
}

TEST_F(FileLoaderTest, AQueueGoesOnAfterACancellationButNotAfterAStop) {
    web.stallOnce("/f/a", 1);
    web.stallOnce("/f/c", 1);
    for (const char* name : {"a", "b", "c"})
        enqueue(name);
    runFrame();
    // Cancelling the running file moves the queue on to c, the newest one waiting.
    queue().removeLoadingByLocalFile("a");
    runFrame();
    // A stop ends the running c and drops the waiting b, which the server therefore never sees.
    queue().stopLoadingPendingFiles();
    runFrames();
    EXPECT_THAT(heard, ElementsAre("a CANCELED", "c CANCELED", "b CANCELED"));
    EXPECT_THAT(askedPaths(), ElementsAre("/f/a", "/f/c"));
}

TEST_F(FileLoaderTest, AQueueGoesOnWhenAnotherCallerCancelsItsFile) {
    web.stallOnce("/f/a", 1);
    for (const char* name : {"a", "b", "c"})
        enqueue(name);
    runFrame();
    // The cancellation goes to the loader, past the queue that started the file. The queue has to
    // learn of it and go on, or c and b would wait for ever.
    EXPECT_TRUE(files.removeLoadingByRemoteFile(urlOf("a")));
    runFrames();
    EXPECT_THAT(heard, ElementsAre("a CANCELED", "c SUCCESS", "b SUCCESS"));
    EXPECT_THAT(askedPaths(), ElementsAre("/f/a", "/f/c", "/f/b"));
}

// The start of a file that is cancelled before its start is heard is no news of the file that follows it.
TEST_F(FileLoaderTest, AQueueTellsAFileOnlyOfItsOwnProgress) {
    web.stallOnce("/f/a", 1);
    // Keyed by the name a listener was registered for, with the names its events carried as
    // values. An event delivered to the wrong listener would add a name to a set, and any news of
    // a would add a key.
    std::map<std::string, std::set<std::string>> told;
    for (const char* name : {"a", "b"})
        queue().loadFile(name, urlOf(name), handler,
                         {this, [&told, name](const FileLoaderEvent& event) { told[name].insert(event.localName); }});
    sandbox.settle();
    IMsgMgr::getInstance()->dispatchMessageQueue();
    queue().removeLoadingByLocalFile("a");
    runFrames();
    EXPECT_THAT(heard, ElementsAre("a CANCELED", "b SUCCESS"));
    EXPECT_THAT(told, ElementsAre(Pair("b", ElementsAre("b"))));
}

TEST_F(FileLoaderTest, ABatchReportsEachFileAndTheWhole) {
    const ExpectedError failed("curl downloading failed");
    std::vector<std::string> told;
    // The same function hears the single files and the whole. The format puts a space after the
    // event's name, so a batch with a failure ends as "DOWNLOAD_COMPLETE " and one without as
    // "DOWNLOAD_COMPLETE all".
    const auto tell = [&](const BatchLoaderEvent& event) {
        told.push_back(
            formatText("#0 #1#2", event.getName(), event.localFile, event.isAllFilesDownloadingSuccess ? "all" : ""));
    };
    BatchLoader batch;
    batch.registerEvent(BatchLoaderEvent::DOWNLOAD_COMPLETE, this, tell);
    web.once("/f/b", WebResponse{.status = WebResponse::kNotFound});
    for (const char* name : {"a", "b", "c"})
        batch.addFile(name, urlOf(name), {this, tell});
    EXPECT_TRUE(batch.startDownload());
    // Once started, a batch takes no more files.
    EXPECT_FALSE(batch.addFile("late"));
    runFrames();
    EXPECT_THAT(told, UnorderedElementsAre("LOAD_FILE_SUCCESS a", "LOAD_FILE_FAILED b", "LOAD_FILE_SUCCESS c",
                                           "DOWNLOAD_COMPLETE "));

    told.clear();
    batch.reset();
    batch.addFile("b", urlOf("b"), {this, tell});
    batch.startDownload();
    // A reset in mid-download silences the file under way and empties the batch, but keeps the
    // listener registered above. The start that follows has nothing to load and so completes at
    // once, with success.
    batch.reset();
    batch.startDownload();
    runFrames();
    EXPECT_THAT(told, ElementsAre("DOWNLOAD_COMPLETE all"));
}

TEST_F(FileLoaderTest, ABatchStepFillsItsSlotsAndReportsFailures) {
    const ExpectedError failed("curl downloading failed");
    setRemoteList("<r/>");
    web.replace("/android/*", WebResponse{"1234"});
    web.stallOnce("/android/en/a", 2);
    web.stallOnce("/android/en/b", 1);
    web.once("/android/en/d", WebResponse{.status = WebResponse::kNotFound});
    const auto step =
        ProgressBatchDownload::createATL({{"a", "b", "c", "d"}, LOADER_PRIORITY::High, false, 2}, "batch");
    // The loader advances with the frame and the step with its own update, so both are driven in
    // turn.
    const auto run = [&] {
        for (int frame = 0; frame < 12; ++frame) {
            runFrame();
            step->update(0.1f);
        }
    };
    step->begin();
    run();
    // Of 4 bytes each, a has 2 and b has 1, which makes 0.5 + 0.25 over four files. The two
    // stalled files take both slots, so c and d have not been asked for yet.
    EXPECT_FLOAT_EQ(step->getProgress(), 0.75f / 4);
    EXPECT_EQ(askedPaths().size(), 2);
    web.resume();
    run();
    // A failed file counts as dealt with: the step ends at full progress and names d among the
    // failures.
    EXPECT_TRUE(step->isEnded());
    EXPECT_EQ(step->getProgress(), 1);
    EXPECT_THAT(step->getFailedFiles(), ElementsAre("d"));
}

TEST_F(FileLoaderTest, AProviderFetchesItsPictureFromTheBuiltContent) {
    const StubbedUi ui;
    loadBuiltLists();
    EXPECT_EQ(TextureProviderMgr::getTextureProviderByPathDefault("configs/en_us.mo", "t"), nullptr) << "packed";
    ITextureProvider* provider = TextureProviderMgr::getTextureProviderByMapResPath("sprites/remote.png", "t");
    // The sprite's data file and its picture lead to one and the same provider.
    EXPECT_EQ(TextureProviderMgr::getTextureProviderBySpriteDataFile("sprites/remote.xml", "t"), provider);

    // The first request has no texture to give but starts the download, which the stop below then
    // cancels.
    EXPECT_EQ(provider->getTexture({}, 0), nullptr);
    files.getLoadingQueue(LOADER_PRIORITY::High)->stopLoadingPendingFiles();
    runFrames();
    EXPECT_EQ(provider->getTexture({}, 0), nullptr) << "a cancelled download starts again";
    runFrames();
    // A map's texture is made at once.
    ASSERT_TRUE(provider->isReady());
    EXPECT_NE(provider->getTexture({}, 0), nullptr);
    TextureProviderMgr::getInstance()->recycleUnusedTextures();
    // The texture must be available again after recycling, without another frame.
    EXPECT_NE(provider->getTexture({}, 0), nullptr);
    AsynchrFileWriter::getInstance()->flush();
    EXPECT_THAT(storage.read(kIndex), HasSubstr(md5(storage.read("sprites/remote.png"))));

    const ExpectedError missing("sandbox: no download"), failed("curl downloading failed");
    provider = TextureProviderMgr::getTextureProviderByPathDefault("none.png", "t");
    // Each attempt asks for the texture anew, but only the first one leads to a request; the count
    // below shows it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(provider->getTexture({}, 0), nullptr);
        runFrames();
    }
    EXPECT_EQ(missing.count(), 1) << "a failed one does not";
    // The manager is a singleton, so its providers are dropped before the stubbed interface goes
    // out of scope.
    TextureProviderMgr::getInstance()->terminate();
}

// The second listing of cards/1.png, in maps, changes neither digest, size nor package. A listing
// without a size is given -1, and an empty or missing path adds nothing, so looking up "" finds no
// entry.
TEST(Package, APathKeepsItsFirstListingAndOneWithoutPathIsLeftOut) {
    TiXmlDocument document;
    Package package;
    package.addFilesFromXmlPackageList(XmlRow(XmlUtil::parse(
        document,
        R"(<list><p name="cards"><f path="cards/1.png" md5="0123456789abcdef0123456789abcdef" size="42"/><f path=""/>)"
        R"(<f md5="b"/></p><p name="maps"><f path="cards/1.png" md5="c" size="7"/><f path="maps/2.png"/></p></list>)",
        "list")));
    const Package::FILE_INFO_tag* first = package.getFileInfo("cards/1.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->path, "cards/1.png");
    EXPECT_EQ(first->md5, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(first->size, 42);
    EXPECT_EQ(first->packageName, "cards");
    const Package::FILE_INFO_tag* second = package.getFileInfo("maps/2.png");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size, -1);
    EXPECT_EQ(second->packageName, "maps");
    EXPECT_FALSE(package.getFileInfo(""));
}

} // namespace
} // namespace qf
