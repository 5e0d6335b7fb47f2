/*
 * Checks that the visible buttons of a list of screens keep their places when the device changes
 * shape. Each screen is opened through its gallery entry and left to rest, and a walk of its
 * window tree records one named rectangle for each visible button. The UI is then resized through
 * the shapes in turn, and each new walk must give the same list in the same order. The singleton
 * UiSystem carries the size from one step to the next, so the shape that comes last is the one the
 * next screen is first measured in.
 */
#include "base/StringBuilder.h"
#include "gui/controls/Button.h"
#include "gui/core/UiSystem.h"
#include "tests/journeys/gallery/Gallery.h"

#include <cmath>
#include <string>
#include <vector>

namespace qf {
namespace {

/// Where a control stands in the design area, to the unit.
struct Place {
    // Not necessarily unique: siblings without an id share a path, and then only their order in
    // the list and their edges tell them apart.
    std::string path;
    int left;
    int top;
    int right;
    int bottom;
    bool operator==(const Place&) const = default;
};

// Lets a failed comparison print places readably. Both horizontal edges come before the vertical
// ones, unlike the fields: left 10, top 20, right 50, bottom 40 prints as "10..50 x 20..40".
std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << formatText("#0 at #1..#2 x #3..#4", place.path, place.left, place.right, place.top, place.bottom);
}

// Recurses to the root first, so the outermost name leads. A window without an id goes by its
// class name: a Button with no id inside m_Panel ends in "m_Panel.Button".
std::string pathOf(const IWindow& window) {
    const std::string name = window.getId().empty() ? window.getRtti()->getClsName() : window.getId();
    return window.getParent() ? pathOf(*window.getParent()) + '.' + name : name;
}

void collectControls(IWindow& window, std::vector<Place>& found) {
    // Returning here drops the whole subtree, so a button that is itself visible under a hidden
    // parent is not recorded.
    if (!window.isVisible())
        return;
    // The cast also accepts classes derived from Button. Other windows are not recorded, but their
    // children are still walked.
    if (dynamic_cast<Button*>(&window)) {
        const Vector3 first = window.toScreen({});
        const Vector3 last = window.toScreen(window.getSize());
        // Rounding absorbs the small float differences that another scale brings: 99.9998 and
        // 100.0001 both give 100, where a plain cast would give 99 and 100.
        found.push_back({pathOf(window), static_cast<int>(std::lround(first.x)), static_cast<int>(std::lround(first.y)),
                         static_cast<int>(std::lround(last.x)), static_cast<int>(std::lround(last.y))});
    }
    for (IWindow* child : window.getChildren())
        collectControls(*child, found);
}

std::vector<Place> controlsOfTheScreen() {
    std::vector<Place> found;
    // The screen is dereferenced unchecked, so one must be open before this is called.
    collectControls(*UiSystem::getInstance()->getCurrentScreen(), found);
    return found;
}

struct Shape {
    const char* name;
    Vector3 size;
};
/// A tablet's, a tall phone's, and last the journey's own, which the device is given back.
constexpr Shape kShapes[]{{"4:3", {1024, 768, 0}}, {"19.5:9", {2340, 1080, 0}}, {"16:9", {1138, 640, 0}}};

class ScreenShapesJourney : public JourneyTest {};

/// The design area is centred on the device whatever its shape, and a screen's controls stand in it where their
/// layouts put them: a device of another shape shows more or less beside the area, and moves nothing within it.
TEST_F(ScreenShapesJourney, AScreensControlsStandWhereItsLayoutPutsThemAtEveryShape) {
    ASSERT_TRUE(launch());
    // Read before any gallery screen opens, since closeEverything needs the screen to go back to.
    const ScreenId home = ScreenMgr::getInstance()->getCurScreenId();
    Gallery gallery;
    addScreens(gallery);
    addAllSamples(gallery);
    constexpr const char* kScreens[]{"ScreenGemBackpack.card",
                                     "ScreenGemDraw",
                                     "ScreenGemUpgrade.materials",
                                     "ScreenWarHall",
                                     "ScreenWarChooseForce",
                                     "ScreenWarBattle",
                                     "ScreenTowerEntry",
                                     "ScreenSkyGate",
                                     "ScreenMagicBook",
                                     "ScreenMall",
                                     "ScreenBuyCardNHero",
                                     "ScreenPvpMain",
                                     "ScreenPvpRob",
                                     "ScreenMonoPoly",
                                     "ScreenMonoPolyLobby",
                                     "ScreenOreMap",
                                     "ScreenChampion",
                                     "ScreenEquipMateriaFlop",
                                     "ScreenCardSelect",
                                     "ScreenCardUpgrade",
                                     "ScreenCardEvolve",
                                     "ScreenArtifactUpgrade",
                                     "ScreenLobby",
                                     "ScreenCrusade",
                                     "ScreenMaze",
                                     "ScreenCombat",
                                     "ScreenLoading",
                                     "ScreenActivity",
                                     "ScreenSevenDay",
                                     "ScreenCardMixMain",
                                     "ScreenCardCollection",
                                     "ScreenCardPieceActivity",
                                     "ScreenLegionCopy",
                                     "ScreenLegionNewWarMilitary",
                                     "ScreenLegionNewWarSelectGroup",
                                     "ScreenMap",
                                     "ScreenDungeon",
                                     "ScreenSuperPvp",
                                     "ScreenSuperPvpRankList",
                                     "ScreenPvPLobby",
                                     "ScreenPvpGodsMain",
                                     "ScreenSell",
                                     "ScreenSkillSell",
                                     "ScreenHeroSelect",
                                     "ScreenHeroUpgrade",
                                     "ScreenCardsInfo",
                                     "ScreenCardViewSmall",
                                     "ScreenCommonVideo",
                                     "ScreenShopOverView",
                                     "ScreenLegionMgr"};
    UiSystem& ui = *UiSystem::getInstance();
    const Vector3 design = ui.getDesignSize();
    for (const char* name : kScreens) {
        SCOPED_TRACE(name);
        const auto entry = gallery.getEntries().find(name);
        // An unknown name ends the whole test here, before the end iterator could be dereferenced.
        ASSERT_NE(entry, gallery.getEntries().end());
        entry->second.open(*this);
        wait(kRestSeconds);
        const std::vector<Place> placed = controlsOfTheScreen();
        // Without this, a screen with no visible button would pass at every shape by comparing
        // empty lists.
        EXPECT_FALSE(placed.empty());
        for (const Shape& shape : kShapes) {
            ui.resize(shape.size, design);
            // An expectation, not an assertion: after a mismatch the loop must still reach the
            // last shape, and the screen must still be closed.
            EXPECT_EQ(controlsOfTheScreen(), placed) << "on a screen of " << shape.name;
        }
        closeEverything(*this, home);
        // An entry may have no restore step, and one that exists runs only after its screen is
        // closed.
        if (entry->second.restore)
            entry->second.restore(*this);
    }
}

} // namespace
} // namespace qf
