/*
 * Checks where FileUtil_Engine finds a file, given a package, which is a folder or an archive, and
 * a writable folder that goes before it. Each test lays out files in a temporary folder, mounts
 * them and reads by relative path. What the writable folder holds is remembered, so the engine has
 * to be told through FileChanges of files that are renamed or removed. Mounting again drops what
 * was remembered, and may happen while another thread reads.
 */
#include "base/FileChanges.h"
#include "platform/engine/FileUtil_Engine.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace qf {
namespace {

class FileUtilTest : public testing::Test {
protected:
    // The instance is shared by the whole program, so no test leaves its own behind.
    ~FileUtilTest() override { IFileUtil::setInstance(nullptr); }

    static std::string read(std::string_view path) {
        // Stays in place when nothing is read, which tells a missing file from an empty one.
        std::string text = "(missing)";
        IFileUtil::getInstance()->readFileIntoString(text, path);
        return text;
    }

    TempFolder m_folder;
    FileUtil_Engine& m_files = *FileUtil_Engine::getInstance();
};

TEST_F(FileUtilTest, PrefersAWrittenFileToAPackagedOne) {
    // The length is given because the text would otherwise end at its zero byte.
    const std::string binary("a\0b", 3);
    m_folder.write("package/ui/binary", binary);
    m_folder.write("package/empty", "");
    const std::string packaged = m_folder.write("package/both", "packaged");
    m_folder.write("data/both", "written");
    m_files.mount(m_folder.path("package"), m_folder.path("data"));

    EXPECT_EQ(read("ui/binary"), binary);
    EXPECT_EQ(read("empty"), "");
    EXPECT_EQ(read("both"), "written");
    // The path that write returned names the packaged file itself, so the written one does not
    // take its place.
    EXPECT_EQ(read(packaged), "packaged");
    EXPECT_EQ(read("ui"), "(missing)");
    EXPECT_EQ(read("absent"), "(missing)");
    EXPECT_EQ(m_files.getWritablePath(), m_folder.path("data/"));
}

TEST_F(FileUtilTest, SeesEachChangeTheGameMakesInTheWritableFolderAtTheNextRead) {
    m_folder.write("package/layout.xml", "packaged");
    m_folder.write("package/ui/box.xml", "packaged box");
    m_folder.write("update/layout.xml", "updated");
    m_files.mount(m_folder.path("package"), m_folder.path("data"));
    // Reads by the other way in, so that text and stream can be held to the same answer after a
    // change.
    const auto stream = [](std::string_view path) {
        const auto bytes = IFileUtil::getInstance()->readFileIntoStream(path);
        return bytes ? std::string(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize()) : "(missing)";
    };
    // These reads come before the changes on purpose: the engine has now looked in the folders,
    // and an answer kept from here would show as stale below.
    EXPECT_EQ(read("layout.xml"), "packaged");
    EXPECT_EQ(read("ui/box.xml"), "packaged box");
    EXPECT_EQ(read("new/deeper/file"), "(missing)");

    // Written as the game writes, into folders already looked in and into ones that were not there.
    m_folder.write("data/layout.xml", "downloaded");
    m_folder.write("data/ui/box.xml", "downloaded box");
    m_folder.write("data/new/deeper/file", "new");
    EXPECT_EQ(read("layout.xml"), "downloaded");
    EXPECT_EQ(stream("layout.xml"), "downloaded");
    EXPECT_EQ(read("ui/box.xml"), "downloaded box");
    EXPECT_EQ(read("new/deeper/file"), "new");
    EXPECT_TRUE(m_files.isFileExist("new/deeper/file"));
    m_folder.write("data/layout.xml", "downloaded again, longer");
    EXPECT_EQ(read("layout.xml"), "downloaded again, longer");

    const std::string renamed = m_folder.path("data/renamed.xml");
    std::filesystem::rename(m_folder.path("data/layout.xml"), renamed);
    // The rename went straight to the disk, so the engine learns of it here. With the written file
    // gone from its old name, the packaged one is seen again.
    FileChanges::tellRenamed(m_folder.path("data/layout.xml"), renamed);
    EXPECT_EQ(read("layout.xml"), "packaged");
    EXPECT_EQ(read("renamed.xml"), "downloaded again, longer");

    std::filesystem::remove(renamed);
    FileChanges::tellRemoved(renamed);
    std::filesystem::remove_all(m_folder.path("data/new"));
    // Telling of the folder is enough for the file two levels below it.
    FileChanges::tellRemoved(m_folder.path("data/new"));
    EXPECT_EQ(read("renamed.xml"), "(missing)");
    EXPECT_EQ(read("new/deeper/file"), "(missing)");
    EXPECT_FALSE(m_files.isFileExist("new/deeper/file"));

    std::filesystem::remove(m_folder.path("data/ui/box.xml"));
    std::filesystem::create_directories(m_folder.path("data/ui/box.xml"));
    EXPECT_EQ(read("ui/box.xml"), "packaged box") << "a folder in the way is passed over";

    // The written layout.xml was renamed and removed above, so the answer comes from the new
    // package.
    m_files.mount(m_folder.path("update"), m_folder.path("data"));
    EXPECT_EQ(read("layout.xml"), "updated");
    EXPECT_EQ(stream("layout.xml"), "updated");
    EXPECT_EQ(read("absent.xml"), "(missing)");
}

TEST_F(FileUtilTest, LooksInAWritableFolderOnceAndThenByWhatTheGameTells) {
    m_folder.write("package/configs/a.xml", "packaged");
    m_folder.write("data/configs/b.xml", "written");
    m_files.mount(m_folder.path("package"), m_folder.path("data"));
    // This read makes the engine look in data/configs, which at this point holds b.xml alone.
    EXPECT_EQ(read("configs/a.xml"), "packaged");

    // A file put there by someone else is not looked for: that is what makes a name that is not there cost nothing.
    std::filesystem::copy_file(m_folder.path("data/configs/b.xml"), m_folder.path("data/configs/a.xml"));
    EXPECT_EQ(read("configs/a.xml"), "packaged");
    EXPECT_EQ(read("configs/b.xml"), "written");
    // A path spelled otherwise than plainly is looked for on the disk as before.
    for (const char* path : {"configs/./a.xml", "configs//a.xml", "configs/../configs/a.xml"})
        EXPECT_EQ(read(path), "written") << path;
    // Mounting again lists the folder afresh.
    m_files.mount(m_folder.path("package"), m_folder.path("data"));
    // The same path gave "packaged" before, and the copy on the disk has not changed since.
    EXPECT_EQ(read("configs/a.xml"), "written");
}

TEST_F(FileUtilTest, AThreadThatReadsWhileAnotherMountsSeesTheOldFoldersOrTheNew) {
    constexpr int kMounts = 200;
    m_folder.write("old/file", "old");
    m_folder.write("new/file", "new");
    // Mounted before the reader starts, so there is no moment at which the file may rightly be
    // missing.
    m_files.mount(m_folder.path("old"), "");
    std::atomic<bool> done = false;
    std::thread reader([&] {
        while (!done) {
            // A read caught between two mounts would give "(missing)" or something else, and
            // either is a failure.
            const std::string text = read("file");
            if (text != "old" && text != "new")
                ADD_FAILURE() << text;
        }
    });
    for (int mount = 0; mount < kMounts; ++mount)
        m_files.mount(m_folder.path(mount % 2 == 0 ? "new" : "old"), "");
    // The reader must be told and joined before the test returns: it uses locals by reference, and
    // destroying a thread that is not joined ends the program.
    done = true;
    reader.join();
}

TEST_F(FileUtilTest, ReadsAPackageThatIsAnArchive) {
    const std::string archivePath = m_folder.path("game.zip");
    zipFile archive = zipOpen(archivePath.c_str(), APPEND_STATUS_CREATE);
    // Level 0 stores the bytes as they are within the deflate stream, so the word "zipped" can be
    // found in the archive below.
    zipOpenNewFileInZip(archive, "assets/a.txt", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 0);
    zipWriteInFileInZip(archive, "zipped", 6);
    zipCloseFileInZip(archive);
    zipClose(archive, nullptr);
    m_files.mount(archivePath, "");

    // Asked for without "assets/", the folder within the archive that holds the packaged files.
    EXPECT_EQ(read("a.txt"), "zipped");
    EXPECT_TRUE(m_files.isFileExist("a.txt"));
    EXPECT_FALSE(m_files.isFileExist("b.txt"));

    std::string damaged = m_folder.read("game.zip");
    // Changes one byte of the content and leaves the archive's structure whole, so what no longer
    // fits is the checksum stored for the file.
    damaged[damaged.find("zipped")] = 'Z';
    EXPECT_FALSE(m_files.getFileDataFromZip(m_folder.write("damaged.zip", damaged), "assets/a.txt"));
    EXPECT_FALSE(m_files.getFileDataFromZip(m_folder.write("text.zip", "no archive"), "assets/a.txt"));
}

} // namespace
} // namespace qf
