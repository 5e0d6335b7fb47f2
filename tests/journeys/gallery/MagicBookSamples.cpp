/*
 * Registers the magic book's screen and its boxes with the gallery. Each entry opens the book
 * through openBook, and all but the plain one then tap a button on it. Entries whose tap brings up
 * new content await a widget in it before the closing rest.
 */
#include "game/common/view/ScreenMgr.h"
#include "game/tower/view/MsgBoxMagicBookDetail.h"
#include "game/tower/view/MsgBoxMagicBookExchange.h"
#include "game/tower/view/MsgBoxMagicBookSearch.h"
#include "game/tower/view/ScreenMagicBook.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

// Returns as soon as the first skill row is there, without a rest, so each caller adds its own.
void openBook(JourneyTest& game) {
    game.open(ScreenId::MagicBook);
    game.await("PanelMagicBookSkillItem[0]");
}

} // namespace

void addMagicBookSamples(Gallery& gallery) {
    gallery.add("ScreenMagicBook", [](JourneyTest& game) {
        openBook(game);
        game.wait(kRestSeconds);
    });
    gallery.add("ScreenMagicBook.stars", [](JourneyTest& game) {
        openBook(game);
        game.tap("m_ToggleButton");
        game.wait(kRestSeconds);
    });
    gallery.add("ScreenMagicBook.recommend", [](JourneyTest& game) {
        openBook(game);
        game.wait(kRestSeconds);
        game.tap("m_BtnRecommend");
        // Waits for the fourth card head, as the index counts from zero.
        game.await("ButtonCardHeadEx[3]");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxMagicBookDetail", [](JourneyTest& game) {
        openBook(game);
        game.tap("m_BtnDetail");
        game.await("MsgBoxMagicBookDetail/m_PanelCards/m_BtnCardHead3");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxMagicBookExchange", [](JourneyTest& game) {
        openBook(game);
        game.tap("m_BtnExchange");
        game.await("MsgBoxMagicBookExchange/PanelMagicBookExchangeItem[2]");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxMagicBookSearch", [](JourneyTest& game) {
        openBook(game);
        game.tap("m_BtnSearch");
        // The book has a button of the same name, so the path needs the box's name to prove that
        // the box is open.
        game.await("MsgBoxMagicBookSearch/m_BtnSearch");
        game.wait(kRestSeconds);
    });
}

} // namespace qf
