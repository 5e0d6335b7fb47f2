/*
 * Puts the gem pages into the gallery: the backpack, the pickers, the upgrade, the draw, the
 * heroes a gem fits and the exchange. Helpers drive the client to a page by screen id, by taps or
 * by a direct call on a panel, and the entries add the last steps and a wait. The empty backpack
 * is the one entry with a second callback, because it changes what later entries need: the
 * sandbox's SandboxGems and the client's bag, which are emptied and refilled together.
 */
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/PanelGemMaterialSelect.h"
#include "game/gem/view/PanelGemSelect.h"
#include "game/role/view/PanelGemUpgrade.h"
#include "game/shop/view/MsgBoxGemExchange.h"
#include "protocol/messages/Gems.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/SandboxGems.h"
#include "tests/journeys/gallery/Gallery.h"

#include <utility>

namespace qf {
namespace {

using Kind = HandlerGemEvent::SelectCard::Kind;

HandlerGem& gems() {
    return *HandlerGem::getInstance();
}

/// The first gem of the bag whose definition is that one.
int gemOf(int defId) {
    // Compares definition ids but returns the bag's own id of the gem. Gems without a definition
    // are passed over, and 0 is returned when none matches.
    for (const auto& [id, gem] : gems().getGemBag()) {
        if (gem.def && gem.def->id == defId)
            return id;
    }
    return 0;
}

/// Chosen before the page opens, as the pickers and the detail views choose, so that its list is the board's.
void openBackpackOn(JourneyTest& game, Kind kind, int id) {
    gems().nofitySelectCard({kind, id});
    game.open(ScreenId::GemBackpack);
    game.await("m_ListEquipGems");
    game.wait(2);
}

// Valid only once ScreenGemUpgrade exists, so the screen is opened before this is called.
PanelGemUpgrade& upgradePage() {
    return ScreenMgr::getInstance()->getScreen<ScreenGemUpgrade>()->panel();
}

void openUpgradeWithMaterials(JourneyTest& game) {
    game.open(ScreenId::GemUpgrade);
    // The gem to upgrade is set before the material button is tapped, so that the selection opens
    // for it.
    upgradePage().setUpgradeGemId(gemOf(1401));
    game.tap("m_BtnSelectMaterial");
    game.await("m_GridList/ButtonGem[0]/m_SelectAll");
    // Selects the whole of the first two entries in the grid, and leaves the selection
    // unconfirmed: the upgrade entry below taps OK itself.
    game.tap("m_GridList/ButtonGem[0]/m_SelectAll");
    game.tap("m_GridList/ButtonGem[1]/m_SelectAll");
    game.wait(0.3F);
}

// The button decides how the draw is paid for, and with it which draw page follows.
void openDraw(JourneyTest& game, const char* button) {
    game.open(ScreenId::GemDrawSelect);
    game.tap(button);
    game.awaitScreen(ScreenId::GemDraw);
    game.wait(1);
}

} // namespace

void addGemSamples(Gallery& gallery) {
    gallery.add("ScreenGemBackpack.card", [](JourneyTest& game) { openBackpackOn(game, Kind::Card, 1); });
    gallery.add("ScreenGemBackpack.hero", [](JourneyTest& game) { openBackpackOn(game, Kind::Hero, 1); });
    // The bag is emptied on both sides, and filled again for the entries after it.
    static SandboxGems kept;
    // Neither callback captures anything: the static object outlives this function and carries the
    // gems from the first callback to the second.
    gallery.add(
        "ScreenGemBackpack.empty",
        [](JourneyTest& game) {
            // Takes the sandbox's whole gem state and leaves a default one behind. The client's
            // bag is untouched by this, hence the delete message that follows.
            kept = std::exchange(playerOf(game.sandbox()).state<SandboxGems>(), {});
            MsgDeleteGems all;
            // The ids come from the client's bag, since that is the side the message has to empty.
            for (const auto& [id, gem] : gems().getGemBag())
                all.gemIds.push_back(id);
            game.sandbox().messages().push(all);
            game.wait(0.3F);
            game.open(ScreenId::GemBackpack);
            game.wait(1);
        },
        [](JourneyTest& game) {
            // Built from the kept bag before the state is moved back, because the move may leave
            // that bag empty.
            MsgQueryMyGmeBagResult bag;
            for (const auto& [id, gem] : kept.bag)
                bag.gems.push_back(gem);
            playerOf(game.sandbox()).state<SandboxGems>() = std::move(kept);
            game.sandbox().messages().push(bag);
            // Waits until the client has gems again, or the next entry could start on an empty
            // bag.
            game.driver().awaitThat("the gems again", [] { return !gems().getGemBag().empty(); });
        });
    gallery.add("ScreenGemSelect", [](JourneyTest& game) {
        PanelGemSelect::show(gemOf(1401), {});
        game.awaitScreen(ScreenId::GemSelect);
        game.wait(0.5F);
    });
    gallery.add("ScreenGemMaterialSelect", [](JourneyTest& game) { openUpgradeWithMaterials(game); });
    gallery.add("ScreenGemUpgrade.materials", [](JourneyTest& game) {
        openUpgradeWithMaterials(game);
        game.tap("m_Panel1/m_BtnOk");
        game.awaitScreen(ScreenId::GemUpgrade);
        game.wait(0.5F);
    });
    gallery.add("ScreenGemDraw", [](JourneyTest& game) { openDraw(game, "m_BtnCostHonor"); });
    gallery.add("ScreenGemDraw.cash", [](JourneyTest& game) { openDraw(game, "m_BtnCostCash"); });
    gallery.add("ScreenGemDraw.results", [](JourneyTest& game) {
        openDraw(game, "m_BtnCostHonor");
        game.tap("m_BtnBuyTen");
        // The skip button has to be there before it can be tapped; skipping leads past the
        // animation to the results.
        game.await("m_BtnSkip");
        game.tap("m_BtnSkip");
        game.wait(1);
    });
    gallery.add("ScreenGemCanEquipedInfo", [](JourneyTest& game) {
        ScreenMgr::getInstance()->pushScreen(ScreenId::GemCanEquipedInfo, true,
                                             DynamicAttribute().setInt("gemTypeId", 13));
        game.wait(1.5F);
    });
    gallery.add("ScreenGemCanEquipedInfo.heroes", [](JourneyTest& game) {
        ScreenMgr::getInstance()->pushScreen(ScreenId::GemCanEquipedInfo, true,
                                             DynamicAttribute().setInt("gemTypeId", 11));
        game.wait(1.5F);
    });
    gallery.add("MsgBoxGemExchange", [](JourneyTest& game) {
        MsgBoxGemExchange::getInstance()->showModal();
        game.wait(1);
    });
}

} // namespace qf
