/*
 * Registers the maze's entry box and the maze screen with its panels with the gallery. Entries
 * inside the maze go through enterMaze and then call a panel directly, so no move has to be played
 * to reach that state.
 */
#include "game/maze/view/MazeDice.h"
#include "game/maze/view/MsgBoxMazeEntry.h"
#include "game/maze/view/PanelMazeDice.h"
#include "game/maze/view/PanelMazePvP.h"
#include "game/maze/view/PanelMazeSelectBox.h"
#include "game/maze/view/ScreenMaze.h"
#include "gui/animation/Mesh.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

void showEntry(JourneyTest& game) {
    MsgBoxMazeEntry::open(1);
    game.wait(2);
}

// Enters the way a player does, through the entry box and its button, and returns once the maze is
// the current screen.
void enterMaze(JourneyTest& game) {
    showEntry(game);
    game.tap("m_BtnEnter");
    game.awaitScreen(ScreenId::Maze);
}

} // namespace

void addMazeSamples(Gallery& gallery) {
    gallery.add("MsgBoxMazeEntry", showEntry);
    gallery.add("ScreenMaze", enterMaze);
    gallery.add("ScreenMaze.rival", [](JourneyTest& game) {
        enterMaze(game);
        ScreenMaze::get().rivalPanel().show(EMazeChangeFlag::None,
                                            {.name = FixedText<32>("monster_1"), .heroDefId = 401, .level = 10});
    });
    // The highest chest that can still be raised, with the note on its draws.
    gallery.add("ScreenMaze.chest", [](JourneyTest& game) {
        enterMaze(game);
        ScreenMaze::get().chestChoice().show(3, 4);
    });
    gallery.add("ScreenMaze.dice", [](JourneyTest& game) {
        enterMaze(game);
        ScreenMaze::get().diceChoice().show();
    });
    // A landed die, which the playback shows only for a moment.
    gallery.add("ScreenMaze.die", [](JourneyTest& game) {
        enterMaze(game);
        // Poses the screen's own mesh without a roll. The rotation is set before the mesh becomes
        // visible, so it does not appear in an earlier pose.
        auto* die = ScreenMaze::get().panel().bind<Mesh>("m_Mesh0");
        die->setRotation(MazeDice::rotationOf(2));
        die->setVisible(true);
    });
}

} // namespace qf
