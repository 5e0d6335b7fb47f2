#include "game/deck/view/PanelDeckEditor.h"
#include "game/deck/view/PanelDeckEvent.h"
#include "game/deck/view/PanelDeckView.h"
#include "game/deck/view/ScreenDeck.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// The screen keeps its mode between visits: each sample begins with the view of the current deck.
PanelDeck& openDeck(JourneyTest& game) {
    game.open(ScreenId::Deck);
    PanelDeck& deck = ScreenMgr::getInstance()->getScreen<ScreenDeck>()->panel();
    deck.getView().dispatchEvent(PanelDeckEvent::SHOW_VIEW_CARD);
    game.wait(1);
    return deck;
}

void openEditor(JourneyTest& game, const PanelDeckEvent::Name& mode) {
    openDeck(game).getView().dispatchEvent(mode);
    game.wait(1);
}

} // namespace

void addDeckSamples(Gallery& gallery) {
    gallery.add("ScreenDeck.artifacts", [](JourneyTest& game) {
        openDeck(game);
        game.tap("m_BtnView");
    });
    // A deck with free places, and places that later levels open.
    gallery.add("ScreenDeck.second", [](JourneyTest& game) {
        openDeck(game);
        game.tap("m_Tab2");
    });
    gallery.add("ScreenDeck.editor", [](JourneyTest& game) { openEditor(game, PanelDeckEvent::SHOW_EDITOR_CARD); });
    gallery.add("ScreenDeck.editorArtifacts",
                [](JourneyTest& game) { openEditor(game, PanelDeckEvent::SHOW_EDITOR_ARTIFACT); });
    gallery.add("ScreenDeck.editorHeroes", [](JourneyTest& game) {
        openEditor(game, PanelDeckEvent::SHOW_EDITOR_CARD);
        game.tap("m_TabHeroes");
    });
    // Leaving a changed deck asks whether to save it.
    gallery.add("ScreenDeck.leaving", [](JourneyTest& game) {
        openEditor(game, PanelDeckEvent::SHOW_EDITOR_CARD);
        game.tap("m_ScrollCards/ButtonCardHead[2]/m_SelectAll");
        game.tap("m_ScrollCards/ButtonCardHead[3]/m_SelectAll");
        game.tap("m_TitleBar/m_BtnReturn");
    });
}

} // namespace qf
