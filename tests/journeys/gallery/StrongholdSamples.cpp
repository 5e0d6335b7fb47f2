/*
 * Adds the guild war's screens and boxes to the gallery. The samples go in through the guild's
 * screen and its war tab and wait for the map, because the war's state arrives by that road; only
 * then do they open the military screen or a box for a stronghold. Strongholds and the gathering
 * are picked by fixed ids that must match the war the sandbox sets up. The helpers end by settling
 * on a widget that shows the view has its content.
 */
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/MsgBoxLegionNewWarGather.h"
#include "game/legionwar/view/MsgBoxLegionNewWarHoldDetail.h"
#include "game/legionwar/view/MsgBoxLegionNewWarHoldTeam.h"
#include "game/legionwar/view/ScreenLegionNewWarMilitary.h"
#include "game/legionwar/view/ScreenLegionNewWarSelectGroup.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

// The id of a gathering, not of a stronghold: it goes in as gatherId, where samples without a
// gathering pass 0.
constexpr int32_t kMorwensCall = 31;
constexpr int32_t kWildOutpost = 1;
constexpr int32_t kOwnWatchtower = 3;
constexpr int32_t kWolvesMill = 4;
/// A stronghold that nobody holds, fought over as the sandbox's war opens.
constexpr int32_t kFoughtOver = 5;
// Indices count from 0, so this waits for the fourth row of the player's own troops.
constexpr const char* kOwnRows = "m_PanelMyGroup/m_LstMyGroup/PanelLegionNewWarGroupItem[3]";

/// The war's state comes with the guild's screen; the military screen then asks for the troops.
void openMilitary(JourneyTest& game, PanelLegionNewWarMilitary::Tab tab, std::string_view ready) {
    game.open(ScreenId::LegionMgr);
    game.tap("m_TabButton1");
    game.await("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[7]");
    ScreenLegionNewWarMilitary::open(tab);
    settle(game, ready);
}

// Takes the same road to the map as openMilitary but stops there, for boxes that open above it.
// The eighth hold point stands for a map that has been filled.
void openMap(JourneyTest& game) {
    game.open(ScreenId::LegionMgr);
    game.tap("m_TabButton1");
    game.await("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[7]");
}

void showDetail(JourneyTest& game, int32_t holdId, int32_t gatherId) {
    openMap(game);
    MsgBoxLegionNewWarHoldDetail::open(holdId, gatherId);
    settle(game, "MsgBoxLegionNewWarHoldDetail/m_BtnAttack");
}

// Opens the garrison box and waits twice: first until the model holds the troops of this
// stronghold, then until the row that shows them is there.
void showTeam(JourneyTest& game, int32_t holdId, std::string_view ready) {
    openMap(game);
    MsgBoxLegionNewWarHoldTeam& team = *MsgBoxLegionNewWarHoldTeam::getInstance();
    team.setupUi(holdId);
    team.showModal();
    game.driver().awaitThat("the garrison", [holdId] {
        const NewWarState& war = LegionNewWar::getNewWar()->war();
        const auto& all = {&war.m_newWarAtkTroops, &war.m_newWarDefTroops, &war.m_newWarMonsterTroops};
        // The first list with troops in it decides: attackers, then defenders, then monsters. Its
        // front troop must belong to the stronghold asked for, so troops of another one keep the
        // wait going, as do three empty lists.
        for (const auto* troops : all) {
            if (!troops->empty())
                return troops->front().holdId == holdId;
        }
        return false;
    });
    settle(game, ready);
}

} // namespace

void addStrongholdSamples(Gallery& gallery) {
    gallery.add("ScreenLegionNewWarMilitary",
                [](JourneyTest& game) { openMilitary(game, PanelLegionNewWarMilitary::TAB_MY_GROUP, kOwnRows); });
    gallery.add("ScreenLegionNewWarMilitary.guild", [](JourneyTest& game) {
        openMilitary(game, PanelLegionNewWarMilitary::TAB_LEGION_GROUP,
                     "m_PanelLegionGroup/m_LstLegionGroup/PanelLegionNewWarMilitaryItem[4]");
    });
    gallery.add("ScreenLegionNewWarMilitary.strongholds", [](JourneyTest& game) {
        openMilitary(game, PanelLegionNewWarMilitary::TAB_MY_HOLD,
                     "m_PanelMyHold/m_LstHold/PanelLegionNewWarLegionHoldItem[3]");
    });
    // Another guild's stronghold within reach, and the guild's own with the officers' orders.
    gallery.add("MsgBoxLegionNewWarHoldDetail", [](JourneyTest& game) { showDetail(game, kWolvesMill, 0); });
    gallery.add("MsgBoxLegionNewWarHoldDetail.own", [](JourneyTest& game) { showDetail(game, kOwnWatchtower, 0); });
    // The same stronghold as in the first detail sample; only the gathering's id differs.
    gallery.add("MsgBoxLegionNewWarHoldDetail.backUp",
                [](JourneyTest& game) { showDetail(game, kWolvesMill, kMorwensCall); });
    // A stronghold in battle: the fire burns by its garrison.
    gallery.add("MsgBoxLegionNewWarHoldDetail.battle", [](JourneyTest& game) { showDetail(game, kFoughtOver, 0); });
    // The lambdas copy this pointer, not the text. It points to a string literal, which lives as
    // long as the program, so it still holds when a sample runs after this function has returned.
    const char* row = "MsgBoxLegionNewWarHoldTeam/m_Panel/m_LstTeam/PanelLegionNewWarHoldTeamItem[0]";
    gallery.add("MsgBoxLegionNewWarHoldTeam", [row](JourneyTest& game) { showTeam(game, kWildOutpost, row); });
    gallery.add("MsgBoxLegionNewWarHoldTeam.players",
                [row](JourneyTest& game) { showTeam(game, kOwnWatchtower, row); });
    gallery.add("MsgBoxLegionNewWarGather", [](JourneyTest& game) {
        openMap(game);
        // The stronghold is set before showBox, which has no parameter for it.
        MsgBoxLegionNewWarGather::getInstance()->setupUi(kOwnWatchtower);
        showBox<MsgBoxLegionNewWarGather>(game, "MsgBoxLegionNewWarGather/m_BtnOK");
    });
    // Choosing the troop that joins Morwen's call.
    gallery.add("ScreenLegionNewWarSelectGroup", [](JourneyTest& game) {
        // Waits for the gathering's row in the guild's tab first, so that the call is known before
        // a troop is chosen for it.
        openMilitary(game, PanelLegionNewWarMilitary::TAB_LEGION_GROUP,
                     "m_PanelLegionGroup/m_LstLegionGroup/PanelLegionNewWarGatherItem[0]");
        ScreenLegionNewWarSelectGroup::open(0, kMorwensCall);
        settle(game, kOwnRows);
    });
}

} // namespace qf
