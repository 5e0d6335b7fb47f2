/*
 * Samples the sell screens with items chosen, a sale awaiting its answer, or a filter applied.
 * openTab does the shared work: it opens the screen, switches the tab and ticks a run of items by
 * their index in the grid.
 */
#include "base/StringBuilder.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// The sell screen on a tab, with a few of its first items chosen.
void openTab(JourneyTest& game, std::string_view tab, std::string_view page, std::string_view item, int chosen,
             int first = 0) {
    game.open(ScreenId::Sell);
    game.tap(tab);
    game.wait(0.3f);
    // Indices count from 0. With first 1 and chosen 2 it taps items 1 and 2; with chosen 0 it taps
    // nothing. A path comes out as m_PanelCardSell/m_GridList/ButtonCardHead[0]/m_SelectAll.
    for (int index = first; index < first + chosen; ++index)
        game.tap(formatText("#0/m_GridList/#1[#2]/m_SelectAll", page, item, index));
    game.wait(0.3f);
}

} // namespace

void addSellSamples(Gallery& gallery) {
    gallery.add("ScreenSell.chosen",
                [](JourneyTest& game) { openTab(game, "m_TabCards", "m_PanelCardSell", "ButtonCardHead", 3); });
    // A valuable card asks before it goes.
    gallery.add("ScreenSell.asked", [](JourneyTest& game) {
        openTab(game, "m_TabCards", "m_PanelCardSell", "ButtonCardHead", 1);
        game.tap("m_PanelCardSell/m_Panel/m_BtnSell");
    });
    gallery.add("ScreenSell.heroes",
                [](JourneyTest& game) { openTab(game, "m_TabHeroes", "m_PanelHeroSell", "ButtonHeroHead", 1); });
    gallery.add("ScreenSell.gems", [](JourneyTest& game) {
        // The first is locked.
        openTab(game, "m_TabGems", "m_PanelGemSell", "ButtonGem", 2, 1);
    });
    // Gems of one star, counted in the list.
    gallery.add("ScreenSell.gemsOfAStar", [](JourneyTest& game) {
        // Nothing is ticked by hand, so the choice is left to the filter box.
        openTab(game, "m_TabGems", "m_PanelGemSell", "ButtonGem", 0);
        game.tap("m_BtnFilter");
        game.await("MsgBoxGemFilter");
        game.tap("MsgBoxGemFilter/m_TabBarStars/TabButton[0]");
        game.tap("MsgBoxGemFilter/m_BtnOK");
        game.wait(0.5f);
    });
    // Artifacts and materials use the same panel and item names as cards; only the tab differs.
    gallery.add("ScreenSell.artifacts",
                [](JourneyTest& game) { openTab(game, "m_TabArtifacts", "m_PanelCardSell", "ButtonCardHead", 1); });
    gallery.add("ScreenSell.materials",
                [](JourneyTest& game) { openTab(game, "m_TabMaterials", "m_PanelCardSell", "ButtonCardHead", 0); });
    gallery.add("ScreenSkillSell.chosen", [](JourneyTest& game) {
        // This is a screen of its own without the tabs, so openTab does not serve here.
        game.open(ScreenId::SkillSell);
        game.wait(0.5f);
        game.tap("m_PanelCardSell/m_GridList/ButtonCardHead[0]/m_SelectAll");
        game.wait(0.2f);
    });
}

} // namespace qf
