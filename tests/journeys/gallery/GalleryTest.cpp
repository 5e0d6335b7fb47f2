#include "tests/journeys/gallery/Gallery.h"

#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PanelModal.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/VykScreen.h"
#include "gui/core/UiSystem.h"

#include <fnmatch.h>

namespace qf {
namespace {

/// Long enough for a window's entrance to be over.
constexpr float kSettleSeconds = 1;
/// The entries are dealt out to this many tests, which CTest runs side by side.
constexpr int kShards = 4;

void addScreens(Gallery& gallery) {
    const ScreenMgr& screens = *ScreenMgr::getInstance();
    for (const ScreenId id : screens.getScreenIds()) {
        const std::string name = screens.getScreenById(id)->getRtti()->getClsName();
        EXPECT_NE(name, VykScreen::RTTI.getClsName()) << "screen " << static_cast<int>(id) << " lacks a QF_RTTI";
        gallery.add(name, [id](JourneyTest& game) { game.open(id); });
    }
}

void addBoxes(Gallery& gallery) {
    for (const auto& entry : MsgboxMgr::getInstance()->getTemplates()) {
        // A class whose boxes come from a pool has no single one to show.
        IWindow* box = entry->getBox();
        if (!box)
            continue;
        gallery.add(std::string(entry->getName()), [box](JourneyTest&) {
            if (auto* modal = dynamic_cast<PanelModal*>(box))
                modal->showModal();
            else
                UiSystem::getInstance()->showModalWindow(box);
        });
    }
}

class GalleryTest : public JourneyTest, public testing::WithParamInterface<int> {
protected:
    void closeEverything(ScreenId home) {
        HandlerCombat::getInstance()->cancelCombat();
        MsgboxMgr::getInstance()->reset();
        UiSystem::getInstance()->closeAllModalWindows();
        ScreenMgr::getInstance()->reset(home);
        awaitScreen(home);
    }
};

/// QUILLFEN_GALLERY='ScreenDeck*' picks entries by name; each shard shows every kShards-th of them.
TEST_P(GalleryTest, EveryScreenAndBoxOpensWithNothingMissing) {
    needsPixels = true;
    ASSERT_TRUE(launch());
    const ScreenId home = ScreenMgr::getInstance()->getCurScreenId();

    Gallery gallery;
    addScreens(gallery);
    addBoxes(gallery);
    addAllSamples(gallery);

    const char* pattern = std::getenv("QUILLFEN_GALLERY");
    int shown = 0;
    int index = 0;
    for (const auto& [name, open] : gallery.getEntries()) {
        if (index++ % kShards != GetParam() || (pattern && fnmatch(pattern, name.c_str(), 0) != 0))
            continue;
        SCOPED_TRACE(name);
        open(*this);
        wait(kSettleSeconds);
        driver().shot(QF_GALLERY_DIR "/" + name + ".png");
        closeEverything(home);
        ++shown;
    }
    if (!pattern)
        EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Shard, GalleryTest, testing::Range(0, kShards));

} // namespace

} // namespace qf
