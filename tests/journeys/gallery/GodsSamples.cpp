#include "base/TimeUtil.h"
#include "game/common/view/ScreenMgr.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/GodRuins.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

constexpr int64_t kHoursLeft = 5 * 3'600;

GodRuinsVault& vaultOf(JourneyTest& game) {
    return playerOf(game.sandbox()).state<GodRuinsVault>();
}

void openOwnRuins(JourneyTest& game) {
    game.tap("m_BtnPortals");
    game.tap("m_BtnPvpGods");
    game.awaitScreen(ScreenId::PvpGodsMain);
    // A player without a guard is welcomed with the rules.
    game.await("MsgBoxHelp/m_BtnClose");
    game.tap("MsgBoxHelp/m_BtnClose");
    game.awaitGone("MsgBoxHelp");
}

} // namespace

void addGodsSamples(Gallery& gallery) {
    gallery.add("ScreenPvpGodsMain", [](JourneyTest& game) {
        openOwnRuins(game);
        settle(game, "m_Btnproduce");
    });
    gallery.add(
        "ScreenPvpGodsMain.growing",
        [](JourneyTest& game) {
            GodRuinsVault& vault = vaultOf(game);
            for (size_t slot = 0; slot < vault.slots.size(); ++slot) {
                vault.slots[slot].cardDefId = std::array{100, 600, 400}[slot];
                vault.slots[slot].defence.heroId = slot == 0 ? 0 : -1;
            }
            vault.growState = 1;
            vault.growEnd = TimeUtil::getNowTimeStamp() + kHoursLeft;
            vault.protectEnd = TimeUtil::getNowTimeStamp() + kHoursLeft / 2;
            openOwnRuins(game);
            settle(game, "m_Panel_Main/m_GrowPoint_3/m_BtnCardPiece");
        },
        [](JourneyTest& game) { vaultOf(game) = {}; });
    gallery.add("ScreenPvpGodsSet", [](JourneyTest& game) {
        openOwnRuins(game);
        game.tap("m_Btnproduce");
        game.awaitScreen(ScreenId::PvpGodsSet);
        settle(game, "PanelSelectCardItem[2]");
    });
    gallery.add("MsgBoxCardPrew", [](JourneyTest& game) {
        openOwnRuins(game);
        game.tap("m_Btnproduce");
        game.awaitScreen(ScreenId::PvpGodsSet);
        game.tap("m_PanelDeckEditor/m_BtnDes");
        settle(game, "MsgBoxCardPrew/PanelCardPrewItem[0]/m_BtnCardHead_2");
    });
}

} // namespace qf
