/*
 * Takes pictures of the card mixing pages by walking the live screens: the hub tab, then a
 * formula's workshop, then the boxes that belong to it. The helpers build on one another, openTab
 * being the first step of openWorkshop and openWorkshop that of openResult, so a change to openTab
 * reaches every sample here.
 */
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgBoxMixReward.h"
#include "game/activity/view/ScreenActivity.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

void openTab(JourneyTest& game) {
    showHubTab(game, ActivityHubRules::TAB_ID::TAB_CARD_MIX, "m_PanelCardMix/PanelCardMixActivityItem/m_BtnMixMain");
}

/// The workshop of one of the open formulas.
void openWorkshop(JourneyTest& game, int line) {
    openTab(game);
    game.tap("m_PanelCardMix/PanelCardMixActivityItem[" + std::to_string(line) + "]/m_BtnMixMain");
    game.awaitScreen(ScreenId::CardMixMain);
    game.wait(1);
}

/// The revealed outcome of the first formula, as the workshop shows it; no mix is made, so that the player's cards
/// stay for the other pictures.
void openResult(JourneyTest& game, bool succeeds) {
    openWorkshop(game, 0);
    const MIX::ActFormula* formula = HandlerActivity::getInstance()->getCardMix().findFormula(0);
    // Without a first formula there is nothing to reveal, so the sample ends with the workshop on
    // screen and no box.
    if (!formula)
        return;
    constexpr int32_t kPhoenix = 2200;
    MsgBoxMixReward& box = *MsgBoxMixReward::getInstance();
    box.setupCard(formula->formula, kPhoenix, succeeds);
    box.showModal();
    settle(game, "MsgBoxMixReward/m_LblTitle");
}

} // namespace

void addCardMixSamples(Gallery& gallery) {
    gallery.add("ScreenActivity.cardmix", openTab);
    gallery.add("ScreenCardMixMain", [](JourneyTest& game) { openWorkshop(game, 0); });
    gallery.add("ScreenCardMixMain.filled", [](JourneyTest& game) {
        openWorkshop(game, 0);
        // The auto button comes first, and the short wait lets its effect show before the protect
        // button of item 0 is tapped.
        game.tap("m_PanelDown/m_BtnAuto");
        game.wait(0.2f);
        game.tap("m_GridList/PanelCardMixMainItem[0]/m_BtnProtect");
        game.wait(0.5f);
    });
    gallery.add("ScreenCardMixMain.hero", [](JourneyTest& game) { openWorkshop(game, 1); });
    gallery.add("MsgboxCardMixLucky", [](JourneyTest& game) {
        openWorkshop(game, 0);
        game.tap("m_PanelUp/m_BtnLuckyTicket");
        game.await("MsgboxCardMixLucky/m_TabBtn1");
        game.tap("MsgboxCardMixLucky/m_TabBtn1");
        game.wait(0.5f);
    });
    gallery.add("MsgBoxMixReward", [](JourneyTest& game) { openResult(game, true); });
    gallery.add("MsgBoxMixReward.failed", [](JourneyTest& game) { openResult(game, false); });
}

} // namespace qf
