/*
 * Registers the ship war's boxes with the gallery, along with the combat result of such a fight.
 * The entries about the player's own ships go through joinWar, which changes the sandbox's war and
 * then has the client query it, and they hand leaveWar to the gallery as their closing step to put
 * a fresh war back. The target and ranking entries leave the sandbox's war as it is. Most entries
 * end by waiting for a given widget path, which shows that the box has its content.
 */
#include "game/combat/model/HandlerCombat.h"
#include "game/deck/model/DeckRules.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/MsgBoxLegionShipList.h"
#include "game/legionwar/view/MsgBoxLegionTargetInfo.h"
#include "game/legionwar/view/MsgBoxLegionWarRank.h"
#include "game/legionwar/view/MsgBoxRollSelector.h"
#include "game/legionwar/view/MsgboxLegionPlayerInfo.h"
#include "protocol/messages/GuildBattle.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/LegionShipWar.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

// The third and last of the player's ships. Its row shows that the whole list is there, and it is
// also the base of the paths in the ".fights" entry.
constexpr std::string_view kLastShip = "MsgBoxLegionShipList/PanelLegionShipInfo[2]";

LegionShipWar& war() {
    return *LegionNewWar::getNewWar();
}

/// The player in the war, with the three ships that the sandbox gives him then.
void joinWar(JourneyTest& game) {
    // The flag must be set before the query, or the answer would still describe a player outside
    // the war.
    shipWarOf(game.sandbox()).joined = true;
    war().queryWarMainInfo();
    game.wait(kRestSeconds);
}

void leaveWar(JourneyTest& game) {
    shipWarOf(game.sandbox()) = ShipWarWorld{};
}

void showShips(JourneyTest& game) {
    joinWar(game);
    showBox<MsgBoxLegionShipList>(game, kLastShip);
}

// Builds the opener for a ranking box. The path serves twice: it is awaited, and with opened set
// it is also the row whose mode button is tapped, so "LegionWarRankWorldItem[0]" leads to the
// reward panel inside that first row. The lambda copies both arguments because it runs after this
// call has returned.
template <class Box>
Gallery::Opener ranking(std::string ready, bool opened) {
    return [ready, opened](JourneyTest& game) {
        showBox<Box>(game, ready);
        if (opened) {
            game.tap(ready + "/m_BtnMode");
            settle(game, ready + "/m_PanelReward");
        }
    };
}

} // namespace

void addLegionShipWarSamples(Gallery& gallery) {
    gallery.add("MsgBoxLegionShipList", showShips, leaveWar);
    // The fights against a ship, opened under its row: the box grows with them.
    gallery.add(
        "MsgBoxLegionShipList.fights",
        [](JourneyTest& game) {
            showShips(game);
            game.tap(std::string(kLastShip) + "/m_ToggleDetails");
            settle(game, std::string(kLastShip) + "/PanelLegionReport[1]");
        },
        leaveWar);
    gallery.add(
        "MsgboxLegionPlayerInfo",
        [](JourneyTest& game) {
            showShips(game);
            game.tap("MsgBoxLegionShipList/PanelLegionShipInfo[0]/m_BtnHeroHead");
            settle(game, "MsgboxLegionPlayerInfo/m_BtnCardHead3");
        },
        leaveWar);
    // Takes the second ship where the plain entry takes the first, and waits for the killed label
    // on a card, which marks this face.
    gallery.add(
        "MsgboxLegionPlayerInfo.robbed",
        [](JourneyTest& game) {
            showShips(game);
            game.tap("MsgBoxLegionShipList/PanelLegionShipInfo[1]/m_BtnHeroHead");
            settle(game, "MsgboxLegionPlayerInfo/m_BtnCardHead3/m_LblKilled");
        },
        leaveWar);
    gallery.add("MsgBoxLegionTargetInfo", [](JourneyTest& game) {
        war().queryTargetLegionDetail(403);
        // The wait gives the answer time to arrive, as setupUi reads the target's detail on the
        // next line.
        game.wait(kRestSeconds);
        MsgBoxLegionTargetInfo::getInstance()->setupUi(war().getTargetLegionDetail());
        showBox<MsgBoxLegionTargetInfo>(game, "MsgBoxLegionTargetInfo/m_BtnRob");
    });
    // Between two faces, as it turns.
    gallery.add("MsgBoxRollSelector", [](JourneyTest& game) {
        MsgBoxRollSelector& wheel = *MsgBoxRollSelector::getInstance();
        wheel.setSelectIdx(2);
        wheel.endSpin();
        showBox<MsgBoxRollSelector>(game, "MsgBoxRollSelector/m_PanelScroll");
    });
    gallery.add("MsgBoxLegionWarRankWorld",
                ranking<MsgBoxLegionWarRankWorld>("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[4]", false));
    gallery.add("MsgBoxLegionWarRankWorld.open",
                ranking<MsgBoxLegionWarRankWorld>("MsgBoxLegionWarRankWorld/LegionWarRankWorldItem[0]", true));
    gallery.add(
        "MsgBoxLegionWarRankContribute",
        ranking<MsgBoxLegionWarRankContribute>("MsgBoxLegionWarRankContribute/LegionWarRankContributeItem[3]", false));
    gallery.add("MsgBoxCombatResult.legionWar", [](JourneyTest& game) {
        MsgGuildCombatResult result;
        result.won = true;
        result.treasureByKill = 40;
        result.treasureByLoot = 120;
        // The hero takes uuid 1, so the cards count on from 2 and no two share one. The card ids
        // alternate: card 0 gets uuid 2 and id 301, card 1 gets uuid 3 and id 401.
        result.heroes = {{.uuid = 1, .heroType = 3, .level = 20}};
        // A whole team killed: the hero and a full deck.
        for (int32_t card = 0; card < DeckRules::kMaxSlots; ++card)
            result.cards.push_back({.uuid = 2 + card, .cardDefId = card % 2 == 0 ? 301 : 401});
        game.server().push(result);
        // Lets the pushed result reach the client before the fight is settled, so that its numbers
        // are there for the result box.
        game.wait(0.5f);
        HandlerCombat::getInstance()->beginFight();
        HandlerCombat::getInstance()->settleFight(CombatType::LegionWar, true);
        game.await("MsgBoxCombatResult/m_PanelResultLegionWar");
        game.wait(2);
    });
}

} // namespace qf
