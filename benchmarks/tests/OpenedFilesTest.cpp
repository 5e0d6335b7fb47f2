/*
 * Checks the listener against real files in a temporary folder, and the launch record by writing
 * it out and reading it back. The first test opens one file and reads it, then opens another
 * without reading, and looks at order, kind and frame. The second also feeds the reader damaged
 * text and a missing file, both of which must give nothing.
 */
#include "benchmarks/probe/OpenedFiles.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace qf {
namespace {

TEST(OpenedFiles, HearsOnlyWhatIsOpenedAfterItStartsWithEachFramesReadsAndMappings) {
    const TempFolder folder;
    const std::string read = folder.write("layouts/deep/Lobby.xml", "<Lobby/>");
    const std::string mapped = folder.write("decoded/theme.texels", "texels");
    // Made after the files are written, so that the writing itself is not heard.
    OpenedFiles opened({folder.path()});

    opened.hear(0);
    std::string text;
    // The unnamed stream is closed when this statement ends, so the opening and the read both come
    // before the next hear.
    std::getline(std::ifstream(read), text);
    opened.hear(2);
    {
        // Opened and closed without a read call, as a file that is only mapped would be, so
        // wasRead must stay false.
        const std::ifstream unread(mapped);
    }
    // The second file was opened after the last hear, yet its opening is expected under frame 2,
    // the latest frame told.
    const std::vector<Opening> openings = opened.take();

    // Finding the subfolders to hear opened each of them: none of that is the launch's.
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[0].path, read);
    EXPECT_TRUE(openings[0].wasRead);
    EXPECT_FALSE(openings[0].isFolder);
    EXPECT_EQ(openings[0].frame, 2u);
    EXPECT_EQ(openings[1].path, mapped);
    EXPECT_FALSE(openings[1].wasRead);
    EXPECT_EQ(openings[1].frame, 2u);
}

TEST(LaunchRecord, ComesBackAsWrittenAndADamagedOneIsRefused) {
    const TempFolder folder;
    // The space in the first path must survive a format of one opening a line, and frame 2 is the
    // last that three frames allow.
    const LaunchRecord record{.windowsByFrame = {12, 12, 40},
                              .waitsByFrame = {3, 5, 9},
                              .openings = {{.path = folder.path("a file.xml"), .wasRead = true, .frame = 0},
                                           {.path = folder.path("decoded"), .isFolder = true, .frame = 2}}};
    const std::string file = folder.path("launch");
    ASSERT_TRUE(writeRecord(file, record));

    const std::optional<LaunchRecord> back = readRecord(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->windowsByFrame, record.windowsByFrame);
    EXPECT_EQ(back->waitsByFrame, record.waitsByFrame);
    ASSERT_EQ(back->openings.size(), 2u);
    for (size_t at = 0; at < 2; ++at) {
        EXPECT_EQ(back->openings[at].path, record.openings[at].path);
        EXPECT_EQ(back->openings[at].isFolder, record.openings[at].isFolder);
        EXPECT_EQ(back->openings[at].wasRead, record.openings[at].wasRead);
        EXPECT_EQ(back->openings[at].frame, record.openings[at].frame);
    }

    // In turn: nothing at all, no openings, an opening in frame 2 when only 0 and 1 exist, a frame
    // that is no number, and waits for one frame of two.
    for (const char* damaged : {"", "12 40\n3 5\n", "12 40\n3 5\nr 2 /an/opening/after/the/last/frame\n",
                                "12\n3\nr x /no/frame\n", "12 40\n3\nr 0 /waits/for/one/frame/of/two\n"}) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(readRecord(folder.write("damaged", damaged)));
    }
    EXPECT_FALSE(readRecord(folder.path("missing")));
}

} // namespace
} // namespace qf
