#include "game/legionwar/view/ScreenLegionNewWarMilitary.h"
#include "game/legionwar/view/ScreenLegionNewWarSelectGroup.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

constexpr int32_t kMorwensCall = 31;
constexpr const char* kOwnRows = "m_PanelMyGroup/m_LstMyGroup/PanelLegionNewWarGroupItem[3]";

/// The war's state comes with the guild's screen; the military screen then asks for the troops.
void openMilitary(JourneyTest& game, PanelLegionNewWarMilitary::Tab tab, std::string_view ready) {
    game.open(ScreenId::LegionMgr);
    game.tap("m_TabButton1");
    game.await("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[7]");
    ScreenLegionNewWarMilitary::open(tab);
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
    // Choosing the troop that joins Morwen's call.
    gallery.add("ScreenLegionNewWarSelectGroup", [](JourneyTest& game) {
        openMilitary(game, PanelLegionNewWarMilitary::TAB_LEGION_GROUP,
                     "m_PanelLegionGroup/m_LstLegionGroup/PanelLegionNewWarGatherItem[0]");
        ScreenLegionNewWarSelectGroup::open(0, kMorwensCall);
        settle(game, kOwnRows);
    });
}

} // namespace qf
