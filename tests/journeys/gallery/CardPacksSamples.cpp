/*
 * Registers the samples of the card collection screen and of the card packs in the activity hub.
 * Most of them start from openCollections or openPacks and then tap their way on, pausing or
 * waiting for a named control before the picture. One preview instead sets its box up directly
 * from a list of card ids.
 */
#include "base/Translate.h"
#include "game/activity/view/MsgBoxCardCollectionAddPlanView.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/activity/view/ScreenCardCollection.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

// Starts from a screen that has m_BtnCollection and does not open one itself. It waits for the
// collect button as well as for the screen, because the gained sample taps that button straight
// afterwards.
void openCollections(JourneyTest& game) {
    game.tap("m_BtnCollection");
    game.awaitScreen(ScreenId::CardCollection);
    game.await("m_PanelCardCollect/m_BtnCollect");
    game.wait(1);
}

void openPacks(JourneyTest& game) {
    // The path names the first pack, which the preview sample reaches into, so at least one pack
    // must be on offer.
    showHubTab(game, ActivityHubRules::TAB_ID::TAB_CARD_PACK_1, "m_PanelCardPack/m_ListCardPack/CardPackItem[0]");
}

} // namespace

void addCardPacksSamples(Gallery& gallery) {
    gallery.add("ScreenCardCollection", openCollections);
    gallery.add("ScreenCardCollection.five_slots", [](JourneyTest& game) {
        openCollections(game);
        game.tap("m_Panel/m_GridList/CollectionHeadItem[2]/m_BtnCardHead");
        game.wait(1);
    });
    gallery.add("ScreenCardCollection.collected", [](JourneyTest& game) {
        openCollections(game);
        game.tap("m_Panel/m_GridList/CollectionHeadItem[0]/m_BtnCardHead");
        game.wait(0.5f);
        game.tap("m_PanelCardCollect/m_BtnCollect");
        game.await("m_PanelNewCard/m_BtnCardMiddle");
        // This picture comes 1.5 seconds after the new card's button appears, while the gained
        // sample waits 6.5 seconds from the same point.
        game.wait(1.5f);
    });
    // Its layer's actions played out, the gained card waits for a tap.
    gallery.add("ScreenCardCollection.gained", [](JourneyTest& game) {
        constexpr float kActionsSeconds = 6.5f;
        openCollections(game);
        game.tap("m_PanelCardCollect/m_BtnCollect");
        game.await("m_PanelNewCard/m_BtnCardMiddle");
        game.wait(kActionsSeconds);
    });
    gallery.add("MsgBoxCardCollectionAddPlanView", [](JourneyTest& game) {
        openCollections(game);
        game.tap("m_Panel/m_GridList/CollectionHeadItem[1]/m_BtnCardHead");
        game.wait(0.5f);
        game.tap("m_PanelCardItem/m_BtnViewProgress");
        game.await("MsgBoxCardCollectionAddPlanView/m_Panel0");
        game.wait(0.5f);
    });
    gallery.add("ScreenActivity.card_packs", openPacks);
    gallery.add("ScreenActivity.special_piece", [](JourneyTest& game) {
        showHubTab(game, ActivityHubRules::TAB_ID::TAB_EXCHANGE_CARD, "m_PanelExchangeCard/m_BtnExchange");
    });
    gallery.add("MsgBoxCardPackPreview", [](JourneyTest& game) {
        openPacks(game);
        game.tap("m_PanelCardPack/m_ListCardPack/CardPackItem[0]/m_BtnPreView");
        settle(game, "MsgBoxCardPackPreview/m_BtnClose");
    });
    gallery.add("MsgBoxCardPackPreview.cards", [](JourneyTest& game) {
        MsgBoxCardPackPreview* box = MsgBoxCardPackPreview::getInstance();
        // The preview is built from these seven card ids and a title, so it depends on no pack in
        // the hub.
        box->setupUi(std::vector<int32_t>{2100, 2200, 2300, 1800, 700, 400, 100}, tr("CARD_PACK_PREVIEW"));
        box->showModal();
        settle(game, "MsgBoxCardPackPreview/m_BtnClose");
    });
}

} // namespace qf
