// A row is `makeScreen<ScreenDeck>,`.

#include "app/lists/Lists.h"
#include "game/activity/view/PanelCardMixMain.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/activity/view/ScreenCardCollection.h"
#include "game/activity/view/ScreenCardPiece.h"
#include "game/activity/view/ScreenSevenDay.h"
#include "game/activity/view/ScreenShopOverView.h"
#include "game/cards/view/PanelCardViewSmall.h"
#include "game/champion/view/ScreenChampion.h"
#include "game/combat/view/PanelCombat.h"
#include "game/combat/view/ScreenCommonVideo.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/deck/view/ScreenCommonThreeDeckEditor.h"
#include "game/deck/view/ScreenDeck.h"
#include "game/dungeon/view/ScreenCrusade.h"
#include "game/dungeon/view/ScreenDungeon.h"
#include "game/equip/view/ScreenEquipForge.h"
#include "game/equip/view/ScreenEquipMateriaFlop.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "game/equip/view/ScreenEquipMateriaSmelt.h"
#include "game/gem/view/PanelGemMaterialSelect.h"
#include "game/gem/view/PanelGemSelect.h"
#include "game/gods/view/ScreenPvpGodsMain.h"
#include "game/gods/view/ScreenPvpGodsMainEnemy.h"
#include "game/gods/view/ScreenPvpGodsSet.h"
#include "game/legion/view/PanelLegionMgr.h"
#include "game/legion/view/PanelLegionPortal.h"
#include "game/legion/view/PanelLegionSearch.h"
#include "game/legioncopy/view/ScreenLegionCopy.h"
#include "game/legionwar/view/ScreenLegionNewWarMilitary.h"
#include "game/legionwar/view/ScreenLegionNewWarSelectGroup.h"
#include "game/lobby/view/ScreenGameMenu.h"
#include "game/lobby/view/ScreenLobby.h"
#include "game/lobby/view/ScreenLobbyMenu.h"
#include "game/lobby/view/ScreenSecretPortals.h"
#include "game/map/view/ScreenMap.h"
#include "game/maze/view/ScreenMaze.h"
#include "game/mining/view/ScreenDigBombMain.h"
#include "game/mining/view/ScreenDigBombRoom.h"
#include "game/mining/view/ScreenOreEnter.h"
#include "game/mining/view/ScreenOreMap.h"
#include "game/monopoly/view/PanelMonoPoly.h"
#include "game/monopoly/view/PanelMonoPolyBag.h"
#include "game/monopoly/view/PanelMonoPolyBoss.h"
#include "game/monopoly/view/ScreenMonoPolyLobby.h"
#include "game/pvp/view/PanelPvPLobby.h"
#include "game/pvp/view/PanelSuperPvp.h"
#include "game/pvp/view/PanelSuperPvpRankList.h"
#include "game/pvp/view/ScreenPvpLog.h"
#include "game/pvp/view/ScreenPvpMain.h"
#include "game/pvp/view/ScreenPvpRank.h"
#include "game/pvp/view/ScreenPvpRob.h"
#include "game/pvp/view/ScreenPvpRobTarget.h"
#include "game/quests/view/ScreenAssistant.h"
#include "game/role/view/PanelGemBackpack.h"
#include "game/role/view/PanelGemCanEquipedInfo.h"
#include "game/role/view/PanelGemCardSelect.h"
#include "game/role/view/PanelGemUpgrade.h"
#include "game/role/view/ScreenCardsInfo.h"
#include "game/shop/view/PanelGemDraw.h"
#include "game/shop/view/PanelGemDrawSelect.h"
#include "game/shop/view/PanelHeroBuyResult.h"
#include "game/shop/view/PanelMall.h"
#include "game/shop/view/PanelShopBuyResult2.h"
#include "game/shop/view/PanelSkillDrawSelect.h"
#include "game/shop/view/ScreenBuyCardNHero.h"
#include "game/shop/view/ScreenCardPieceActivity.h"
#include "game/shop/view/ScreenProtectPieceDeck.h"
#include "game/social/view/ScreenSocial.h"
#include "game/tower/view/ScreenMagicBook.h"
#include "game/tower/view/ScreenSkyGate.h"
#include "game/tower/view/ScreenTower.h"
#include "game/tower/view/ScreenTowerEntry.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "game/upgrade/view/PanelCardUpgrade.h"
#include "game/upgrade/view/PanelHeroSelect.h"
#include "game/upgrade/view/ScreenArtifactUpgrade.h"
#include "game/upgrade/view/ScreenCardEvolve.h"
#include "game/upgrade/view/ScreenHeroUpgrade.h"
#include "game/upgrade/view/ScreenSell.h"
#include "game/upgrade/view/ScreenSkillSell.h"
#include "game/upgrade/view/ScreenUpgradeMenu.h"
#include "game/war/view/ScreenWarBattle.h"
#include "game/war/view/ScreenWarBattleJoin.h"
#include "game/war/view/ScreenWarBattleRank.h"
#include "game/war/view/ScreenWarBattleVedio.h"
#include "game/war/view/ScreenWarChooseForce.h"
#include "game/war/view/ScreenWarHall.h"
#include "game/war/view/ScreenWarLineUp.h"
#include "game/war/view/ScreenWarTower.h"

