/*
 * Lets a player without a force pick one of the two camps, and leads on to the hall once the
 * handler reports the joining. A choice just sends a request; the change of screen waits for the
 * JOIN_FORCE event.
 */
#include "game/war/view/ScreenWarChooseForce.h"

#include "game/common/model/ConfigHelp.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/view/MsgBoxWarAward.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

} // namespace

bool PanelWarChooseForce::postAttachedFromXml() {
    // The war's end takes the menu away, and with it the boxes shown for it.
    bindButton("m_Panel1/m_BtnUnion/m_Button", [this] { chooseForce(BATTLE_CAMP_UNION); });
    bindButton("m_Panel1/m_BtnEmpire/m_Button", [this] { chooseForce(BATTLE_CAMP_EMPIRE); });
    bindButton("m_Panel1/m_BtnBack", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_ButtonReward", [] {
        // Asks for the awards before the box opens, so the request is already made when the box
        // appears.
        war().requestBattleRewardCfg();
        MsgBoxWarAward::getInstance()->showModalFor(ScreenId::WarChooseForce);
    });
    bindButton("m_BtnHelp", [] {
        MsgBoxHelp::getInstance()->setupUi(ConfigHelp::HELP_MODE::WarChooseForce);
        MsgBoxHelp::getInstance()->showModalFor(ScreenId::WarChooseForce);
    });
    return true;
}

void PanelWarChooseForce::onPostEnterScreen() {
    whileShown().listen(war(), HandlerWarEvent::JOIN_FORCE, &PanelWarChooseForce::onJoinForce);
}

// Once the war has an outcome the choice ends in an alert and no request is sent.
void PanelWarChooseForce::chooseForce(int camp) {
    if (war().m_warResult != HandlerWar::kWarUndecided) {
        alert(tr("WAR_CHOOSE_BATTLE_OVER"));
        return;
    }
    war().requestForceJoinInfo(camp);
}

// Pops this menu before pushing the hall, so the hall takes its place on the stack and leaving the
// hall does not lead back to a choice already made.
void PanelWarChooseForce::onJoinForce() {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    screens.popScreen();
    screens.pushScreen(ScreenId::WarHall);
}

} // namespace qf
