/*
 * Registers samples of the deck editors for one and for three decks, and of the box that shows
 * another player's three decks. The editors are opened first and then given a setup, whereas the
 * opponent's box is filled first and then shown. The numbers in the setups are ids that have to
 * exist for the sandbox player, since the cards and heroes are looked up by them.
 */
#include "game/deck/view/PanelCommonThreeDeckView.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/deck/view/ScreenCommonThreeDeckEditor.h"
#include "game/role/model/HandlerRole.h"
#include "tests/journeys/WarCopySource.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

using Model = ThreeDeckSetup::DISPLAY_MODEL;

/// The veteran's: three groups of cards, with the first three heroes.
ThreeDeckSetup ownGroups(Model model, int firstGroup = 0) {
    return {.heroes = {1, 2, 3},
            .cards = {{1, 2, 3}, {4, 5}, {6, 7, 8, 9}},
            .artifacts = {{}, {}, {}},
            .model = model,
            .firstGroup = firstGroup};
}

void openThreeDecks(JourneyTest& game, const ThreeDeckSetup& setup) {
    game.open(ScreenId::CommonThreeDeckEditor);
    PanelCommonThreeDeckEditor::getInstance()->setupUi(setup);
}

void openOneDeck(JourneyTest& game, const CommonDeckSetup& setup) {
    game.open(ScreenId::CommonDeckEditor);
    PanelCommonDeckEditor::getInstance()->setupUi(setup);
}

/// Another player's groups, made of the veteran's own cards.
void showOpponent(ThreeDeckViewSetup::MODE_VIEW mode) {
    const int level = HandlerRole::getInstance()->getLevel();
    ThreeDeckViewSetup setup{.playerName = "Morwen <the Grey>", .mode = mode};
    const std::vector<std::vector<int64_t>> groups = {{1, 2, 3, 4, 5}, {6, 7}, {8, 9, 10}};
    // Heroes, cards and artifacts are parallel lists: each pass adds one entry to all three, so
    // index 1 stands for hero 2 with cards 6 and 7 and no artifacts.
    for (int hero = 1; const auto& group : groups) {
        // The references into the vectors are used only within their own pass, since the next
        // emplace_back may move the elements.
        HeroData& shown = setup.heroes.emplace_back();
        shown.initWithHeroInstId(hero++, level);
        auto& cards = setup.cards.emplace_back();
        for (const int64_t id : group) {
            // An id that cannot be loaded is left out, which shortens the group but keeps its
            // place in the list.
            if (CardData card; card.initWithCardInsId(id))
                cards.push_back(card);
        }
        setup.artifacts.emplace_back();
    }
    PanelCommonThreeDeckView& box = *PanelCommonThreeDeckView::getInstance();
    box.setupUi(std::move(setup));
    box.showModal();
}

} // namespace

void addDeckEditorsSamples(Gallery& gallery) {
    gallery.add("ScreenCommonDeckEditor",
                [](JourneyTest& game) { openOneDeck(game, {.hero = 1, .cards = {1, 2, 3}}); });
    // The faction war's copies of the heroes: one fallen and one hurt, each with its price.
    gallery.add("ScreenCommonDeckEditor.war", [](JourneyTest& game) {
        // The war source is made before the editor opens on kSource and lives to the end of this
        // lambda, so it is still there for the tap on the hero tab. Copy 2 is the fallen one and
        // copy 3 the hurt one; hero 1, who leads the deck, is in neither list.
        const WarCopySource war({.fallen = {{{false, 2}, 40}}, .hurt = {{{false, 3}, {2000, 12}}}});
        openOneDeck(game, {.source = WarCopySource::kSource, .hero = 1, .cards = {1, 3}});
        game.tap("m_TabHeroes");
        // The editor has drawn the copies; the picture needs no more of the mode.
    });
    gallery.add("ScreenCommonThreeDeckEditor",
                [](JourneyTest& game) { openThreeDecks(game, ownGroups(Model::Defence)); });
    // The group is counted from 0, so 2 starts the editor on the third one, with cards 6 to 9.
    gallery.add("ScreenCommonThreeDeckEditor.attack",
                [](JourneyTest& game) { openThreeDecks(game, ownGroups(Model::Attack, 2)); });
    gallery.add("ScreenCommonThreeDeckEditor.heroes", [](JourneyTest& game) {
        openThreeDecks(game, ownGroups(Model::Defence, 1));
        game.tap("m_TabHeroes");
    });
    gallery.add("ScreenCommonThreeDeckEditor.artifacts", [](JourneyTest& game) {
        openThreeDecks(game, ownGroups(Model::Attack));
        game.tap("m_PanelView/m_BtnEdit");
    });
    gallery.add("PanelCommonThreeDeckView", [](JourneyTest&) { showOpponent(ThreeDeckViewSetup::Defence); });
    gallery.add("PanelCommonThreeDeckView.artifacts", [](JourneyTest& game) {
        showOpponent(ThreeDeckViewSetup::Attack);
        game.tap("PanelCommonThreeDeckView/m_BtnView");
    });
}

} // namespace qf
