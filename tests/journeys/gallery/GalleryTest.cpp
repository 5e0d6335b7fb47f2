#include "tests/journeys/gallery/Gallery.h"

#include "base/StringBuilder.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PanelModal.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/VykScreen.h"
#include "gui/core/UiSystem.h"
#include "tests/journeys/LayoutChecks.h"

#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qf {
namespace {

/// Long enough for a window's entrance to be over.
constexpr float kSettleSeconds = 1;
/// The entries are dealt out to this many tests a shape, which CTest runs side by side.
constexpr int kShards = 16;

/// Every layout must fit the narrowest screen, a tablet's, and the widest, a tall phone's. A shape's pictures go to
/// its own folder.
struct Shape {
    const char* name;
    PixelSize size;
};
constexpr Shape kWide{"16x9", {1138, 640}};
constexpr Shape kTablet{"4x3", {1024, 768}};
constexpr Shape kTall{"19.5x9", {2340, 1080}};

/// The entries whose figures are held to the size of the game's smallest: the decks' screens and boxes, whose places
/// show cards at half size. Others join as their small figures are mended.
constexpr std::array kReadableFigures{"ScreenDeck*",
                                      "ScreenProtectPieceDeck*",
                                      "ScreenCommonDeckEditor*",
                                      "ScreenCommonThreeDeckEditor*",
                                      "PanelCommonThreeDeckView*",
                                      "ScreenCardMix*",
                                      "MsgBoxMixReward*",
                                      "MsgboxCardMixLucky*"};

bool keepsFiguresReadable(const std::string& name) {
    return std::ranges::any_of(kReadableFigures,
                               [&](const char* pattern) { return fnmatch(pattern, name.c_str(), 0) == 0; });
}

class GalleryTest : public JourneyTest, public testing::WithParamInterface<std::tuple<Shape, int>> {};

constexpr unsigned kFaceSeed = 1;

/// QUILLFEN_GALLERY='ScreenDeck*' picks entries by name; each shard shows every kShards-th of them.
TEST_P(GalleryTest, EveryScreenAndBoxOpensWithNothingMissing) {
    const auto [shape, shard] = GetParam();
    needsPixels = true;
    deviceSize = shape.size;
    ASSERT_TRUE(launch());
    const ScreenId home = ScreenMgr::getInstance()->getCurScreenId();

    Gallery gallery;
    addScreens(gallery);
    addBoxes(gallery);
    addAllSamples(gallery);

    const char* pattern = std::getenv("QUILLFEN_GALLERY");
    int shown = 0;
    int index = 0;
    for (const auto& [name, entry] : gallery.getEntries()) {
        if (index++ % kShards != shard || (pattern && fnmatch(pattern, name.c_str(), 0) != 0))
            continue;
        SCOPED_TRACE(name);
        // An answer that an earlier face asked for may have shown its box since.
        if (UiSystem::getInstance()->isModalWindowShowing())
            closeEverything(*this, home);
        // Each face starts from the same draws, as each test does, so that its particles and tips look the same
        // whichever faces come before it in its shard.
        std::srand(kFaceSeed);
        entry.open(*this);
        wait(kSettleSeconds);
        EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty()) << "a layout that does not fit the shape";
        EXPECT_THAT(layout_checks::findFaintTexts([this] { return driver().frame(); }), testing::IsEmpty())
            << "a text that is hard to read";
        EXPECT_THAT(layout_checks::findEntriesOverArt([this] { return driver().frame(); }), testing::IsEmpty())
            << "an entry of the lobby over another's picture";
        if (keepsFiguresReadable(name))
            EXPECT_THAT(layout_checks::findAllSmallFigures(), testing::IsEmpty()) << "a figure too small to read";
        driver().shot(formatText(QF_GALLERY_DIR "/#0/#1.png", shape.name, name));
        closeEverything(*this, home);
        if (entry.restore)
            entry.restore(*this);
        ++shown;
    }
    if (!pattern)
        EXPECT_GT(shown, 0);
}

std::string nameOf(const testing::TestParamInfo<GalleryTest::ParamType>& info) {
    std::string shape = std::get<Shape>(info.param).name;
    std::ranges::replace(shape, '.', '_');
    return formatText("At#0_#1", shape, std::get<int>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Shard, GalleryTest,
                         testing::Combine(testing::Values(kWide, kTablet, kTall), testing::Range(0, kShards)), nameOf);

} // namespace

} // namespace qf