namespace qf {

// Rows name a makeScreen instantiation without calling it, so building this list constructs no
// screen; that waits until a caller invokes a ScreenFactory. The type must be declared by an
// included header, whose name may differ: ScreenCombat has a row, yet the combat include is
// PanelCombat.h, so search by class before adding one. The vector is built anew on each call and
// keeps row order and repeats, since nothing here filters duplicates: a row pasted twice yields
// two factories for one screen. Launch and loading screens such as ScreenLoading have no row here
// because listStartupScreens supplies them. Keep one row a line with its trailing comma.
std::vector<ScreenFactory> listScreens() {
    // clang-format off
    return {
        makeScreen<ScreenCombat>,
        makeScreen<ScreenLobby>,
        makeScreen<ScreenDeck>,
        makeScreen<ScreenSecretPortals>,
        makeScreen<ScreenSkyGate>,
        makeScreen<ScreenCrusade>,
        makeScreen<ScreenMap>,
        makeScreen<ScreenMaze>,
        makeScreen<ScreenHeroBuyResult>,
        makeScreen<ScreenShopBuyResult>,
        makeScreen<ScreenPvpLog>,
        makeScreen<ScreenPvpMain>,
        makeScreen<ScreenPvpRank>,
        makeScreen<ScreenPvpRob>,
        makeScreen<ScreenPvpRobTarget>,
        makeScreen<ScreenCardUpgrade>,
        makeScreen<ScreenActivity>,
        makeScreen<ScreenGameMenu>,
        makeScreen<ScreenSocial>,
        makeScreen<ScreenHeroUpgrade>,
        makeScreen<ScreenCardPiece>,
        makeScreen<ScreenUpgradeMenu>,
        makeScreen<ScreenMall>,
        makeScreen<ScreenLobbyMenu>,
        makeScreen<ScreenHeroSelect>,
        makeScreen<ScreenCardSelect>,
        makeScreen<ScreenAssistant>,
        makeScreen<ScreenBuyCardNHero>,
        makeScreen<ScreenCardsInfo>,
        makeScreen<ScreenSell>,
        makeScreen<ScreenDungeon>,
        makeScreen<ScreenCardEvolve>,
        makeScreen<ScreenCardCollection>,
        makeScreen<ScreenLegionPortal>,
        makeScreen<ScreenLegionMgr>,
        makeScreen<ScreenLegionSearch>,
        makeScreen<ScreenLegionCopy>,
        makeScreen<ScreenGemDrawSelect>,
        makeScreen<ScreenGemDraw>,
        makeScreen<ScreenGemBackpack>,
        makeScreen<ScreenGemUpgrade>,
        makeScreen<ScreenGemSelect>,
        makeScreen<ScreenGemCardSelect>,
        makeScreen<ScreenGemMaterialSelect>,
        makeScreen<ScreenGemCanEquipedInfo>,
        makeScreen<ScreenSuperPvp>,
        makeScreen<ScreenSuperPvpRankList>,
        makeScreen<ScreenTower>,
        makeScreen<ScreenTowerEntry>,
        makeScreen<ScreenProtectPieceDeck>,
        makeScreen<ScreenShopOverView>,
        makeScreen<ScreenCardPieceActivity>,
        makeScreen<ScreenOreMap>,
        makeScreen<ScreenOreEnter>,
        makeScreen<ScreenMagicBook>,
        makeScreen<ScreenCommonDeckEditor>,
        makeScreen<ScreenCardMixMain>,
        makeScreen<ScreenPvpGodsSet>,
        makeScreen<ScreenPvpGodsMain>,
        makeScreen<ScreenPvpGodsMainEnemy>,
        makeScreen<ScreenWarHall>,
        makeScreen<ScreenWarLineUp>,
        makeScreen<ScreenWarBattleVedio>,
        makeScreen<ScreenWarChooseForce>,
        makeScreen<ScreenWarBattleJoin>,
        makeScreen<ScreenWarBattleRank>,
        makeScreen<ScreenWarTower>,
        makeScreen<ScreenWarBattle>,
        makeScreen<ScreenSkillDrawSelect>,
        makeScreen<ScreenSkillSell>,
        makeScreen<ScreenCardViewSmall>,
        makeScreen<ScreenChampion>,
        makeScreen<ScreenCommonThreeDeckEditor>,
        makeScreen<ScreenCommonVideo>,
        makeScreen<ScreenEquipForge>,
        makeScreen<ScreenEquipMateriaFlop>,
        makeScreen<ScreenEquipMateriaSmelt>,
        makeScreen<ScreenEquipMateriaPack>,
        makeScreen<ScreenLegionNewWarMilitary>,
        makeScreen<ScreenLegionNewWarSelectGroup>,
        makeScreen<ScreenDigBombMain>,
        makeScreen<ScreenDigBombRoom>,
        makeScreen<ScreenSevenDay>,
        makeScreen<ScreenArtifactUpgrade>,
        makeScreen<ScreenPvPLobby>,
        makeScreen<ScreenMonoPolyLobby>,
        makeScreen<ScreenMonoPolyBag>,
        makeScreen<ScreenMonoPoly>,
        makeScreen<ScreenMonoPolyBoss>,
    };
    // clang-format on
}

} // namespace qf
