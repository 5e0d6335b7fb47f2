/*
 * Checks atomic replacement of files and whole-file reads against real files in a temporary
 * folder. The write tests compare both the contents and the listing of the folder, so a
 * half-written target and a leftover helper file would each show. The read tests put the same
 * contents through readWholeFile and readFileBytes, which have to agree, and the last test works
 * on a FileBytes buffer alone.
 */
#include "base/AtomicFile.h"

#include "tests/support/Matchers.h"
#include "tests/support/TempFolder.h"

#include <cstddef>
#include <cstdint>

namespace qf {
namespace {

using testing::ElementsAre;

TEST(AtomicFile, NothingShowsBeforeTheCommitAndWritersDoNotMix) {
    const TempFolder folder;
    const std::string path = folder.write("index", "old");
    {
        // Both writers aim at one path and take turns. "ne" and "w" must join into "new" with
        // nothing of the other writer between them, and the writer that is destroyed uncommitted
        // must neither touch the target nor leave a file in the listing.
        AtomicFile abandoned(path);
        AtomicFile finished(path);
        finished.write("ne");
        abandoned.write("half of something");
        finished.write("w");
        EXPECT_EQ(folder.read("index"), "old");
        EXPECT_TRUE(finished.commit());
        abandoned.write("more");
    }
    EXPECT_EQ(folder.read("index"), "new");
    EXPECT_THAT(folder.files(), ElementsAre("index"));
}

TEST(AtomicFile, FailureIsReportedAndLeavesNothingBehind) {
    const TempFolder folder;
    // Writing a file inside it makes "taken" a folder, which no commit can replace with a file.
    // The other target fails because its parent folder does not exist.
    folder.write("taken/file", "");
    EXPECT_FALSE(writeFileAtomically(folder.path("missing/file"), ""));
    EXPECT_FALSE(writeFileAtomically(folder.path("taken"), "a folder stands here"));
    EXPECT_EQ(readWholeFile(folder.path("taken")), std::nullopt);
    EXPECT_THAT(folder.files(), ElementsAre("taken/file"));
}

TEST(AtomicFile, AFileIsReadWholeWhateverItsSizeAndKind) {
    const TempFolder folder;
    constexpr size_t kBeyondOneRead = 200 * 1024 + 3;
    std::string large(kBeyondOneRead, 'x');
    // A last byte that differs from the rest makes a cut or shifted read visible.
    large.back() = 'y';
    for (const std::string& contents : {std::string(), std::string("a"), std::string("one line\n"), large}) {
        const std::string path = folder.write("file", contents);
        EXPECT_EQ(readWholeFile(path), contents) << contents.size() << " bytes";
        const std::optional<FileBytes> bytes = readFileBytes(path);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(bytes->view(), contents) << contents.size() << " bytes";
    }
    // A file that tells no size is read to its end all the same.
    const std::optional<std::string> status = readWholeFile("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_THAT(*status, testing::HasSubstr("VmHWM:"));
    const std::optional<FileBytes> statusBytes = readFileBytes("/proc/self/status");
    ASSERT_TRUE(statusBytes.has_value());
    EXPECT_THAT(std::string(statusBytes->view()), testing::HasSubstr("VmHWM:"));
    EXPECT_EQ(readWholeFile(folder.path("missing")), std::nullopt);
    EXPECT_FALSE(readFileBytes(folder.path("missing")).has_value());
    EXPECT_FALSE(readFileBytes(folder.path("")).has_value()) << "a folder";
}

/// Room grown for a read keeps what was read before it, and its start suits the arrays read in place.
TEST(AtomicFile, BytesKeepWhatWasReadAsTheirRoomGrows) {
    constexpr size_t kGrown = 200 * 1024;
    FileBytes bytes("read so far");
    const size_t kept = bytes.size();
    // The second argument is the count of bytes to carry over, 11 here. The size is the full
    // 204800 at once, so the last index may be written.
    char* room = bytes.makeRoom(kGrown, kept);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(room) % alignof(std::max_align_t), 0U);
    room[kGrown - 1] = 'z';
    EXPECT_EQ(bytes.size(), kGrown);
    EXPECT_EQ(bytes.view().substr(0, kept), "read so far");
    EXPECT_EQ(bytes.view().back(), 'z');
    bytes.shrink(kept);
    EXPECT_EQ(bytes.view(), "read so far");
}

} // namespace
} // namespace qf
