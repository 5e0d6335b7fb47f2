/*
 * Lists the war zones that are still contested, with the strength of both forces on each line.
 * Opening the box subscribes to the battle information first and then sends the requests, and the
 * answer rebuilds the rows from what the handler holds by then. Each row reads its own zone's
 * forces from the handler, so the list passes it nothing but the zone.
 */
#include "game/war/view/MsgBoxWarBattleInfo.h"

#include "base/StringBuilder.h"
#include "game/war/model/HandlerWar.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <vector>

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

/// The order of the rows.
constexpr E_BATTLE_ZONE kZoneOrder[] = {BATTLE_ZONE_NORTH, BATTLE_ZONE_EAST, BATTLE_ZONE_WEST};

// True while neither side has won: even, or one side ahead. An unknown state counts as not
// contested, so such a zone gets no row.
bool isFoughtOver(int32_t state) {
    return state == ZONE_STATE_EVEN || state == ZONE_STATE_EMPIRE_AHEAD || state == ZONE_STATE_UNION_AHEAD;
}

} // namespace

bool BattleZoneInfoPanel::postAttachedFromXml() {
    m_BattleZoneTitleText = bind<RichLabel>("m_BattleZone/m_BattleZoneTitleText");
    m_ForcesNumL = bind<RichLabel>("m_ForcesPanel/m_ForcesNumL");
    m_ForcesNumR = bind<RichLabel>("m_ForcesPanel/m_ForcesNumR");
    // Roads and pictures are numbered from 1 in the layout but from 0 in the arrays. All markers
    // start hidden, until setupUi finds both forces.
    for (size_t line = 0; line < kBattleLines; ++line) {
        IWindow* road = bind(formatText("m_PanelBattle/m_PanelRoad#0", line + 1));
        for (size_t marker = 0; marker < kMarkers; ++marker) {
            m_unionMarkers[line][marker] = road->bind<Picture>(formatText("m_PicRoleL#0", marker + 1));
            m_empireMarkers[line][marker] = road->bind<Picture>(formatText("m_PicRoleR#0", marker + 1));
            m_unionMarkers[line][marker]->setVisible(false);
            m_empireMarkers[line][marker]->setVisible(false);
        }
    }
    return true;
}

bool BattleZoneInfoPanel::setupUi(E_BATTLE_ZONE zone) {
    // The union stands on the left and the empire on the right, in the player counts as in the
    // markers. Unless both forces are known, the row is left untouched.
    const HandlerWar::Force* unionSide = war().getForce(zone, BATTLE_CAMP_UNION);
    const HandlerWar::Force* empire = war().getForce(zone, BATTLE_CAMP_EMPIRE);
    if (!unionSide || !empire)
        return true;
    m_BattleZoneTitleText->setText(HandlerWar::getBattleZoneName(zone));
    m_ForcesNumL->setInt(unionSide->roleCount);
    m_ForcesNumR->setInt(empire->roleCount);
    // A line's level of 1 to 3 lights as many markers, from the last one inwards.
    for (size_t line = 0; line < kBattleLines; ++line) {
        for (size_t marker = 0; marker < kMarkers; ++marker) {
            // The level each marker needs falls from 3 to 1 along the line. At level 2 the first
            // marker stays hidden, and the second and third show.
            const int needed = kMarkers - static_cast<int>(marker);
            m_unionMarkers[line][marker]->setVisible(unionSide->lines[line].level >= needed);
            m_empireMarkers[line][marker]->setVisible(empire->lines[line].level >= needed);
        }
    }
    return true;
}

bool MsgBoxWarBattleInfo::postAttachedFromXml() {
    m_BattleZoneList = bind("m_BattleZoneList");
    m_rows.bind(*this, "m_BattleZoneList/m_BattleZoneInfoTmp");
    bindButton("m_BtnReturn", &MsgBoxWarBattleInfo::closeModal);
    return true;
}

void MsgBoxWarBattleInfo::onShow() {
    whileShown().listen(war(), HandlerWarEvent::RECEIVE_BATTLE_INFO, &MsgBoxWarBattleInfo::updateInfoPanelData);
    requestBattleInfo();
}

// The zone requests go out first because only the answer to the last request is listened for here;
// the result is that of the last request alone.
bool MsgBoxWarBattleInfo::requestBattleInfo() {
    for (const E_BATTLE_ZONE zone : {BATTLE_ZONE_EAST, BATTLE_ZONE_WEST, BATTLE_ZONE_NORTH})
        war().requestBattleZoneInfo(zone);
    return war().requestBattleInfo();
}

void MsgBoxWarBattleInfo::updateInfoPanelData() {
    // Zones the handler does not hold are skipped along with those already won. If none is left,
    // the list is shown empty.
    std::vector<E_BATTLE_ZONE> zones;
    for (const E_BATTLE_ZONE zone : kZoneOrder) {
        const HandlerWar::BattleField* field = war().getBattleField(zone);
        if (field && isFoughtOver(field->state))
            zones.push_back(zone);
    }
    m_rows.show(zones, &BattleZoneInfoPanel::setupUi);
    m_BattleZoneList->setScrollPosition(0, 0, 0);
}

} // namespace qf
