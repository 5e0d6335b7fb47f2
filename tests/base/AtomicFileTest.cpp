#include "base/AtomicFile.h"

#include "tests/support/Matchers.h"
#include "tests/support/TempFolder.h"

namespace qf {
namespace {

using testing::ElementsAre;

TEST(AtomicFile, NothingShowsBeforeTheCommitAndWritersDoNotMix) {
    const TempFolder folder;
    const std::string path = folder.write("index", "old");
    {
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
    folder.write("taken/file", "");
    EXPECT_FALSE(writeFileAtomically(folder.path("missing/file"), ""));
    EXPECT_FALSE(writeFileAtomically(folder.path("taken"), "a folder stands here"));
    EXPECT_EQ(readWholeFile(folder.path("taken")), std::nullopt);
    EXPECT_THAT(folder.files(), ElementsAre("taken/file"));
}

} // namespace
} // namespace qf
