/*
 * Pictures the card piece screen on its various pages through one factory, whose opener shows the
 * screen, taps the given widget and waits for the page.
 */
#include "game/activity/view/ScreenCardPiece.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

std::function<void(JourneyTest&)> pieceTab(std::string tab) {
    // Captures its own copy of the name, since the opener runs later.
    return [tab](JourneyTest& game) {
        game.open(ScreenId::CardPiece);
        game.wait(0.5F);
        // An empty name skips the tap.
        if (!tab.empty())
            game.tap(tab);
        game.wait(1);
    };
}

} // namespace

void addPieceSamples(Gallery& gallery) {
    gallery.add("ScreenCardPiece", pieceTab(""));
    gallery.add("ScreenCardPiece.heroes", pieceTab("m_BtnSortHero"));
    gallery.add("ScreenCardPiece.split", pieceTab("m_TabSplit"));
    gallery.add("ScreenCardPiece.artifactPieces", pieceTab("m_TabArtifactPieces"));
    gallery.add("ScreenCardPiece.artifacts", pieceTab("m_TabArtifacts"));
}

} // namespace qf
