/*
 * Checks that a large picture's texels are kept on disk after the first decode and read back while
 * the picture's bytes stay the same. The fixture serves a blue PNG as bg.png and gives the store a
 * folder of its own. readTexels decodes and keeps on the way, while find and keep reach the store
 * directly, so a test can plant other texels or damage the kept file and see which source the next
 * read used.
 */
#include "platform/engine/KeptTexels.h"

#include "base/StringUtil.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace qf {
namespace {

constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kGrey{90, 90, 90, 200};
/// Just large enough to be kept.
constexpr PixelSize kLarge{512, 512};

// Takes the data for Rgba, so it fits coloured pictures only; grey ones hold GreyAlpha texels.
Rgba firstTexel(const Texels& texels) {
    Rgba texel;
    std::memcpy(&texel, texels.data(), sizeof texel);
    return texel;
}

class KeptTexelsTest : public testing::Test {
protected:
    /// The one file in the folder, which a test may damage.
    std::filesystem::path keptFile() const {
        // Stays empty when the folder holds no file; the folder itself must exist by now, as the
        // iterator throws otherwise.
        std::filesystem::path found;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path("decoded")))
            found = entry.path();
        return found;
    }

    // Members are built in this order: the store needs the folder's path, and the served files
    // need the PNG's bytes.
    TempFolder m_folder;
    const KeptTexels m_kept{m_folder.path("decoded")};
    const std::string m_blue = pngOf(kLarge, kBlue);
    MemoryFiles m_files{{"bg.png", m_blue}};
};

TEST_F(KeptTexelsTest, ALargePictureIsDecodedOnceAndThenReadAsItWasKept) {
    const auto decoded = readTexels("bg.png", m_kept);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(firstTexel(*decoded), kBlue);

    // What was kept is read back, not decoded again: a kept texel changed behind its back shows.
    ASSERT_FALSE(keptFile().empty());
    auto kept = m_kept.find("bg.png", asBytes(m_blue));
    ASSERT_TRUE(kept);
    *static_cast<Rgba*>(kept->data()) = kGreen;
    // Texels read back are the reader's own: writing them leaves the kept file as it was.
    EXPECT_EQ(firstTexel(*m_kept.find("bg.png", asBytes(m_blue))), kBlue);
    // The PNG's bytes are still blue, so a green first texel from readTexels can only come from
    // the store.
    ASSERT_TRUE(m_kept.keep("bg.png", asBytes(m_blue), *kept));
    const auto again = readTexels("bg.png", m_kept);
    ASSERT_TRUE(again);
    EXPECT_EQ(firstTexel(*again), kGreen);
    EXPECT_EQ(again->size(), kLarge);
    EXPECT_EQ(std::memcmp(static_cast<const Rgba*>(again->data()) + 1, static_cast<const Rgba*>(decoded->data()) + 1,
                          decoded->dataSize() - sizeof(Rgba)),
              0);
}

TEST_F(KeptTexelsTest, AFileThatChangedIsDecodedAgainAndKeptAnew) {
    ASSERT_TRUE(readTexels("bg.png", m_kept));
    const std::string green = pngOf(kLarge, kGreen);
    m_files.add("bg.png", green);
    // The store knows the name, but its texels were kept for the blue bytes and must not be given
    // for the green ones.
    EXPECT_FALSE(m_kept.find("bg.png", asBytes(green)));
    const auto decoded = readTexels("bg.png", m_kept);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(firstTexel(*decoded), kGreen);
    EXPECT_TRUE(m_kept.find("bg.png", asBytes(green)));
}

TEST_F(KeptTexelsTest, AKeptFileCutShortOrTooLongIsTakenForMissingAndReplaced) {
    ASSERT_TRUE(readTexels("bg.png", m_kept));
    const auto whole = std::filesystem::file_size(keptFile());
    // Each size is set on a whole file, since the read in the round before has replaced the
    // damaged one.
    for (const auto size : {whole - 1, whole + 1, uintmax_t{10}, uintmax_t{0}}) {
        std::filesystem::resize_file(keptFile(), size);
        EXPECT_FALSE(m_kept.find("bg.png", asBytes(m_blue))) << size;
        const auto decoded = readTexels("bg.png", m_kept);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(firstTexel(*decoded), kBlue);
        EXPECT_EQ(std::filesystem::file_size(keptFile()), whole);
    }
}

TEST_F(KeptTexelsTest, KeepsGreyPicturesAsGreyAndLeavesSmallOnesAndAFolderlessStoreAlone) {
    const std::string glyphs = pngOf({1024, 1024}, kGrey);
    m_files.add("glyphs.png", glyphs);
    ASSERT_TRUE(readTexels("glyphs.png", m_kept));
    const auto kept = m_kept.find("glyphs.png", asBytes(glyphs));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->isGrey());

    const std::string small = pngOf({8, 8}, kBlue);
    m_files.add("icon.png", small);
    ASSERT_TRUE(readTexels("icon.png", m_kept));
    EXPECT_FALSE(m_kept.find("icon.png", asBytes(small)));

    // Without a folder nothing is kept or found, yet pictures still decode.
    const KeptTexels none;
    ASSERT_TRUE(readTexels("bg.png", none));
    EXPECT_FALSE(none.keep("bg.png", asBytes(m_blue), *readTexels("bg.png", none)));
    EXPECT_FALSE(none.find("bg.png", asBytes(m_blue)));
}

} // namespace
} // namespace qf
