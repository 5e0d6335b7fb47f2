/*
 * Samples profile, help, level and purchase boxes, mostly by calling their singletons directly
 * with fixed values instead of tapping through the game. The boxes keep their state between
 * samples, so each opener chooses its own tab or contents. Some boxes are filled before they are
 * shown and others after, and a few need only setupUi.
 */
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/common/view/MsgBoxFunctionUnlock.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/lobby/view/MsgBoxGenderSelection.h"
#include "game/role/view/MsgBoxLevelUp.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "game/shop/view/MsgBoxBuyPiece.h"
#include "game/shop/view/MsgBoxSelectPvpGodsCard.h"
#include "game/social/view/MsgBoxRoleInfo.h"
#include "protocol/records/Formation.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

// Fills the player box by hand, with no request for the rival's data. The box gets its id and view
// first, is shown, and only then receives the hero and the eight cards.
void showRival(JourneyTest&) {
    PlayerCombatDataEx4 side;
    side.name = "Brannoch";
    side.heroDefId = 603;
    side.level = 42;
    side.power = 18'450;
    for (const int defId : {710, 2108, 505, 410, 1806, 2610, 3205, 110})
        side.cards.push_back({.cardDefId = defId});
    MsgBoxPlayerInfo* box = MsgBoxPlayerInfo::getInstance()->setupId(7, MsgBoxPlayerInfo::VIEW_TOWER_RANK);
    box->showModal();
    box->showPlayer(12, 3'400, side);
}

} // namespace

void addProfileSamples(Gallery& gallery) {
    gallery.add("MsgBoxPlayerInfo", showRival);
    gallery.add("MsgBoxRoleInfo.equipment", [](JourneyTest&) {
        MsgBoxRoleInfo::getInstance()->selectTab(MsgBoxRoleInfo::EquipmentTab);
        MsgBoxRoleInfo::getInstance()->showModal();
    });
    // The name box stands over the profile box, which stays open beneath it.
    gallery.add("MsgBoxEnterName.overProfile", [](JourneyTest& game) {
        // The equipment sample selects another tab on this same singleton, so the tab is chosen
        // again here.
        MsgBoxRoleInfo::getInstance()->selectTab(MsgBoxRoleInfo::ProfileTab);
        MsgBoxRoleInfo::getInstance()->showModal();
        game.tap("MsgBoxRoleInfo/m_BtnRename");
        game.await("MsgBoxEnterName/PanelHeadItem[3]");
        game.wait(0.5f);
    });
    gallery.add("MsgBoxGenderSelection", [](JourneyTest& game) {
        MsgBoxGenderSelection::getInstance()->showModal();
        game.wait(1);
    });
    // Only setupUi is called for this box and the next; no showModal follows.
    gallery.add("MsgBoxLevelUp", [](JourneyTest&) { MsgBoxLevelUp::getInstance()->setupUi(30); });
    gallery.add("MsgBoxFunctionUnlock", [](JourneyTest&) { MsgBoxFunctionUnlock::getInstance()->setupUi(10); });
    gallery.add("MsgBoxHelp", [](JourneyTest&) { MsgBoxHelp::show(HelpMode::Guild); });
    gallery.add("MsgBoxHelp.welcome", [](JourneyTest&) {
        MsgBoxHelp::getInstance()->setupUi(HelpMode::GodRuinsWelcome, {}, "Enter");
        MsgBoxHelp::getInstance()->showModal();
    });
    gallery.add("MsgBoxBuyPiece", [](JourneyTest&) {
        MsgBoxBuyPiece::getInstance()->setupUi(201, 5, true, EShopMoney::Cash, 120);
        MsgBoxBuyPiece::getInstance()->showModal();
    });
    gallery.add("MsgBoxSelectPvpGodsCard", [](JourneyTest&) {
        MsgBoxSelectPvpGodsCard::getInstance()->setupUi({.defId = 500}, EShopMoney::Gold, 8'000, 0);
        MsgBoxSelectPvpGodsCard::getInstance()->showModal();
    });
    gallery.add("MsgBoxBuyScroll", [](JourneyTest&) {
        constexpr auto kType = MsgBoxBuyScroll::BUY_TYPE::PieceChance;
        // The stock comes through a callback, which has to be supplied before the box is shown and
        // filled. The lambda captures nothing, so it remains valid after the opener returns.
        MsgBoxBuyScroll::supply(kType, {.getStock = [] { return MsgBoxBuyScroll::Stock{0, 5, 1'234}; }});
        MsgBoxBuyScroll::getInstance()->showModal();
        MsgBoxBuyScroll::getInstance()->setupUi(kType);
    });
}

} // namespace qf
