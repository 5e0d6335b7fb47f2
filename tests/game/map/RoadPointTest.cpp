#include "game/map/view/RoadPoint.h"

#include "base/StringBuilder.h"
#include "game/maze/model/HandlerMaze.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ButtonParser.h"
#include "gui/layout/UiParser.h"
#include "tests/gui/GuiTest.h"

#include <tuple>

namespace qf {
namespace {

constexpr int32_t kMap = 1;
/// Longer than the star's wait before it flies, shorter than its flight.
constexpr float kStarInFlight = 0.9f;

MAP_AREA_tag areaOf(AreaType type, int32_t id, int32_t progress, int32_t flags = MAP_AREA_tag::Open) {
    MAP_AREA_tag area;
    area.id = id;
    area.type = type;
    area.progress = progress;
    area.flags = flags;
    return area;
}

/// One point of the sample map pages, alone on the screen.
class RoadPointTest : public GuiTest {
protected:
    RoadPointTest() {
        UiParser::getInstance()->addParser<ButtonParserTemplate<RoadPoint>>();
        point =
            load<RoadPoint>(R"(<Button id="point_3" implement_class="RoadPoint" template="ui/map/road_point.ui"/>)");
    }

    bool isShown(std::string_view path) { return point->bind(path)->isVisible(); }
    bool isStarFlying() {
        const auto* sparkle = point->bind<Sprite>("m_Button/m_Sprite");
        return isShown("m_Button/m_PicStar3") || sparkle->isVisible() || sparkle->isPlaying();
    }
    /// An ordinary area whose third star has just been won, with its star on the way.
    void flyThirdStar() {
        point->setupUi(kMap, areaOf(AreaType::Ordinary, 3, 4, MAP_AREA_tag::Open | MAP_AREA_tag::NewStar), true);
        driver.wait(kStarInFlight);
        ASSERT_TRUE(isShown("m_Button/m_PicStar3"));
    }

    RoadPoint* point = nullptr;
};

// Only an id whose first part is "maze" makes a maze entry; any other takes its kind from the layout's flag.
TEST_F(RoadPointTest, TheLayoutIdMakesAMazeEntryOnlyByItsFirstPart) {
    const std::tuple<const char*, AreaType, int32_t> cases[] = {
        {"maze_3", AreaType::Maze, 3},
        {"mazes_3", AreaType::Hidden, 3},
        {"maze2_1", AreaType::Hidden, 1},
        {"point_5", AreaType::Hidden, 5},
    };
    for (const auto& [id, kind, areaId] : cases) {
        SCOPED_TRACE(id);
        const auto* loaded =
            load<RoadPoint>(formatText(R"(<Button id="#0" implement_class="RoadPoint" template="ui/map/road_point.ui">)"
                                       R"(<dynamic_attr key="flag" type="int" value="2"/></Button>)",
                                       id));
        EXPECT_EQ(loaded->getKind(), kind);
        EXPECT_EQ(loaded->getAreaId(), areaId);
    }
}

// The number plate shows with the button, whether or not the point has a number to write on it.
TEST_F(RoadPointTest, ThePlateShowsWithTheButtonForEveryKind) {
    const std::pair<const char*, MAP_AREA_tag> cases[] = {
        {"an area passed", areaOf(AreaType::Ordinary, 3, 2)},
        {"a locked area", areaOf(AreaType::Ordinary, 3, 0, 0)},
        {"a hidden area", areaOf(AreaType::Hidden, 7, 1)},
        {"a maze", areaOf(AreaType::Maze, 1, 0, HandlerMaze::kKnown)},
    };
    for (const auto& [name, area] : cases) {
        SCOPED_TRACE(name);
        point->setupUi(kMap, area, false);
        EXPECT_TRUE(isShown("m_Button"));
        EXPECT_TRUE(isShown("m_Picture"));
    }
}

// The stars hidden, or the light put out, take the flying star and its sparkle with them.
TEST_F(RoadPointTest, HidingTheStarsOrTheLightTakesTheFlyingStarAway) {
    flyThirdStar();
    point->stopLight();
    EXPECT_FALSE(isShown("m_Button/m_PicStar3"));
    driver.wait(1);

    point->setupUi(kMap, areaOf(AreaType::Hidden, 3, 4, MAP_AREA_tag::Open | MAP_AREA_tag::NewStar), true);
    driver.wait(kStarInFlight);
    ASSERT_TRUE(isStarFlying());
    point->setVisible(false);
    EXPECT_FALSE(isStarFlying());
    EXPECT_FALSE(isShown("m_Button/m_PicStar0"));
}

// A map set up again while a hidden area opens greys the area again, as the opening began.
TEST_F(RoadPointTest, AHiddenAreaSetUpAgainWhileItOpensIsGreyAgain) {
    const MAP_AREA_tag opening = areaOf(AreaType::Hidden, 7, 1, MAP_AREA_tag::Open | MAP_AREA_tag::NewlyOpen);
    point->setupUi(kMap, opening, true);
    EXPECT_TRUE(point->isGrayed());
    // The page shows its points afresh before it sets them up.
    point->setVisible(false);
    point->setVisible(true);
    point->setupUi(kMap, areaOf(AreaType::Hidden, 7, 1), false);
    EXPECT_TRUE(point->isGrayed());
    EXPECT_TRUE(isShown("m_Button"));
    EXPECT_TRUE(point->hasWindowState(WINDOW_STATE_NO_TOUCH)) << "until it has opened";
}

} // namespace
} // namespace qf
