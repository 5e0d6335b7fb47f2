/*
 * Puts a maze board on a test screen and checks what a player would see of it: the token's walk,
 * the pictures on the cells and the end of event effects. The fixture loads maze 1 and records the
 * board's step, walk end and effect end events. The tests then start a walk or an effect, let time
 * pass through the driver and compare the counts and the windows with what should have happened by
 * then.
 */
#include "game/maze/view/PanelMazeMap.h"

#include "game/maze/view/MazeBlock.h"
#include "gui/controls/Picture.h"
#include "gui/layout/UiParser.h"
#include "gui/style/PieceInfo.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

using testing::ElementsAre;

// A picture without a piece gives an empty string, which is how the tests recognise a cell with
// nothing drawn on it.
std::string pieceOf(const Picture& picture) {
    return picture.getPieceInfo() ? picture.getPieceInfo()->getId() : std::string();
}

/// The sample maze's board: cells 0 to 4 run right along the bottom row, 5 to 8 left along the middle one.
class PanelMazeMapTest : public GuiTest {
protected:
    PanelMazeMapTest() {
        // The parser for MazeBlock is added before loadMap, which reads the layout that the blocks
        // come from.
        UiParser::getInstance()->addParser<PictureParserTemplate<MazeBlock>>();
        board = screen().createChild<PanelMazeMap>();
        board->setPortal({}, {960, 640, 0});
        info.mazeId = 1;
        // Index 40 lies far beyond the cells walked here; loading must succeed all the same.
        info.cells = {{3, static_cast<int16_t>(E_MAZE_CELL_TYPE::Chest1)}, {40, 6}};
        EXPECT_TRUE(board->loadMap(info));
        board->registerEvent(PanelMazeMapEvent::MOVMENT_STEP, &screen(),
                             [this] { steps.push_back(board->getCurIndex()); });
        board->registerEvent(PanelMazeMapEvent::MOVMENT_END, &screen(), [this] { ++ends; });
        board->registerEvent(PanelMazeMapEvent::SPECIAL_EFFECT_STOP, &screen(), [this] { ++effectsEnded; });
    }

    MazeBlock& block(int32_t index) {
        for (IWindow* child : board->getChildren()) {
            if (auto* cell = dynamic_cast<MazeBlock*>(child); cell && cell->getBlockIndex() == index)
                return *cell;
        }
        // A reference has to be returned, so a missing index fails the test and hands back a spare
        // block instead of a null.
        ADD_FAILURE() << "no block " << index;
        return *screen().createChild<MazeBlock>();
    }

    std::string figure() { return pieceOf(*get<Picture>("m_PanelChar/icon_maze_boy")); }

    PanelMazeMap* board = nullptr;
    MazeInfo info;
    std::vector<int32_t> steps;
    int ends = 0;
    int effectsEnded = 0;
};

TEST_F(PanelMazeMapTest, TheTokenWalksCellByCellAndIgnoresASecondWalk) {
    board->transTo(5);
    // transTo(5) jumps without a step event, so the recorded steps are those of this walk alone.
    // The walk to 8 comes while it is under way and is dropped.
    board->moveTo(2);
    board->moveTo(8);
    driver.wait(1.2f);
    EXPECT_THAT(steps, ElementsAre(4, 3, 2));
    // The last step and the end of the walk are separate events: cell 2 has been reported, but the
    // token is still moving.
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(board->isMoving());
    driver.wait(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(get("m_PanelChar")->getPosition(), board->getBlockPos(2));

    // Already there: it ends at once, without a step.
    board->moveTo(2);
    driver.wait(0.05f);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(steps.size(), 3);
}

TEST_F(PanelMazeMapTest, TheTokenFacesAlongThePathAndStandsAboveItsCell) {
    // Up from the bottom row, and then along the middle one to the left.
    board->transTo(4);
    board->moveTo(6);
    driver.wait(1.2f);
    // On cell 6 the path goes on to the left, so the figure has its second picture and is turned.
    // Only the cell it stands on is brightened; cell 5, passed on the way, is back to 1.
    EXPECT_EQ(figure(), "icon_maze_boy02");
    EXPECT_NE(get("m_PanelChar/icon_maze_boy")->getRotation(), Vector3{});
    EXPECT_EQ(block(6).getColorScale().x, 1.5f);
    EXPECT_EQ(block(5).getColorScale().x, 1);

    // From the start the path runs right, towards block 1.
    board->transTo(0);
    EXPECT_EQ(get("m_PanelChar/icon_maze_boy")->getRotation(), Vector3{});
    // The token sits directly after its cell among the children, so its place in the order has to
    // change whenever it changes cells.
    EXPECT_EQ(board->getChildIndex(get("m_PanelChar")), board->getChildIndex(&block(0)) + 1);
}

TEST_F(PanelMazeMapTest, AnotherVisitKeepsTheBoardAndLaysItsCellsAfresh) {
    EXPECT_EQ(pieceOf(block(3)), "icon_maze_chest1");
    MazeBlock* chest = &block(3);
    info.cells = {{4, static_cast<int16_t>(E_MAZE_CELL_TYPE::Random)}};
    EXPECT_TRUE(board->loadMap(info));
    // The same block object must survive the second load; only its picture is laid anew, and the
    // chest missing from the new cells disappears.
    EXPECT_EQ(&block(3), chest);
    EXPECT_EQ(pieceOf(block(3)), "");
    EXPECT_EQ(pieceOf(block(4)), "icon_maze_random");

    board->changeRoadPoint(4, E_MAZE_CELL_TYPE::Empty);
    EXPECT_EQ(pieceOf(block(4)), "");
    EXPECT_TRUE(block(4).getChildren().empty());
}

TEST_F(PanelMazeMapTest, AnEventWithoutAnEffectEndsAtOnce) {
    board->playMazeEventEffect(E_MAZE_EVENT::Gold);
    driver.wait(0.05f);
    EXPECT_EQ(effectsEnded, 1);
    board->playMazeEventEffect(E_MAZE_EVENT::Chest);
    driver.wait(0.05f);
    // The chest has an effect of its own, so the count must not move until that has played.
    EXPECT_EQ(effectsEnded, 1);
    driver.wait(3);
    EXPECT_EQ(effectsEnded, 2);
}

TEST_F(PanelMazeMapTest, AnEffectUnderWayEndsThoughTheSameMazeIsEnteredAgain) {
    board->playMazeEventEffect(E_MAZE_EVENT::Chest);
    driver.wait(0.1f);
    // Loading the maze again must not swallow the stop event, or a listener waiting for the effect
    // would wait for good.
    EXPECT_TRUE(board->loadMap(info));
    driver.wait(3);
    EXPECT_EQ(effectsEnded, 1);
}

TEST_F(PanelMazeMapTest, AMazeWhoseLayoutCannotBeReadIsTriedAgainAtTheNextEntry) {
    MazeInfo missing;
    missing.mazeId = 99;
    const ExpectedError noLayout("maze_map_99");
    EXPECT_FALSE(board->loadMap(missing));
    // The second failure must log its own error: a failed maze may not be remembered as the one
    // loaded.
    EXPECT_FALSE(board->loadMap(missing));
    EXPECT_EQ(noLayout.count(), 2);
    EXPECT_TRUE(board->loadMap(info));
    EXPECT_EQ(pieceOf(block(3)), "icon_maze_chest1");
}

} // namespace
} // namespace qf
