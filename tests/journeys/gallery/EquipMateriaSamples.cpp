#include "base/StringBuilder.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/view/MsgBoxMateriaAscend.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "game/equip/view/ScreenEquipMateriaSmelt.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// Of the veteran's materia: 13 is an ore of the third quality held four times, 23 an ingot held three times.
constexpr int kFourOres = 13;
constexpr int kThreeIngots = 23;

void openPack(JourneyTest& game, PanelEquipMateriaPack::BOX_HAVE_TYPE box) {
    ScreenMgr::getInstance()->getScreen<ScreenEquipMateriaPack>()->panel().setWindShow(
        PanelEquipMateriaPack::WIN_EQUIP_BOX, box);
    game.open(ScreenId::EquipMateriaPack);
    game.wait(1);
}

/// Turns the card in the slot, paying for it where the pool's free turns are spent.
void turnCard(JourneyTest& game, int slot) {
    game.tap(formatText("m_BtnGamble_#0", slot));
    game.wait(1);
    if (!game.isShown("MsgBoxCommon"))
        return;
    game.tap("MsgBoxCommon/m_BtnMoney");
    game.wait(1);
    if (game.isShown("MsgBoxCommon"))
        game.tap("MsgBoxCommon/m_BtnYes");
    game.wait(1);
}

void ascend(JourneyTest& game, int materiaDefId) {
    MsgBoxMateriaAscend::getInstance()->updateUi(materiaDefId);
    MsgBoxMateriaAscend::getInstance()->showModal();
    game.wait(1);
}

} // namespace

void addEquipMateriaSamples(Gallery& gallery) {
    gallery.add("ScreenEquipMateriaPack",
                [](JourneyTest& game) { openPack(game, PanelEquipMateriaPack::BOX_HAVE_MATERIA); });
    gallery.add("ScreenEquipMateriaPack.equipment",
                [](JourneyTest& game) { openPack(game, PanelEquipMateriaPack::BOX_HAVE_EQUIP); });
    gallery.add("MsgBoxMateriaAscend", [](JourneyTest& game) { ascend(game, kFourOres); });
    gallery.add("MsgBoxMateriaAscend.short", [](JourneyTest& game) { ascend(game, kThreeIngots); });
    // Two cards turned: the free one and a paid one.
    gallery.add("ScreenEquipMateriaFlop.drawn", [](JourneyTest& game) {
        game.open(ScreenId::EquipMateriaFlop);
        game.wait(1);
        turnCard(game, 0);
        turnCard(game, 4);
    });
    // The pool's prizes come in their order: the third card turned is its multiplier, marked as received in the list.
    gallery.add("ScreenEquipMateriaFlop.multiplier", [](JourneyTest& game) {
        game.open(ScreenId::EquipMateriaFlop);
        game.wait(1);
        for (const int slot : {0, 4, 8})
            turnCard(game, slot);
    });
    // One smelting, one waiting behind it, one ready to collect.
    gallery.add("ScreenEquipMateriaSmelt.queue", [](JourneyTest& game) {
        game.open(ScreenId::EquipMateriaSmelt);
        game.wait(1);
        PanelEquipMateriaSmelt& smelting = ScreenMgr::getInstance()->getScreen<ScreenEquipMateriaSmelt>()->panel();
        smelting.onPictureInsideTaget(0);
        game.wait(1);
        smelting.onPictureInsideTaget(3);
        game.wait(1);
    });
}

} // namespace qf
