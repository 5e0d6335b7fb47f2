/*
 * Shows the equipment boxes, the forge screen and the forging window of the pack, using fixed
 * pieces from the sample player's bag. The boxes are filled by setupUi first and shown by
 * showModal after; showItem does both for the boxes that take a single piece. The forge goes the
 * other way round: openForge opens the screen and then hands its panel a definition. Openers that
 * return without a wait rely on the pause that the gallery test makes before each picture.
 */
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/MsgBoxEquipAscend.h"
#include "game/equip/view/MsgBoxEquipDecompose.h"
#include "game/equip/view/MsgBoxEquipDetail.h"
#include "game/equip/view/MsgBoxEquipFilter.h"
#include "game/equip/view/MsgBoxEquipForgeMsg.h"
#include "game/equip/view/MsgBoxEquipForgePrompt.h"
#include "game/equip/view/MsgBoxEquipMount.h"
#include "game/equip/view/MsgBoxEquipObtainMat.h"
#include "game/equip/view/MsgBoxEquipPrompt.h"
#include "game/equip/view/ScreenEquipForge.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/SandboxEquipment.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

// The sample player's bag, as the sandbox furnishes it.
constexpr int64_t kWornSword = 1;
constexpr int64_t kSpareGauntlets = 6;
constexpr int64_t kPlainSword = 8;
// These two are definition ids, which openForge looks up in EquipConfig. The ids above name single
// pieces that the player holds, so the two kinds cannot stand in for each other.
constexpr int kRunicSword = 1400;
constexpr int kRunicSwordAdvanced = 1410;

const Equip* item(int64_t id) {
    return HandlerEquip::getInstance()->getEquip(id);
}

template <class Box>
void showItem(int64_t id) {
    // ASSERT_TRUE returns from this function alone: a box that cannot be set up is not shown, yet
    // the opener that called goes on with its next step. The macro also needs the function to
    // return void.
    ASSERT_TRUE(Box::getInstance()->setupUi(item(id)));
    Box::getInstance()->showModal();
}

void openForge(JourneyTest& game, int defId) {
    game.open(ScreenId::EquipForge);
    ScreenMgr::getInstance()->getScreen<ScreenEquipForge>()->panel().setEquipDef(
        EquipConfig::getInstance()->getDef(defId));
    game.wait(0.5F);
}

} // namespace

void addEquipSamples(Gallery& gallery) {
    gallery.add("MsgBoxEquipDetail", [](JourneyTest&) { showItem<MsgBoxEquipDetail>(kWornSword); });
    gallery.add("MsgBoxEquipPrompt", [](JourneyTest&) { showItem<MsgBoxEquipPrompt>(kSpareGauntlets); });
    gallery.add("MsgBoxEquipDecompose", [](JourneyTest&) { showItem<MsgBoxEquipDecompose>(kSpareGauntlets); });
    gallery.add("MsgBoxEquipAscend", [](JourneyTest& game) {
        showItem<MsgBoxEquipAscend>(kPlainSword);
        game.wait(0.5F);
    });
    gallery.add("MsgBoxEquipAscend.picker", [](JourneyTest& game) {
        // Two more spares of the sword's kind, so that the picker has some to offer.
        game.sandbox().messages().withNewestSession([&](Session& session) {
            for (const int defId : {4101, 6101})
                playerOf(game.sandbox()).state<SandboxEquipment>().give(session, defId);
        });
        // The pieces are given on the sandbox's side, and the client needs a moment to hear of
        // them before the box is set up.
        game.wait(0.2F);
        showItem<MsgBoxEquipAscend>(kPlainSword);
        game.tap("m_PanelEquip2/m_BtnEquip");
        game.await("m_PanelSelect/PanelEquipAscendMatItem");
    });
    gallery.add("MsgBoxEquipMount", [](JourneyTest&) {
        MsgBoxEquipMount::getInstance()->setupUi(E_EQUIPMENT_POS_TYPE_T::Weapon);
        MsgBoxEquipMount::getInstance()->showModal();
    });
    gallery.add("MsgBoxEquipFilter", [](JourneyTest&) {
        MsgBoxEquipFilter::getInstance()->setupUi({}, GameDefine::EQUIP_STARS::Three,
                                                  GameDefine::EQUIP_ORDER::LevelDescending);
        MsgBoxEquipFilter::getInstance()->showModal();
    });
    gallery.add("MsgBoxEquipObtainMat", [](JourneyTest&) {
        MsgBoxEquipObtainMat::getInstance()->setupUi({11, 22});
        MsgBoxEquipObtainMat::getInstance()->showModal();
    });
    gallery.add("MsgBoxEquipForgeMsg", [](JourneyTest&) {
        // The check stands in the opener itself here, so a failed setup ends the opener before
        // anything is shown.
        ASSERT_TRUE(MsgBoxEquipForgeMsg::getInstance()->setupUi({12, 22, 252}, kPlainSword, 3));
        MsgBoxEquipForgeMsg::getInstance()->showModal();
    });
    gallery.add("MsgBoxEquipForgePrompt", [](JourneyTest&) {
        MsgBoxEquipForgePrompt::getInstance()->setupUi(13);
        MsgBoxEquipForgePrompt::getInstance()->showModal();
    });
    gallery.add("ScreenEquipMateriaPack.forge", [](JourneyTest& game) {
        PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE, PanelEquipMateriaPack::BOX_HAVE_EQUIP,
                                    E_EQUIPMENT_POS_TYPE_T::Armor);
        game.await("m_PanelForging/PanelEquipForgeItem");
    });
    gallery.add("ScreenEquipForge", [](JourneyTest& game) { openForge(game, kRunicSword); });
    gallery.add("ScreenEquipForge.filled", [](JourneyTest& game) {
        openForge(game, kRunicSword);
        game.tap("m_BtnAutoMat");
        game.wait(1);
        // Notices raised by the filling would otherwise lie over the forge in the picture.
        game.dismissNotices();
    });
    gallery.add("ScreenEquipForge.advanced", [](JourneyTest& game) {
        openForge(game, kRunicSwordAdvanced);
        game.tap("m_BtnMat0");
        // The tap on the material button opens the list, and the picture needs at least one item
        // in it.
        game.await("m_PanelSelect/PanelEquipMatSelItem");
    });
}

} // namespace qf
