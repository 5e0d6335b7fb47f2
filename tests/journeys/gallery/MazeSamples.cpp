#include "game/maze/view/MsgBoxMazeEntry.h"
#include "game/maze/view/PanelMazePvP.h"
#include "game/maze/view/ScreenMaze.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

void showEntry(JourneyTest& game) {
    MsgBoxMazeEntry::open(1);
    game.wait(2);
}

} // namespace

void addMazeSamples(Gallery& gallery) {
    gallery.add("MsgBoxMazeEntry", showEntry);
    gallery.add("ScreenMaze", [](JourneyTest& game) {
        showEntry(game);
        game.tap("m_BtnEnter");
        game.awaitScreen(ScreenId::Maze);
    });
    gallery.add("ScreenMaze.rival", [](JourneyTest& game) {
        game.open(ScreenId::Maze);
        ScreenMaze::get().rivalPanel().show(EMazeChangeFlag::None,
                                            {.name = FixedText<32>("monster_1"), .heroDefId = 401, .level = 10});
    });
}

} // namespace qf
